#include "app/materials.hpp"

#include "app/main_window.hpp"

namespace app {

// Er is written in the user's spelling, whatever the separator: a material whose Er stayed
// behind would be computed with the old material's values.
void MainWindow::MaterialChanged() {
    const int item = materialList.itemIndex();
    if (item >= 0 && item < static_cast<int>(kMaterials.size())) {
        const Material& material = kMaterials[static_cast<size_t>(item)];
        substrateEr.setText(decimalStyle_.isComma() ? material.erComma : decimalStyle_.Spell(material.erPoint));
        substrateTg.setText(material.tg);
        materialCurrentFactor_ = material.currentFactor;
    }
    if (item == kAirMaterial && currentPage_ == CalculatorPage::ErEffective) {
        ShowMessage("Air cannot be selected for this calculator");
        materialList.setItemIndex(0);
        const Material& standard = kMaterials[0];
        substrateEr.setText(decimalStyle_.isComma() ? standard.erComma : decimalStyle_.Spell(standard.erPoint));
        substrateTg.setText(standard.tg);
        materialCurrentFactor_ = standard.currentFactor;
    }
    RunSolveCycle();
}

}  // namespace app

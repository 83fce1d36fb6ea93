#include "app/page.hpp"

#include "app/main_window.hpp"
#include "app/page_table.hpp"

namespace app {

Page::Page(MainWindow& form, CalculatorPage id)
    : form_(form), window_(form), id_(id), groupBox_(form, kPages[static_cast<size_t>(id)].groupBox, &form.pagePanel) {
    groupBox_.setCaption(kPages[static_cast<size_t>(id)].groupBoxCaption);
    groupBox_.setVisible(id == CalculatorPage::ViaProperties);
}

void Page::ModeChanged() {
    if (form_.currentPage() != id_) return;
    form_.unitsList.setEnabled(UnitSwitchEnabled());
    form_.solveButton.setEnabled(SolveButtonEnabled());
}

}  // namespace app

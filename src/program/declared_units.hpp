#pragma once

#include <string>
#include <vector>

#include "app/page_declarations.hpp"
#include "app/unit_switch.hpp"

namespace app {
class MainWindow;
}

namespace program {

// The pages' side of the unit switch: the typed values and unit texts that every page and the
// options panel declared, gathered once when the program is built. Typed values are converted in
// the window's one order across its pages.
class DeclaredUnits : public app::UnitSwitchPages {
public:
    // Throws std::logic_error for a declaration the switch cannot follow: a unit text on a control
    // that shows no text, or two converted fields at one place of the order.
    explicit DeclaredUnits(app::MainWindow& form);
    // The switch over other declarations than the window's own.
    DeclaredUnits(app::MainWindow& form, const std::vector<app::UnitDeclarations>& declared);

    void ShowUnitTexts(calc::UnitSystem to) override;
    std::vector<std::string> ConvertTypedValues(calc::UnitSystem to) override;

    // The converted fields in the order of a switch to `to`, and the unit texts.
    const std::vector<app::ConvertedField>& convertedFields(calc::UnitSystem to) const {
        return to == calc::UnitSystem::Metric ? toMetric_ : toImperial_;
    }
    const std::vector<app::UnitText>& unitTexts() const { return unitTexts_; }

private:
    app::MainWindow& form_;
    std::vector<app::UnitText> unitTexts_;
    std::vector<app::ShownIn> shownIn_;
    std::vector<app::ConvertedField> toImperial_;
    std::vector<app::ConvertedField> toMetric_;
};

}  // namespace program

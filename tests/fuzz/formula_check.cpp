/*
 * Checks the impedance shown on the conductor impedance page against the formula. Inputs are
 * rebuilt from the screen: copper from the weight lists, other fields read in the user's decimal
 * style. Analyze then runs on them, and zo is compared with Edit70's text within the precision it
 * is printed to. An empty string means agreement, or a screen that cannot be compared: another
 * page, manual copper, no structure, an unreadable field or invalid inputs. Otherwise one line
 * names the structure and both values.
 */
#include "fuzz/formula_check.hpp"

#include <cmath>
#include <cstdlib>
#include <string_view>

#include "app/copper_thickness.hpp"
#include "design/structures.hpp"
#include "form/decimal.hpp"
#include "form/format.hpp"

namespace fuzz {

namespace {

// The number a result text starts with and how many decimals it is printed to.
bool ShownNumber(const std::string& text, double& value, int& decimals) {
    // strtod reads the leading number. The decimals are the digits after a '.' in the consumed
    // part, so "50.000 Ohms" gives 50 and 3. Text with no leading number returns false.
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return false;
    const std::string_view printed(text.c_str(), static_cast<std::size_t>(end - text.c_str()));
    const std::size_t point = printed.find('.');
    decimals = point == std::string_view::npos ? 0 : static_cast<int>(printed.size() - point - 1);
    return true;
}

}  // namespace

std::string ImpedanceDisagreement(app::MainWindow& main, bool manualCopper) {
    const app::CalculatorPage page = app::CalculatorPage::ConductorImpedance;
    // Only this page with copper taken from the weight lists is checked.
    if (main.currentPage() != page || manualCopper) return "";
    const app::DesignerPlacement& designer = main.declarations(page).designer;
    const int item = main.structureList.itemIndex();
    if (item < 0 || item >= static_cast<int>(designer.structures.size())) return "";
    const design::StructureInfo& structure =
        *design::FindStructure(designer.structures[static_cast<std::size_t>(item)]);
    const bool metric = main.metric();
    design::Inputs inputs(structure, metric ? calc::UnitSystem::Metric : calc::UnitSystem::Imperial);

    for (const design::InputInfo& input : structure.inputs) {
        double value = 0;
        // Thickness and plating come from the weight tables by list index, in mm or mils. With no
        // selection there is nothing to compare.
        if (input.id == "thickness" || input.id == "plating") {
            const bool base = input.id == "thickness";
            const int weight = (base ? main.baseCopperList : main.platingList).itemIndex();
            if (weight < 0) return "";
            const app::CopperWeight& row = base ? app::kBaseCopperWeights.at(weight) : app::kPlatingWeights.at(weight);
            value = metric ? row.mm : row.mils;
        } else {
            const form::Edit* field = designer.FieldOf(input.id);
            // A text the page cannot read stops its solve with a message: not a settled screen.
            if (!field || !form::TryReadNumber(field->text(), main.decimalStyle(), value)) return "";
        }
        inputs.set(input.id, value);
    }
    // Invalid inputs are not compared.
    const design::Analysis analysis = design::Analyze(inputs);
    if (!analysis.valid()) return "";
    const double zo = analysis.results[*structure.result("zo")];
    const std::string shown = main.FindAs<form::Edit>("Edit70")->text();
    // %.6g is used only for the message.
    const std::string expected = std::isfinite(zo) ? form::Format("%.6g", zo) : "Error";

    double value = 0;
    int decimals = 0;
    bool agrees = false;
    // A non-finite zo must show "Error". Otherwise the tolerance is half a unit of the last
    // printed decimal plus 1e-12 relative. For example, "50.000" against 50.0004 differs by
    // 0.0004, which is within 0.0005000001, so it agrees.
    if (!std::isfinite(zo)) agrees = shown == "Error";
    else if (shown != "Error" && ShownNumber(shown, value, decimals))
        agrees = std::abs(value - zo) <= 0.5000001 * std::pow(10.0, -decimals) + 1e-12 * std::abs(zo);
    if (agrees) return "";
    return std::string(structure.id) + ": Edit70 shows '" + shown + "', the formula gives " + expected;
}

}  // namespace fuzz

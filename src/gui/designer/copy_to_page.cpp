#include "gui/designer/copy_to_page.hpp"

#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "app/copper_thickness.hpp"
#include "app/main_window.hpp"
#include "design/field_geometry.hpp"
#include "design/page_fields.hpp"
#include "form/format.hpp"
#include "form/gestures.hpp"

namespace gui {

namespace {

// The list item whose thickness is `value` in the page's units, or -1.
template <std::size_t N>
int CopperItem(const std::array<app::CopperWeight, N>& table, double value, bool metric) {
    for (std::size_t item = 0; item < N; ++item) {
        const double thickness = metric ? table[item].mm : table[item].mils;
        if (std::abs(thickness - value) <= 1e-9 * std::max(1.0, value)) return static_cast<int>(item);
    }
    return -1;
}

// The value as the user would type it into `field`: as many significant digits as its length
// limit lets through, in the user's decimal style.
std::string Typed(const form::Edit& field, double value, const form::DecimalStyle& style) {
    std::string text = form::FormatGeneral(value, style);
    for (int digits = 14; digits > 0 && field.maxLength() > 0 && static_cast<int>(text.size()) > field.maxLength(); --digits)
        text = form::FormatGeneral(std::stod(form::Format("%.*g", digits, value)), style);
    return text;
}

void Append(std::string& note, const std::string& text) { note += (note.empty() ? "" : "; ") + text; }

}  // namespace

std::string CopyToPage(app::TForm1& form, const form::Gestures& gestures, const design::Inputs& inputs) {
    const design::StructureInfo& structure = inputs.structure();
    const bool metric = inputs.units() == design::Units::Metric;
    std::string note;
    if (form.metric() != metric) return "the main window uses the other unit system";
    if (design::FieldOnly(structure)) return "no page of the main window has this structure";

    const int page = design::PageOf(structure.family);
    int item = 0;
    const auto structures = design::Structures();
    const auto index = static_cast<int>(&structure - structures.data());
    switch (structure.family) {
        case design::Family::SingleEnded: item = index; break;
        case design::Family::Differential: item = index - 6; break;
        case design::Family::Current: item = static_cast<int>(inputs.get("layer").value_or(1)); break;
    }
    gestures.ClickTab(form.TabControl1, page);
    if (auto* list = form.FindAs<form::RadioGroup>("RadioGroup3")) gestures.Pick(*list, item);

    for (std::size_t i = 0; i < structure.inputs.size(); ++i) {
        const design::InputInfo& input = structure.inputs[i];
        const double value = inputs.values()[i];
        if (input.id == "layer") continue;  // the structure list above
        if (input.id == "thickness" || input.id == "plating") {
            const bool base = input.id == "thickness";
            if (form.programOptions().manualCopperWeight) {
                // Manual copper is typed in micrometres in Metric.
                if (auto* field = form.FindAs<form::Edit>(base ? "Edit136" : "Edit138"))
                    gestures.Type(*field, Typed(*field, metric ? value * 1000 : value, form.decimalStyle()));
                continue;
            }
            const int weight = base ? CopperItem(app::kBaseCopperWeights, value, metric)
                                    : CopperItem(app::kPlatingWeights, value, metric);
            auto* list = form.FindAs<form::RadioGroup>(base ? "RadioGroup4" : "RadioGroup1");
            if (weight >= 0 && list) gestures.Pick(*list, weight);
            else Append(note, std::string(input.id) + " is no copper list weight (use manual copper weights)");
            continue;
        }
        const char* fieldName = design::PageFieldOf(structure.family, input.id);
        auto* field = fieldName ? form.FindAs<form::Edit>(fieldName) : nullptr;
        if (!field) {
            Append(note, std::string(input.id) + " not copied");
            continue;
        }
        gestures.Type(*field, Typed(*field, value, form.decimalStyle()));
    }
    if (auto* solve = form.FindAs<form::Button>("Button1")) gestures.Click(*solve);
    return note;
}

}  // namespace gui

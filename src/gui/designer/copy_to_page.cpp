#include "gui/designer/copy_to_page.hpp"

#include <cctype>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/copper_thickness.hpp"
#include "app/main_window.hpp"
#include "form/decimal.hpp"
#include "form/errors.hpp"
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
    for (int digits = 14; digits > 0 && field.maxLength() > 0 && static_cast<int>(text.size()) > field.maxLength();
         --digits)
        text = form::FormatGeneral(std::stod(form::Format("%.*g", digits, value)), style);
    return text;
}

void Append(std::string& note, const std::string& text) { note += (note.empty() ? "" : "; ") + text; }

// The options panel's fields a designer input may be typed into, named for the question:
// every page reads them. nullptr for a page's own field.
const char* BoardCaption(app::MainWindow& form, const form::Edit& field) {
    if (&field == &form.substrateEr) return "Er";
    if (&field == &form.temperatureRise) return "Temperature rise";
    if (&field == &form.ambientTemperature) return "Ambient temperature";
    return nullptr;
}

// The page that computes the structure, or nothing.
std::optional<app::CalculatorPage> PageComputing(const app::MainWindow& form, std::string_view structure) {
    for (int i = 0; i < app::kPageCount; ++i) {
        const auto page = static_cast<app::CalculatorPage>(i);
        if (form.declarations(page).designer.Computes(structure)) return page;
    }
    return std::nullopt;
}

// The structure list's item for the structure: the page's own choice of input, or the
// structure's place among the page's structures.
int StructureItem(const app::PageDeclarations& declared, const design::Inputs& inputs) {
    const app::DesignerPlacement& designer = declared.designer;
    if (!designer.itemInput.empty())
        return static_cast<int>(inputs.get(designer.itemInput).value_or(declared.structureList.selected));
    int item = 0;
    while (designer.structures[static_cast<std::size_t>(item)] != inputs.structure().id) ++item;
    return item;
}

// One change of an input every page shares, named for the question.
struct BoardChange {
    std::string text;  // "Base copper from 2oz to 1oz"
    std::function<void()> apply;
};

}  // namespace

std::optional<double> SameCopperWeight(std::string_view input, double value, calc::UnitSystem to) {
    const bool metric = to == calc::UnitSystem::Metric;
    const auto find = [&](const auto& table) -> std::optional<double> {
        const int item = CopperItem(table, value, !metric);
        if (item < 0) return std::nullopt;
        return metric ? table[static_cast<std::size_t>(item)].mm : table[static_cast<std::size_t>(item)].mils;
    };
    if (input == "thickness") return find(app::kBaseCopperWeights);
    if (input == "plating") return find(app::kPlatingWeights);
    return std::nullopt;
}

void TakeBoardInputs(app::MainWindow& form, design::Inputs& inputs) {
    if (form.metric() != (inputs.units() == calc::UnitSystem::Metric)) return;
    try {
        const app::CopperLayers copper = form.CopperThickness();
        if (std::isfinite(copper.base) && copper.base >= 0) inputs.set("thickness", copper.base);
        if (std::isfinite(copper.plating) && copper.plating >= 0) inputs.set("plating", copper.plating);
    } catch (const form::ConversionError&) {
        // Manual copper the page cannot read: the designer keeps its own.
    }
    // Er and the temperatures of the options panel, where readable.
    for (auto [input, field] : {std::pair{"er", &form.substrateEr}, std::pair{"rise", &form.temperatureRise},
                                std::pair{"ambient", &form.ambientTemperature}}) {
        double value = 0;
        if (form::TryReadNumber(field->text(), form.decimalStyle(), value) && std::isfinite(value) &&
            (input != std::string_view("er") || value >= 1))
            inputs.set(input, value);
    }
}

CopyOutcome CopyToPage(app::MainWindow& form, const form::Gestures& gestures, const design::Inputs& inputs) {
    const design::StructureInfo& structure = inputs.structure();
    const bool metric = inputs.units() == calc::UnitSystem::Metric;
    if (form.metric() != metric) return {false, "the main window uses the other unit system"};
    const std::optional<app::CalculatorPage> page = PageComputing(form, structure.id);
    if (!page) return {false, "no page of the main window has this structure"};
    const app::PageDeclarations& declared = form.declarations(*page);

    // First what would change, so the question comes before anything does.
    std::vector<std::function<void()>> pageInputs;
    std::vector<BoardChange> changes;
    std::string cannot;  // thicknesses the copper lists do not hold
    std::string note;
    for (std::size_t i = 0; i < structure.inputs.size(); ++i) {
        const design::InputInfo& input = structure.inputs[i];
        const double value = inputs.values()[i];
        if (input.id == "layer") continue;  // the structure list
        if (input.id == "thickness" || input.id == "plating") {
            const bool base = input.id == "thickness";
            const std::string name = base ? "base copper" : "plating";
            const std::string unit = metric ? "mm" : "mils";
            if (form.programOptions().manualCopperWeight) {
                // Manual copper is typed in micrometres in Metric.
                form::Edit* field = base ? &form.manualBaseCopper : &form.manualPlating;
                const std::string typed = Typed(*field, metric ? value * 1000 : value, form.decimalStyle());
                if (typed == field->text()) continue;
                changes.push_back(
                    {"Manual " + name + " from " + field->text() + " to " + typed + (metric ? " um" : " mils"),
                     [&gestures, field, typed] { gestures.Type(*field, typed); }});
                continue;
            }
            const int weight = base ? CopperItem(app::kBaseCopperWeights, value, metric)
                                    : CopperItem(app::kPlatingWeights, value, metric);
            form::RadioGroup* list = base ? &form.baseCopperList : &form.platingList;
            if (weight < 0) {
                Append(cannot, "the " + std::string(base ? "base copper" : "plating") + " list holds no " +
                                   form::FormatGeneral(value, form.decimalStyle()) + " " + unit);
                continue;
            }
            if (weight == list->itemIndex()) continue;
            const auto& items = list->items();
            const auto caption = [&items](int item) {
                return item >= 0 && item < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(item)]
                                                                          : std::string("none");
            };
            std::string text = name;
            text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
            changes.push_back({text + " from " + caption(list->itemIndex()) + " to " + caption(weight),
                               [&gestures, list, weight] { gestures.Pick(*list, weight); }});
            continue;
        }
        form::Edit* field = declared.designer.FieldOf(input.id);
        if (!field) {
            Append(note, std::string(input.id) + " not copied");
            continue;
        }
        const std::string typed = Typed(*field, value, form.decimalStyle());
        const char* boardCaption = BoardCaption(form, *field);
        if (!boardCaption) {
            pageInputs.push_back([&gestures, field, typed] { gestures.Type(*field, typed); });
        } else if (typed != field->text()) {
            changes.push_back({std::string(boardCaption) + " from " + field->text() + " to " + typed,
                               [&gestures, field, typed] { gestures.Type(*field, typed); }});
        }
    }

    const std::string cannotText =
        cannot.empty()
            ? ""
            : "The page cannot take the designer's copper: " + cannot +
                  " (manual copper weights in Program Options take any thickness). The board keeps its copper.\n\n";
    bool changeBoard = false;
    if (!changes.empty()) {
        std::string question = cannotText + "Copy to page changes inputs that every page shares:\n";
        for (const BoardChange& change : changes) question += "\n    " + change.text;
        question += "\n\nChange them? (No copies the page's own inputs only.)";
        changeBoard = form.services().messages.Ask(question);
    } else if (!cannot.empty()) {
        if (!form.services().messages.Ask(cannotText + "Copy the page's own inputs?")) return {false, "nothing copied"};
    }

    gestures.ClickTab(form.pageTabs, static_cast<int>(*page));
    gestures.Pick(form.structureList, StructureItem(declared, inputs));
    for (const auto& type : pageInputs) type();
    if (changeBoard)
        for (const BoardChange& change : changes) change.apply();
    if (!cannot.empty()) Append(note, "the board keeps its copper");
    if (!changes.empty() && !changeBoard) Append(note, "the inputs every page shares were left as they were");
    gestures.Click(form.solveButton);
    return {true, note};
}

}  // namespace gui

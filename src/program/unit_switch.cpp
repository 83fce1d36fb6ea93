#include "program/unit_switch.hpp"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "app/main_window.hpp"
#include "form/decimal.hpp"
#include "form/format.hpp"

namespace app {

namespace unit_switch {

namespace {

constexpr Owner kVia = CalculatorPage::ViaProperties;
constexpr Owner kConductor = CalculatorPage::ConductorProperties;
constexpr Owner kDifferentialPairs = CalculatorPage::DifferentialPairs;
constexpr Owner kPadstack = CalculatorPage::PadstackCalculator;
constexpr Owner kMechanical = CalculatorPage::MechanicalInformation;
constexpr Owner kImpedance = CalculatorPage::ConductorImpedance;
constexpr Owner kConversion = CalculatorPage::ConversionData;
constexpr Owner kPlanarInductors = CalculatorPage::PlanarInductors;
constexpr Owner kPlane = CalculatorPage::PlaneCalculator;
constexpr Owner kFusing = CalculatorPage::FusingCurrent;
constexpr Owner kResistors = CalculatorPage::EmbeddedResistors;
constexpr Owner kCrosstalk = CalculatorPage::CrosstalkCalculator;
constexpr Owner kErEffective = CalculatorPage::ErEffective;

// Unit texts beside the inputs (read-only edit fields, or labels).
constexpr UnitText kUnitTexts[] = {
    {{kVia, "Edit52"}, "mils", "mm"}, {{kVia, "Edit53"}, "mils", "mm"}, {{kVia, "Edit54"}, "mils", "mm"},
    {{kVia, "Edit55"}, "mils", "mm"}, {{kVia, "Edit56"}, "mils", "mm"},
    // the conductor width's own box follows "Solve For"
    {{kConductor, "Edit58"}, "mils", "mm"}, {{kConductor, "Edit127"}, "mils", "mm"},
    {{kConductor, "Edit133"}, "mils", "mm"},
    {{kDifferentialPairs, "Edit62"}, "mils", "mm"}, {{kDifferentialPairs, "Edit63"}, "mils", "mm"},
    {{kDifferentialPairs, "Edit64"}, "mils", "mm"}, {{kDifferentialPairs, "Edit65"}, "mils", "mm"},
    {{kPadstack, "Edit59"}, "mils", "mm"}, {{kPadstack, "Edit60"}, "mils", "mm"}, {{kPadstack, "Edit61"}, "mils", "mm"},
    {{kPadstack, "Edit212"}, "mils", "mm"}, {{kPadstack, "Edit214"}, "mils", "mm"},
    {{kMechanical, "Label200"}, "Ohms per 1000'", "Ohms per km"},
    {{kImpedance, "Edit71"}, "mils", "mm"}, {{kImpedance, "Edit72"}, "mils", "mm"}, {{kImpedance, "Edit75"}, "mils", "mm"},
    // conversions: the "from" unit is the system's own, the "to" unit the other one
    {{kConversion, "Edit82"}, "mils", "mm"}, {{kConversion, "Edit83"}, "mm", "mils"},
    {{kConversion, "Edit144"}, "in", "um"}, {{kConversion, "Edit145"}, "um", "in"},
    {{kConversion, "Edit86"}, "\u00B0F", "\u00B0C"}, {{kConversion, "Edit87"}, "\u00B0C", "\u00B0F"},
    {{kPlanarInductors, "Edit96"}, "mils", "um"}, {{kPlanarInductors, "Edit97"}, "mils", "um"},
    {{kPlanarInductors, "Edit98"}, "mils", "um"}, {{kPlanarInductors, "Edit101"}, "mils", "um"},
    {{kPlane, "Edit231"}, "Sq.In", "Sq.mm"}, {{kPlane, "Edit232"}, "mils", "mm"},
    {{kFusing, "Edit155"}, "mils", "mm"},
    // the resistor width's box depends on the resistor type
    {{kResistors, "Edit164"}, "mils", "mm"},
    {{kCrosstalk, "Edit196"}, "mils", "mm"}, {{kCrosstalk, "Edit198"}, "mils", "mm"},
    {{kCrosstalk, "Edit200"}, "mils", "mm"}, {{kCrosstalk, "Edit202"}, "mils", "mm"},
    {{kCrosstalk, "Edit204"}, "mils", "mm"},
    {{kErEffective, "Edit222"}, "mils", "mm"}, {{kErEffective, "Edit223"}, "mils", "mm"},
    // manual copper thicknesses
    {{kOptionsPanel, "Edit137"}, "mils", "um"}, {{kOptionsPanel, "Edit139"}, "mils", "um"},
};

constexpr UnitConversion kLength = UnitConversion::Length;
constexpr UnitConversion kThin = UnitConversion::ThinLength;
constexpr UnitConversion kArea = UnitConversion::Area;

// In the order they are converted when switching to Imperial.
constexpr ConvertedInput kConvertedInputs[] = {
    {{kVia, "Edit3"}, kLength}, {{kVia, "Edit4"}, kLength}, {{kVia, "Edit5"}, kLength},
    {{kVia, "Edit6"}, kLength}, {{kVia, "Edit9"}, kLength},
    {{kConductor, "Edit15"}, kLength, Holds::ConductorWidth},
    {{kOptionsPanel, "Edit136"}, kThin}, {{kOptionsPanel, "Edit138"}, kThin},
    {{kConductor, "Edit18"}, kLength},
    {{kDifferentialPairs, "Edit21"}, kLength}, {{kDifferentialPairs, "Edit26"}, kLength},
    {{kDifferentialPairs, "Edit27"}, kLength}, {{kDifferentialPairs, "Edit32"}, kLength},
    {{kPadstack, "Edit33"}, kLength},
    {{kImpedance, "Edit67"}, kLength}, {{kImpedance, "Edit68"}, kLength}, {{kImpedance, "Edit74"}, kLength},
    {{kConversion, "Edit80"}, kLength},
    {{kConductor, "Edit126"}, kLength}, {{kConductor, "Edit132"}, kLength},
    {{kFusing, "Edit140"}, kLength},
    {{kPadstack, "Edit211"}, kLength}, {{kPadstack, "Edit213"}, kLength},
    {{kPlane, "Edit228"}, kArea}, {{kPlane, "Edit229"}, kLength},
    {{kPlanarInductors, "Edit89"}, kThin, Holds::Always, Spelling::CommaOrPoint},
    {{kPlanarInductors, "Edit91"}, kThin, Holds::Always, Spelling::CommaOrPoint},
    {{kPlanarInductors, "Edit92"}, kThin, Holds::Always, Spelling::CommaOrPoint},
    {{kResistors, "Edit157"}, kLength},
    {{kCrosstalk, "Edit195"}, kLength}, {{kCrosstalk, "Edit197"}, kLength}, {{kCrosstalk, "Edit199"}, kLength},
    {{kCrosstalk, "Edit201"}, kLength}, {{kCrosstalk, "Edit203"}, kLength},
    {{kErEffective, "Edit25"}, kLength}, {{kErEffective, "Edit46"}, kLength},
    {{kResistors, "Edit158"}, kLength, Holds::ResistorWidth},
    {{kPadstack, "Edit34"}, kLength, Holds::NumberOrNA}, {{kPadstack, "Edit35"}, kLength, Holds::NumberOrNA},
};

constexpr Table kTable = {
    kUnitTexts,
    kConvertedInputs,
    "Edit157",  // the resistor length, switching to Metric, after the crosstalk inputs
    "Edit203",
    {kMechanical, "GroupBox19"},
    {kMechanical, "GroupBox46"},
    {kResistors, "Edit165"},
    {kResistors, "RadioGroup11"},
    {kConductor, "RadioGroup8"},
};

}  // namespace

const Table& StandardTable() { return kTable; }

}  // namespace unit_switch

namespace {

using unit_switch::NamedControl;

std::string Describe(const NamedControl& named) {
    const std::string where = named.owner ? "page " + std::to_string(static_cast<int>(*named.owner)) : "the options panel";
    return std::string("unit switch: ") + named.name + " of " + where;
}

bool Inside(const form::Control& control, const form::Control& container) {
    for (const form::Control* c = control.parent(); c; c = c->parent())
        if (c == &container) return true;
    return false;
}

// The control a table row names, or nullptr while its page is not built; a name that a built
// page lacks is a fault of the table.
form::Control* Resolve(TForm1& form, const NamedControl& named) {
    if (named.owner && !form.pageBuilt(*named.owner)) return nullptr;
    form::Control* control = form.Find(named.name);
    if (!control) throw std::logic_error(Describe(named) + " is no control");
    const form::Control& container = named.owner ? form.page(*named.owner).groupBox() : form.GroupBox2;
    if (!Inside(*control, container)) throw std::logic_error(Describe(named) + " is a control elsewhere");
    return control;
}

template <typename T>
T* ResolveAs(TForm1& form, const NamedControl& named, const char* kind) {
    form::Control* control = Resolve(form, named);
    if (!control) return nullptr;
    auto* typed = dynamic_cast<T*>(control);
    if (!typed) throw std::logic_error(Describe(named) + " is not " + kind);
    return typed;
}

}  // namespace

UnitSwitch::UnitSwitch(TForm1& form, const unit_switch::Table& table)
    : form_(form),
      imperialScrewThreads_(Resolve(form, table.imperialScrewThreads)),
      metricScrewThreads_(Resolve(form, table.metricScrewThreads)),
      resistorWidthUnit_(ResolveAs<form::Edit>(form, table.resistorWidthUnit, "an edit field")),
      resistorType_(ResolveAs<form::RadioGroup>(form, table.resistorType, "a radio group")),
      conductorSolveFor_(ResolveAs<form::RadioGroup>(form, table.conductorSolveFor, "a radio group")) {
    for (const unit_switch::UnitText& row : table.unitTexts) {
        form::Control* control = Resolve(form, row.control);
        auto* field = dynamic_cast<form::Edit*>(control);
        auto* label = dynamic_cast<form::CaptionedControl*>(control);
        if (control && !field && !label) throw std::logic_error(Describe(row.control) + " shows no text");
        unitTexts_.push_back({field, label, &row});
    }
    for (const unit_switch::ConvertedInput& row : table.convertedInputs)
        toImperial_.push_back({ResolveAs<form::Edit>(form, row.field, "an edit field"), &row});

    const auto named = [](std::string_view name) {
        return [name](const ResolvedInput& input) { return input.row->field.name == name; };
    };
    toMetric_ = toImperial_;
    const auto moves = std::find_if(toMetric_.begin(), toMetric_.end(), named(table.metricMoves));
    const auto after = std::find_if(toMetric_.begin(), toMetric_.end(), named(table.metricAfter));
    if (moves == toMetric_.end() || after == toMetric_.end() || after < moves)
        throw std::logic_error("unit switch: the metric order moves an input the table does not list before another");
    std::rotate(moves, moves + 1, after + 1);
}

const std::vector<UnitSwitch::ResolvedInput>& UnitSwitch::Order(UnitSystem to) const {
    return to == UnitSystem::Metric ? toMetric_ : toImperial_;
}

std::vector<std::string> UnitSwitch::TableOrder(UnitSystem to) const {
    std::vector<std::string> names;
    for (const ResolvedInput& input : Order(to)) names.emplace_back(input.row->field.name);
    return names;
}

std::vector<std::string> UnitSwitch::ConvertedFields(UnitSystem to) const {
    std::vector<std::string> names;
    for (const ResolvedInput& input : Order(to))
        if (input.field) names.push_back(input.field->name());
    return names;
}

void UnitSwitch::ShowUnitTexts(UnitSystem to) {
    const bool metric = to == UnitSystem::Metric;
    if (imperialScrewThreads_) imperialScrewThreads_->setVisible(!metric);
    if (metricScrewThreads_) metricScrewThreads_->setVisible(metric);
    for (const ResolvedText& unit : unitTexts_) {
        const char* text = metric ? unit.row->metric : unit.row->imperial;
        if (unit.field) unit.field->setText(text);
        else if (unit.label) unit.label->setCaption(text);
    }
    // The embedded resistor's second input is a width, or a target resistance for the
    // annular type, whose box reads "Ohms" (the page sizes the box for its text).
    if (resistorWidthUnit_) {
        const bool annular = resistorType_ && resistorType_->itemIndex() == 2;
        resistorWidthUnit_->setText(annular ? "Ohms" : metric ? "mm" : "mils");
    }
}

bool UnitSwitch::HoldsLength(const ResolvedInput& input) const {
    switch (input.row->holds) {
        case unit_switch::Holds::Always: return true;
        case unit_switch::Holds::ConductorWidth: return !conductorSolveFor_ || conductorSolveFor_->itemIndex() == 0;
        case unit_switch::Holds::ResistorWidth:
            return !resistorType_ || resistorType_->itemIndex() == 0 || resistorType_->itemIndex() == 1;
        case unit_switch::Holds::NumberOrNA: return input.field->text() != "N/A";
    }
    return true;
}

// Reads, converts and rewrites each input in the general number form. A text that is not a
// number is left as it stands, and the inputs after it are converted all the same: the window
// never holds some lengths in one system and the rest in the other because of one typing slip.
// Each such text is named, so that none keeps its old-system number unsaid.
std::vector<std::string> UnitSwitch::ConvertTypedValues(UnitSystem to) {
    std::vector<std::string> unreadable;
    for (const ResolvedInput& input : Order(to)) {
        if (!input.field || !HoldsLength(input)) continue;
        form::Edit& field = *input.field;
        const bool eitherMark = input.row->spelling == unit_switch::Spelling::CommaOrPoint;
        double value = 0;
        if (eitherMark ? form::TryReadCommaOrPoint(field.text(), value)
                       : form::TryReadNumber(field.text(), form_.decimalStyle(), value)) {
            field.setText(form::FormatGeneral(ConvertUnits(value, input.row->conversion, to), form_.decimalStyle()));
        } else {
            // the run time's conversion message, quoting the text as the user typed it
            unreadable.push_back("'" + field.text() + "' is not a valid floating point value");
        }
    }
    return unreadable;
}

}  // namespace app

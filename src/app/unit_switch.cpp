// The unit system switch (`RadioGroup6Click`): converts the lengths already typed on every
// page, sets the unit texts beside them, rebuilds the copper lists with the new system's
// captions, stores the choice and recomputes. Pages are found by their controls' identifiers,
// so a page that is not part of the window is simply skipped.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/main_window.hpp"
#include "app/unit_conversion.hpp"
#include "calc/current/conductor_properties_page.hpp"
#include "form/format.hpp"

namespace app {

namespace {

struct UnitText {
    const char* field;
    const char* imperial;
    const char* metric;
};

// Unit texts beside the inputs (read-only edit fields, or labels).
constexpr UnitText kUnitTexts[] = {
    // via properties
    {"Edit52", "mils", "mm"}, {"Edit53", "mils", "mm"}, {"Edit54", "mils", "mm"},
    {"Edit55", "mils", "mm"}, {"Edit56", "mils", "mm"},
    // conductor properties (the width's own box follows "Solve For")
    {"Edit58", "mils", "mm"}, {"Edit127", "mils", "mm"}, {"Edit133", "mils", "mm"},
    // differential pairs
    {"Edit62", "mils", "mm"}, {"Edit63", "mils", "mm"}, {"Edit64", "mils", "mm"}, {"Edit65", "mils", "mm"},
    // padstacks
    {"Edit59", "mils", "mm"}, {"Edit60", "mils", "mm"}, {"Edit61", "mils", "mm"},
    {"Edit212", "mils", "mm"}, {"Edit214", "mils", "mm"},
    // mechanical information
    {"Label200", "Ohms per 1000'", "Ohms per km"},
    // conductor impedance
    {"Edit71", "mils", "mm"}, {"Edit72", "mils", "mm"}, {"Edit75", "mils", "mm"},
    // conversions: the "from" unit is the system's own, the "to" unit the other one
    {"Edit82", "mils", "mm"}, {"Edit83", "mm", "mils"}, {"Edit144", "in", "um"}, {"Edit145", "um", "in"},
    {"Edit86", "\u00B0F", "\u00B0C"}, {"Edit87", "\u00B0C", "\u00B0F"},
    // planar inductors
    {"Edit96", "mils", "um"}, {"Edit97", "mils", "um"}, {"Edit98", "mils", "um"}, {"Edit101", "mils", "um"},
    // plane capacitance
    {"Edit231", "Sq.In", "Sq.mm"}, {"Edit232", "mils", "mm"},
    // fusing current
    {"Edit155", "mils", "mm"},
    // embedded resistors (the width's box depends on the resistor type)
    {"Edit164", "mils", "mm"},
    // crosstalk
    {"Edit196", "mils", "mm"}, {"Edit198", "mils", "mm"}, {"Edit200", "mils", "mm"},
    {"Edit202", "mils", "mm"}, {"Edit204", "mils", "mm"},
    // Er effective
    {"Edit222", "mils", "mm"}, {"Edit223", "mils", "mm"},
    // manual copper thicknesses
    {"Edit137", "mils", "um"}, {"Edit139", "mils", "um"},
};

// When a listed input holds a length at all.
enum class Holds {
    Always,
    ConductorWidth,  // the conductor page's Edit15 holds a current while solving for width
    ResistorWidth,   // the embedded resistor's Edit158 holds a resistance for the annular type
    NumberOrNA,      // the padstack's results-as-inputs may read "N/A"
};

// The planar inductor page reads its texts with a comma or a point, whatever the user's
// separator; the switch reads them the same way.
enum class Spelling { UserSeparator, CommaOrPoint };

struct ConvertedInput {
    const char* field;
    UnitConversion conversion;
    Holds holds = Holds::Always;
    Spelling spelling = Spelling::UserSeparator;
};

constexpr UnitConversion kLength = UnitConversion::Length;
constexpr UnitConversion kThin = UnitConversion::ThinLength;

// In the order they are converted when switching to Imperial: a text that is not a number
// stops the switch there, leaving the inputs after it as they were.
constexpr ConvertedInput kConvertedInputs[] = {
    {"Edit3", kLength},  {"Edit4", kLength},  {"Edit5", kLength},  {"Edit6", kLength},  {"Edit9", kLength},
    {"Edit15", kLength, Holds::ConductorWidth},
    {"Edit136", kThin},  {"Edit138", kThin},
    {"Edit18", kLength}, {"Edit21", kLength}, {"Edit26", kLength}, {"Edit27", kLength}, {"Edit32", kLength},
    {"Edit33", kLength}, {"Edit67", kLength}, {"Edit68", kLength}, {"Edit74", kLength}, {"Edit80", kLength},
    {"Edit126", kLength}, {"Edit132", kLength}, {"Edit140", kLength}, {"Edit211", kLength}, {"Edit213", kLength},
    {"Edit228", UnitConversion::Area}, {"Edit229", kLength},
    {"Edit89", kThin, Holds::Always, Spelling::CommaOrPoint},
    {"Edit91", kThin, Holds::Always, Spelling::CommaOrPoint},
    {"Edit92", kThin, Holds::Always, Spelling::CommaOrPoint},
    {"Edit157", kLength},
    {"Edit195", kLength}, {"Edit197", kLength}, {"Edit199", kLength}, {"Edit201", kLength}, {"Edit203", kLength},
    {"Edit25", kLength}, {"Edit46", kLength},
    {"Edit158", kLength, Holds::ResistorWidth},
    {"Edit34", kLength, Holds::NumberOrNA}, {"Edit35", kLength, Holds::NumberOrNA},
};

// Switching to Metric converts the resistor length after the crosstalk inputs instead.
std::vector<const ConvertedInput*> ConversionOrder(UnitSystem to) {
    std::vector<const ConvertedInput*> order;
    for (const ConvertedInput& input : kConvertedInputs) order.push_back(&input);
    if (to == UnitSystem::Metric) {
        const auto named = [](std::string_view name) {
            return [name](const ConvertedInput* input) { return input->field == name; };
        };
        const auto length = std::find_if(order.begin(), order.end(), named("Edit157"));
        const auto spacing = std::find_if(order.begin(), order.end(), named("Edit203"));
        std::rotate(length, length + 1, spacing + 1);
    }
    return order;
}

std::string CommasAsPoints(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

bool HoldsLength(const TForm1& form, const ConvertedInput& input, const form::Edit& field) {
    switch (input.holds) {
        case Holds::Always: return true;
        case Holds::ConductorWidth: {
            const auto* solveFor = form.FindAs<form::RadioGroup>("RadioGroup8");
            return !solveFor || solveFor->itemIndex() == 0;
        }
        case Holds::ResistorWidth: {
            const auto* type = form.FindAs<form::RadioGroup>("RadioGroup11");
            return !type || type->itemIndex() == 0 || type->itemIndex() == 1;
        }
        case Holds::NumberOrNA: return field.text() != "N/A";
    }
    return true;
}

void ShowScrewThreadCharts(const TForm1& form, bool metric) {
    if (auto* imperial = form.FindAs<form::Control>("GroupBox19")) imperial->setVisible(!metric);
    if (auto* metricCharts = form.FindAs<form::Control>("GroupBox46")) metricCharts->setVisible(metric);
}

void SetUnitTexts(const TForm1& form, bool metric) {
    for (const UnitText& unit : kUnitTexts) {
        const char* text = metric ? unit.metric : unit.imperial;
        if (auto* field = form.FindAs<form::Edit>(unit.field)) field->setText(text);
        else if (auto* label = form.FindAs<form::CaptionedControl>(unit.field)) label->setCaption(text);
    }
    // The embedded resistor's second input is a width, or a target resistance for the
    // annular type, whose wider box reads "Ohms".
    if (auto* box = form.FindAs<form::Edit>("Edit165")) {
        const auto* type = form.FindAs<form::RadioGroup>("RadioGroup11");
        const bool annular = type && type->itemIndex() == 2;
        const form::Bounds bounds = box->bounds();
        box->setText(annular ? "Ohms" : metric ? "mm" : "mils");
        box->setBounds({annular ? 124 : 140, bounds.top, annular ? 53 : 37, bounds.height});
    }
}

// Reads, converts and rewrites each input in the general number form; a text that is not a
// number stops here with the conversion message.
void ConvertTypedValues(TForm1& form, UnitSystem to) {
    static const form::DecimalStyle point = form::DecimalStyle::Point();
    for (const ConvertedInput* input : ConversionOrder(to)) {
        auto* field = form.FindAs<form::Edit>(input->field);
        if (!field || !HoldsLength(form, *input, *field)) continue;
        const double value = input->spelling == Spelling::CommaOrPoint
                                 ? form::ReadNumber(CommasAsPoints(field->text()), point)
                                 : form.Read(*field);
        field->setText(form::FormatGeneral(ConvertUnits(value, input->conversion, to), form.decimalStyle()));
    }
}

// Gives a list the captions of the new system; it has no selection until re-selected.
void Rebuild(form::RadioGroup& list, std::vector<std::string> captions) {
    list.clearItems();
    list.setItems(std::move(captions));
}

// Sets a flag for its lifetime, however the scope is left.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
};

}  // namespace

void TForm1::RadioGroup6Click() {
    const UnitSystem to = unitSystem();
    const bool metric = to == UnitSystem::Metric;

    // The copper selections to restore once the lists carry the new captions.
    form::SettingsStore& store = services_.settings;
    if (store.OpenReadOnly()) {
        settingsCopy_["Base_Weight"] = store.Read("Base_Weight");
        settingsCopy_["Plate_Weight"] = store.Read("Plate_Weight");
    }
    store.Close();

    ShowScrewThreadCharts(*this, metric);
    SetUnitTexts(*this, metric);
    {
        // A converted input's change handler would solve with the inputs after it still in
        // the old units (62 mils of board read as 62 mm) and reset them; the cycles below
        // run once every input is converted.
        const FlagScope hold(solveHeld_);
        ConvertTypedValues(*this, to);
    }

    // Re-selecting runs each list's click handler: the choice is stored again and solved.
    Rebuild(RadioGroup1, CopperCaptions(kPlatingWeights, metric));
    RadioGroup1.setItemIndex(form::ReadInteger(settingsCopy_["Plate_Weight"]));
    Rebuild(RadioGroup4, CopperCaptions(kBaseCopperWeights, metric));
    RadioGroup4.setItemIndex(form::ReadInteger(settingsCopy_["Base_Weight"]));
    Rebuild(RadioGroup5, metric ? std::vector<std::string>{"35um", "70um"} : std::vector<std::string>{"1oz", "2oz"});
    RadioGroup5.setItemIndex(0);

    pageAs<calc::ConductorPropertiesPage>(CalculatorPage::ConductorProperties).UpdateSolveForLabels();
    WriteSetting("Units", metric ? "1" : "0");
    Button1Click();
}

}  // namespace app

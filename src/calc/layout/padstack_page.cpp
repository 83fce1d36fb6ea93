#include "calc/layout/padstack_page.hpp"

#include <initializer_list>
#include <iterator>
#include <string>

#include "app/main_window.hpp"
#include "calc/layout/padstack.hpp"
#include "calc/page_fields.hpp"
#include "calc/units.hpp"
#include "form/decimal.hpp"
#include "form/format.hpp"
#include "form/result_writer.hpp"

namespace calc {

namespace {

using layout::LayoutUnits;

constexpr const char* kNotApplicable = "N/A";

// What the type switch shows and writes, per calculator type. A null caption hides the label.
struct TypeLayout {
    const char* firstInput;   // Label61
    const char* secondInput;  // Label62
    const char* thirdInput;   // Label63
    const char* firstResult;  // Label68, over Edit36
    const char* secondResult; // Label67, over Edit37
    const char* thirdResult;  // Label66, over Edit38
};

constexpr TypeLayout kTypeLayouts[] = {
    {"Drill Diameter", "Annular Ring", "Isolation Width", "External Layers", "Internal Signal Layers",
     "Internal Plane Layers"},
    {"Nominal Ball Diameter", nullptr, nullptr, "Nominal Land Diameter", "Land Variation", nullptr},
    {"Distance Between Pads", "Conductor Width", "Spacing Constriant", "Maximum Pad Diameter",
     "Calculated Annular Ring", nullptr},
    {"Distance Between Lands", "Land Diameter", "Spacing Constriant", "Maximum Conductor Width", nullptr, nullptr},
    {"Length of side a", "Length of side b", nullptr, "Distance Between Corners", "Suggested Min Drill",
     "Suggested Max Drill"},
};

// Hints the type switch sets; a null hint keeps the field's previous one.
struct TypeHints {
    const char* edit33;
    const char* edit34;
    const char* edit35;
    const char* edit36;
    const char* edit37;
    const char* edit38;
};

constexpr const char* kSuggestedMinDrillHint = "Suggested minimum drill hole diameter.";
constexpr const char* kSuggestedMaxDrillHint = "Suggested maximum drill hole diameter.";

constexpr TypeHints kTypeHints[] = {
    {"Enter the finished drill hole diameter.", "Enter the minimum annular ring for the padstack.",
     "Enter the desired isolation width for the thermal relief.",
     "Outer layer pad diameter for the given drill diameter.",
     "Internal signal layer pad diameter for the given drill diameter.", "Outer diameter of the thermal refief."},
    {nullptr, nullptr, nullptr, "Nominal PCB Footprint land diameter.", "PCB Footprint land variation.", nullptr},
    {"Enter the distance between the pads.", "Enter the desired conductor width to fit between pads.",
     "Enter the design spacing constraint, Pad - Conductor.",
     "Maximum pad diameter based on spacing constraints and desired conductor width.",
     "Calculated annular ring based on generated pad size minus entered finished hole diameter.", nullptr},
    {"Enter the BGA land pitch.", "Enter the land diameter.", nullptr,
     "Maximum conductor width based on land size / spacing.", kSuggestedMinDrillHint, kSuggestedMaxDrillHint},
    {"Enter the length of side a.", "Enter the length of side b.", nullptr,
     "Distance between the two corners of the pad / pin.", kSuggestedMinDrillHint, kSuggestedMaxDrillHint},
};

// Default texts the type switch writes, with a point; null leaves the field as it is.
struct TypeDefaults {
    const char* edit33;
    const char* edit34;
    const char* edit35;
    const char* edit211;
    const char* edit213;
};

constexpr TypeDefaults kImperialDefaults[] = {
    {"32", nullptr, nullptr, nullptr, nullptr},
    {},
    {"100", "12", "12", "32", "7"},
    {"40", "13", "4", nullptr, nullptr},
    {"100", "100", nullptr, nullptr, nullptr},
};
constexpr TypeDefaults kMetricDefaults[] = {
    {"0.8128", nullptr, nullptr, nullptr, nullptr},
    {},
    {"2.54", "0.3048", "0.3048", "0.8128", "0.1778"},
    {"1.00", "0.45", "0.1016", nullptr, nullptr},
    {"2.54", "2.54", nullptr, nullptr, nullptr},
};

void SetCaption(form::Label& label, const char* caption) {
    label.setVisible(caption != nullptr);
    if (caption) label.setCaption(caption);
}

void SetHint(form::Edit& field, const char* hint) {
    if (hint) field.setHint(hint);
}

void Show(std::initializer_list<form::Control*> controls, bool visible) {
    for (form::Control* control : controls) control->setVisible(visible);
}

// The drill diameter of a hole type in the current unit system, with a point.
std::string PresetDrillText(int holeType, bool metric) {
    const layout::HoleType& type = layout::kHoleTypes[holeType];
    return form::FormatGeneral(metric ? type.drillMm : type.drillMils, form::DecimalStyle::Point());
}

// A length held in the other unit system, converted as the unit switch converts the fields.
double ConvertLength(double value, bool toMetric) {
    return toMetric ? value * kMmPerInch * kInchesPerMil : value / kMmPerInch * kMilsPerInch;
}

}  // namespace

// What the page tells the unit switch. The results kept as inputs may read "N/A".
app::PageDeclarations PadstackPage::Declarations() {
    const auto holdsNumber = [](const form::Edit& field) { return [&field] { return field.text() != "N/A"; }; };
    return {
        .units = {.convertedFields = {{&Edit33, 140}, {&Edit211, 220}, {&Edit213, 230},
                                      {&Edit34, 380, app::UnitConversion::Length, holdsNumber(Edit34)},
                                      {&Edit35, 390, app::UnitConversion::Length, holdsNumber(Edit35)}},
                  .unitTexts = {{&Edit59, "mils", "mm"}, {&Edit60, "mils", "mm"}, {&Edit61, "mils", "mm"},
                                {&Edit212, "mils", "mm"}, {&Edit214, "mils", "mm"}}},
    };
}

PadstackPage::PadstackPage(app::TForm1& form)
    : Page(form, app::CalculatorPage::PadstackCalculator) {
    RadioGroup14.setCaption(" Pad Calculator Type ");
    RadioGroup14.setItems({"Thru-Hole Pad", "BGA Land", "Conductor / Pad", "Conductor / Pad BGA", "Corner to Corner"});
    RadioGroup14.setColumns(3);
    RadioGroup14.setItemIndex(kThruHole);
    RadioGroup14.setHint("Select the pad calculator type.");

    InputRow(Label61, "Drill Diameter", Edit33, "32", "Enter the finished drill hole diameter.", Edit59, "mils");
    InputRow(Label62, "Annular Ring", Edit34, "12", "Enter the minimum annular ring for the padstack.", Edit60, "mils");
    InputRow(Label63, "Isolation Width", Edit35, "12", "Enter the desired isolation width for the thermal relief.",
             Edit61, "mils");
    InputRow(Label76, "Drill Diameter", Edit211, "32", "Enter the finished drill hole diameter.", Edit212, "mils");
    InputRow(Label174, "Minimum Annular Ring", Edit213, "7", "Enter the desired minimum annular ring of the padstack.",
             Edit214, "mils");
    LimitTyping({&Edit33, &Edit34, &Edit35, &Edit211, &Edit213});
    ComboBox4.setHint("Select nominal ball diameter - see part datasheet");
    ComboBox4.setFontColor(form::Color::Navy);
    RebuildBallList();

    Label73.setCaption("Hole Type");
    for (const layout::HoleType& type : layout::kHoleTypes) ComboBox2.addItem(type.name);
    ComboBox2.setItemIndex(0);
    ComboBox2.setHint("Select a hole type.");
    ComboBox2.setFontColor(form::Color::Navy);

    RadioGroup7.setCaption(" Pad Style ");
    RadioGroup7.setItems({"Plated", "Non-Plated"});
    RadioGroup7.setItemIndex(0);
    RadioGroup7.setHint("Switch between plated and non-plated padstacks.");

    ResultRow(Label70, "Pad Diameter", Edit36, "");
    ResultRow(Label71, "Pad Diameter", Edit37, "");
    ResultRow(Label69, "Outer Diameter", Edit38, "");
    ResultRow(Label65, "Inner Diameter", Edit39, "Inner diameter of the thermal relief.");
    ResultRow(Label64, "Spoke Width", Edit40, "Spoke width for the thermal relief.");

    Label175.setCaption("Warning!");
    Label175.setFontColor(form::Color::Red);
    Label176.setCaption("Calculated pad diameter smaller than");
    Label177.setCaption("desired annular ring + finished hole diameter.");
    for (form::Label* label : {&Label176, &Label177}) label->setFontColor(form::Color::Red);
    Show({&Label175, &Label176, &Label177}, false);

    Label271.setCaption("Note:");
    Label272.setCaption("When sizing a hole for a square pin, use the corner ");
    Label273.setCaption("to corner distance as the pin diameter.");
    Label274.setCaption("c = sqrt(a^2+b^2)");
    Memo3.setLines({"Note:", "IPC-7351A uses the larger land variation number ", "for BGA pad size, not the nominal size."});

    Image5.setPicture("padstack_thru_hole");
    Image12.setPicture("padstack_bga_land");
    Image45.setPicture("padstack_conductor_pad");
    Image10.setPicture("padstack_conductor_pad_bga");
    Image48.setPicture("padstack_corner_to_corner");

    savedAnnularRing_ = form.decimalStyle().Spell("12.0000");
    savedIsolation_ = savedAnnularRing_;
    ArrangeForType();

    RadioGroup14.onClick = [this] { RadioGroup14Click(); };
    RadioGroup7.onClick = [this] { RadioGroup7Click(); };
    ComboBox2.onChange = [this] { ComboBox2Change(); };
    ComboBox4.onChange = [this] { ComboBox4Change(); };
    for (form::Edit* field : {&Edit33, &Edit34, &Edit35, &Edit211, &Edit213}) form.SolveOnEnter(*field);
}

void PadstackPage::RebuildBallList() {
    const int selected = ComboBox4.itemIndex();
    ComboBox4.clearItems();
    for (const layout::BgaLand& land : layout::kBgaLands)
        ComboBox4.addItem(form_.decimalStyle().Spell(form::Format("%.2f mm", land.ballMm)));
    ComboBox4.setItemIndex(selected < 0 ? 0 : selected);
}

void PadstackPage::ShowAnnularRingWarning(bool show) {
    const form::Color color = show ? form::Color::Red : form::Color::Navy;
    Edit36.setFontColor(color);
    Edit37.setFontColor(color);
    Show({&Label175, &Label176, &Label177}, show);
}

void PadstackPage::ArrangeForType() {
    const int type = padType();
    const TypeLayout& captions = kTypeLayouts[type];
    const bool thruHole = type == kThruHole;
    const bool bgaLand = type == kBgaLand;
    const bool conductorPad = type == kConductorPad;
    const bool corner = type == kCornerToCorner;

    SetCaption(Label61, captions.firstInput);
    SetCaption(Label62, captions.secondInput);
    SetCaption(Label63, captions.thirdInput);
    SetCaption(Label68, captions.firstResult);
    SetCaption(Label67, captions.secondResult);
    SetCaption(Label66, captions.thirdResult);

    Show({&Edit33, &Edit59}, !bgaLand);
    ComboBox4.setVisible(bgaLand);
    Show({&Edit34, &Edit60}, !bgaLand);
    Show({&Edit35, &Edit61}, captions.thirdInput != nullptr);
    Show({&Label73, &ComboBox2}, thruHole);
    Show({&Label76, &Edit211, &Edit212, &Label174, &Edit213, &Edit214}, conductorPad);

    Edit37.setVisible(captions.secondResult != nullptr);
    Edit38.setVisible(captions.thirdResult != nullptr);
    Show({&Label70, &Label71, &Label69, &Edit39, &Edit40, &Label64, &Label65}, thruHole);
    // A type change leaves no warning colour behind; "Conductor / Pad" computes its own.
    ShowAnnularRingWarning(false);
    Show({&Label271, &Label272, &Label273, &Label274}, corner);
    Memo3.setVisible(bgaLand);
    Edit37.setBounds({0, 0, bgaLand ? kWideResultWidth : kResultWidth, 0});

    Image5.setVisible(thruHole);
    Image12.setVisible(bgaLand);
    Image45.setVisible(conductorPad);
    Image10.setVisible(type == kConductorPadBga);
    Image48.setVisible(corner);

    const TypeHints& hints = kTypeHints[type];
    SetHint(Edit33, hints.edit33);
    SetHint(Edit34, hints.edit34);
    SetHint(Edit35, hints.edit35);
    SetHint(Edit36, hints.edit36);
    SetHint(Edit37, hints.edit37);
    SetHint(Edit38, hints.edit38);

    if (thruHole) {
        // A hole type preset keeps its lock when the user comes back to thru-hole pads.
        Edit33.setEnabled(!holeTypePreset());
        RadioGroup7.setEnabled(!holeTypePreset());
    } else {
        RadioGroup7.setEnabled(false);
        // A hole type preset may have locked them.
        if (!bgaLand) form::SetEnabled({&Edit33, &Edit34, &Edit35}, true);
    }
    // The BGA land table is in millimetres only, and has nothing to solve.
    if (form_.currentPage() == id()) {
        form_.RadioGroup6.setEnabled(!bgaLand);
        form_.Button1.setEnabled(!bgaLand);
    }
}

void PadstackPage::WriteTypeDefaults() {
    const int type = padType();
    const bool metric = form_.metric();
    if (type == kBgaLand) {
        RebuildBallList();
        ComboBox4.setItemIndex(0);
        ComboBox4Change();
        return;
    }
    const TypeDefaults& defaults = (metric ? kMetricDefaults : kImperialDefaults)[type];
    if (type == kThruHole && RadioGroup7.itemIndex() == 1) {
        // Non-plated pads keep the ring and isolation put aside when the style changed; what
        // another calculator left in the fields is no ring.
        Edit34.setText(kNotApplicable);
        Edit35.setText(kNotApplicable);
    }
    if (type == kThruHole && holeTypePreset()) {
        form_.WriteDefault(Edit33, PresetDrillText(ComboBox2.itemIndex(), metric));
    } else if (defaults.edit33) {
        form_.WriteDefault(Edit33, defaults.edit33);
    }
    if (defaults.edit34) form_.WriteDefault(Edit34, defaults.edit34);
    if (defaults.edit35) form_.WriteDefault(Edit35, defaults.edit35);
    if (defaults.edit211) form_.WriteDefault(Edit211, defaults.edit211);
    if (defaults.edit213) form_.WriteDefault(Edit213, defaults.edit213);
}

void PadstackPage::RadioGroup14Click() {
    ArrangeForType();
    WriteTypeDefaults();
    if (padType() != kBgaLand) form_.Button1Click();
}

void PadstackPage::RadioGroup7Click() {
    if (RadioGroup7.itemIndex() == 1) {
        // A field that already reads "N/A" has its text put aside from before.
        const form::DecimalStyle& style = form_.decimalStyle();
        if (Edit34.text() != kNotApplicable) savedAnnularRing_ = style.Spell(form::Format("%0.4f", form_.Read(Edit34)));
        if (Edit35.text() != kNotApplicable) savedIsolation_ = style.Spell(form::Format("%0.4f", form_.Read(Edit35)));
    } else {
        Edit34.setText(savedAnnularRing_);
        Edit35.setText(savedIsolation_);
    }
    form_.Button1Click();
}

void PadstackPage::ComboBox2Change() {
    const int holeType = ComboBox2.itemIndex() < 0 ? 0 : ComboBox2.itemIndex();
    const bool metric = form_.metric();
    if (holeType == 0) {
        RadioGroup7.setItemIndex(0);
        RadioGroup7.setEnabled(true);
        Edit33.setEnabled(true);
        form_.WriteDefault(Edit33, PresetDrillText(0, metric));
    } else {
        RadioGroup7.setItemIndex(1);
        RadioGroup7.setEnabled(false);
        Edit33.setEnabled(false);
        form_.WriteDefault(Edit33, PresetDrillText(holeType, metric));
        Edit34.setText(kNotApplicable);
        Edit35.setText(kNotApplicable);
    }
    form_.Button1Click();
}

void PadstackPage::ComboBox4Change() {
    const int index = ComboBox4.itemIndex();
    if (index < 0 || index >= static_cast<int>(std::size(layout::kBgaLands))) return;
    const layout::BgaLand& land = layout::kBgaLands[index];
    const form::DecimalStyle& style = form_.decimalStyle();
    form::WriteSpelled(Edit36, form::Format("%.2f mm", land.nominalLandMm), style);
    form::WriteSpelled(Edit37, form::Format("%.2f mm - %.2f mm", land.variationLargestMm, land.variationSmallestMm),
                       style);
}

void PadstackPage::UnitSystemChanged() {
    const bool toMetric = form_.metric();
    annularRing_ = ConvertLength(annularRing_, toMetric);
    isolation_ = ConvertLength(isolation_, toMetric);
    drill_ = ConvertLength(drill_, toMetric);
    // The texts put aside are rewritten as the switch rewrites the fields; one that does not read
    // as a number stays as it is.
    const form::DecimalStyle& style = form_.decimalStyle();
    for (std::string* text : {&savedAnnularRing_, &savedIsolation_}) {
        double value = 0;
        if (form::TryReadNumber(*text, style, value)) *text = form::FormatGeneral(ConvertLength(value, toMetric), style);
    }
}

void PadstackPage::SolvePadstack() {
    switch (padType()) {
        case kThruHole: SolveThruHole(); break;
        case kConductorPad: SolveConductorPad(); break;
        case kConductorPadBga: SolveConductorPadBga(); break;
        case kCornerToCorner: SolveCornerToCorner(); break;
        default: break;  // BGA lands come from the ball list
    }
}

bool PadstackPage::ReadThruHoleDrill(double& drill) {
    const bool metric = form_.metric();
    drill = form_.Read(Edit33);
    const layout::DrillCheck check = layout::CheckThruHoleDrill(drill, metric ? LayoutUnits::Metric : LayoutUnits::Imperial);
    if (check == layout::DrillCheck::InRange) return true;

    const form::DecimalStyle& style = form_.decimalStyle();
    std::string message;
    std::string reset;
    if (check == layout::DrillCheck::BelowMinimum) {
        reset = metric ? "0.0254" : "1";
        message = metric ? "Drill diameter can't be less than " + style.Spell(reset) + "mm"
                         : "Drill diameter can't be less than 1mil...";
    } else {
        reset = metric ? "6.35" : "250";
        const std::string limit = metric ? style.Spell(reset) + "mm" : "250mils";
        message = "Drill diameter can't be greater than " + limit + ". Holes larger the " + limit +
                  " need to be routed out";
    }
    form_.ShowMessage(message);
    form_.WriteReset(Edit33, reset);
    // The cycle run again solves the page from the reset value; this pass must not go on with
    // the value it read, or the page would show the results of a drill it no longer shows.
    form_.Button1Click();
    return false;
}

void PadstackPage::SolveThruHole() {
    // The ring and isolation fields are inputs here only; while they read "N/A" the values last
    // read stay in use.
    if (Edit34.text() != kNotApplicable) annularRing_ = form_.Read(Edit34);
    if (Edit35.text() != kNotApplicable) isolation_ = form_.Read(Edit35);
    double drill = 0;
    if (!ReadThruHoleDrill(drill)) return;
    drill_ = drill;

    const bool metric = form_.metric();
    const LayoutUnits units = metric ? LayoutUnits::Metric : LayoutUnits::Imperial;
    const char* format = metric ? "%.3f mm" : "%.1f mils";
    if (RadioGroup7.itemIndex() != 1) {
        Label69.setCaption("Outer Diameter");
        form::SetEnabled({&Edit34, &Edit35}, true);
        Show({&Edit39, &Edit40, &Label64, &Label65}, true);
        const layout::PlatedPad pad = layout::PlatedThruHolePad(drill_, annularRing_, isolation_);
        form::WriteResult(Edit36, format, pad.pad);
        form::WriteResult(Edit37, format, pad.pad);
        form::WriteResult(Edit39, format, pad.pad);
        form::WriteResult(Edit38, format, pad.reliefOuterDiameter);
        form::WriteResult(Edit40, metric ? "%g mm" : "%g mils", layout::ThermalSpokeWidth(form_.Read(Edit33), units));
    } else {
        Label69.setCaption("Pad Diameter");
        Edit34.setText(kNotApplicable);
        Edit35.setText(kNotApplicable);
        form::SetEnabled({&Edit34, &Edit35}, false);
        Show({&Edit39, &Edit40, &Label64, &Label65}, false);
        const layout::NonPlatedPad pad = layout::NonPlatedThruHolePad(drill_, annularRing_, isolation_, units);
        form::WriteResult(Edit36, format, pad.externalLayers);
        form::WriteResult(Edit37, format, pad.internalSignalLayers);
        form::WriteResult(Edit38, format, pad.internalPlaneLayers);
    }
}

void PadstackPage::SolveConductorPad() {
    const bool metric = form_.metric();
    const double padDistance = form_.Read(Edit33);
    const double conductorWidth = form_.Read(Edit34);
    const double spacing = form_.Read(Edit35);
    const double drill = form_.Read(Edit211);
    const double minimumRing = form_.Read(Edit213);
    const layout::PadForConductorResult pad =
        layout::PadForConductor(padDistance, conductorWidth, spacing, drill, minimumRing);
    form::WriteResult(Edit36, metric ? "%.3f mm" : "%.2f mils", pad.maximumPad);
    ShowAnnularRingWarning(pad.ringTooSmall);
    form::WriteResult(Edit37, metric ? "%.4f mm" : "%.2f mils", pad.annularRing);
}

void PadstackPage::SolveConductorPadBga() {
    const double pitch = form_.Read(Edit33);
    const double land = form_.Read(Edit34);
    const double spacing = form_.Read(Edit35);
    form::WriteResult(Edit36, form_.metric() ? "%.4f mm" : "%.3f mils",
                      layout::ConductorBetweenBgaLands(pitch, land, spacing));
}

void PadstackPage::SolveCornerToCorner() {
    const bool metric = form_.metric();
    const double sideA = form_.Read(Edit33);
    const double sideB = form_.Read(Edit34);
    const layout::PinDiagonal pin =
        layout::CornerToCorner(sideA, sideB, metric ? LayoutUnits::Metric : LayoutUnits::Imperial);
    form::WriteResult(Edit36, metric ? "%.3f mm" : "%.2f mils", pin.diagonal);
    form::WriteResult(Edit37, metric ? "%0.3f mm" : "%0.2f mils", pin.minimumDrill);
    form::WriteResult(Edit38, metric ? "%0.3f mm" : "%0.2f mils", pin.maximumDrill);
}

}  // namespace calc

/*
 * Builds and runs a page where five calculators share one set of input, result, note and picture
 * controls, with the calculatorType radio group choosing between them. Tables with one row per
 * PadType drive captions, visibility, hints and default texts. ArrangeForType applies those
 * tables, then WriteTypeDefaults fills the fields before a solve cycle runs. SolvePadstack hands
 * each type to its own solver, which reads fields through the form and writes formatted results;
 * BGA lands are the exception, filled directly by BallDiameterChanged. The thru-hole solver, the
 * pad style and hole type handlers, and UnitSystemChanged share the held ring, isolation and drill
 * values and the put-aside texts.
 */
#include "calc/layout/padstack_page.hpp"

#include <initializer_list>
#include <iterator>
#include <string>

#include "app/main_window.hpp"
#include "calc/layout/padstack.hpp"
#include "calc/page_fields.hpp"
#include "calc/unit_system_conversion.hpp"
#include "form/decimal.hpp"
#include "form/format.hpp"
#include "form/result_writer.hpp"

namespace calc {

namespace {

// The marker written into the ring and isolation fields for non-plated pads; every comparison
// against it decides whether a field is read as a number or skipped.
constexpr const char* kNotApplicable = "N/A";

// The captions of the inputs and the headings of the results, per calculator type. A null
// caption hides the label, and a null input or result heading its field as well.
struct TypeLayout {
    const char* firstInput;
    const char* secondInput;
    const char* thirdInput;
    const char* firstResult;
    const char* secondResult;
    const char* thirdResult;
};

// Rows follow the PadType order and the calculatorType item order, so a type index picks its row
// directly; all five types have a row.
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
    const char* firstInput;
    const char* secondInput;
    const char* thirdInput;
    const char* firstResult;
    const char* secondResult;
    const char* thirdResult;
};

constexpr const char* kSuggestedMinDrillHint = "Suggested minimum drill hole diameter.";
constexpr const char* kSuggestedMaxDrillHint = "Suggested maximum drill hole diameter.";

// Same row order as kTypeLayouts. The BGA land row sets only result hints, because its inputs are
// hidden while that type is shown.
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
    const char* firstInput;
    const char* secondInput;
    const char* thirdInput;
    const char* padDrill;
    const char* minimumRing;
};

// Mil texts in PadType order. The BGA land row is empty because WriteTypeDefaults returns before
// it reads these tables for that type.
constexpr TypeDefaults kImperialDefaults[] = {
    {"32", nullptr, nullptr, nullptr, nullptr}, {}, {"100", "12", "12", "32", "7"}, {"40", "13", "4", nullptr, nullptr},
    {"100", "100", nullptr, nullptr, nullptr},
};
// The millimetre counterpart of kImperialDefaults, with nulls in the same places, so either table
// leaves the same fields untouched.
constexpr TypeDefaults kMetricDefaults[] = {
    {"0.8128", nullptr, nullptr, nullptr, nullptr},   {},
    {"2.54", "0.3048", "0.3048", "0.8128", "0.1778"}, {"1.00", "0.45", "0.1016", nullptr, nullptr},
    {"2.54", "2.54", nullptr, nullptr, nullptr},
};

// A null caption hides the label and skips setCaption, so the label keeps its old text for the
// next type that shows it.
void SetCaption(form::Label& label, const char* caption) {
    label.setVisible(caption != nullptr);
    if (caption) label.setCaption(caption);
}

void SetHint(form::Edit& field, const char* hint) {
    if (hint) field.setHint(hint);
}

// Applies one visibility to every listed control; used for groups that appear and disappear
// together.
void Show(std::initializer_list<form::Control*> controls, bool visible) {
    for (form::Control* control : controls) control->setVisible(visible);
}

// The drill diameter of a hole type in the current unit system, with a point.
std::string PresetDrillText(int holeType, bool metric) {
    // holeType must be a valid kHoleTypes index; HoleTypeChanged turns -1 into 0 before calling,
    // and WriteTypeDefaults passes the index only when it is above zero.
    const layout::HoleType& type = layout::kHoleTypes[holeType];
    return form::FormatGeneral(metric ? type.drillMm : type.drillMils, form::DecimalStyle::Point());
}

}  // namespace

// What the page tells the unit switch. The results kept as inputs may read "N/A".
app::PageDeclarations PadstackPage::Declarations() {
    // Builds one predicate per field, capturing the field by reference, so the unit switch
    // converts the ring or isolation text only while it holds a number; the other three fields
    // carry no such check.
    const auto holdsNumber = [](const form::Edit& field) { return [&field] { return field.text() != "N/A"; }; };
    return {
        .units = {.convertedFields = {{&firstInput, 140},
                                      {&padDrill, 220},
                                      {&minimumRing, 230},
                                      {&secondInput, 380, app::UnitConversion::Length, holdsNumber(secondInput)},
                                      {&thirdInput, 390, app::UnitConversion::Length, holdsNumber(thirdInput)}},
                  .unitTexts = {{&firstInputUnit, "mils", "mm"},
                                {&secondInputUnit, "mils", "mm"},
                                {&thirdInputUnit, "mils", "mm"},
                                {&padDrillUnit, "mils", "mm"},
                                {&minimumRingUnit, "mils", "mm"}}},
    };
}

// The setup steps must run before ArrangeForType, which only shows, hides and captions controls
// they have already built.
PadstackPage::PadstackPage(app::MainWindow& form) : Page(form, app::CalculatorPage::PadstackCalculator) {
    SetUpTypeSelector();
    SetUpInputs();
    SetUpResults();
    SetUpNotesAndPictures();

    // Spelled in the form's decimal style, so the first restore in PadStyleClicked uses the form's
    // separator rather than the point of the member initialiser.
    savedAnnularRing_ = form.decimalStyle().Spell("12.0000");
    savedIsolation_ = savedAnnularRing_;
    ArrangeForType();

    // Handlers are attached last, so nothing done during setup or the first arrangement reaches
    // them.
    calculatorType.onClick = [this] { CalculatorTypeClicked(); };
    padStyle.onClick = [this] { PadStyleClicked(); };
    holeTypeList.onChange = [this] { HoleTypeChanged(); };
    ballDiameterList.onChange = [this] { BallDiameterChanged(); };
    for (form::Edit* field : {&firstInput, &secondInput, &thirdInput, &padDrill, &minimumRing})
        form.SolveOnEnter(*field);
}

// The item order must match the PadType enum, since padType() returns the item index as the type.
void PadstackPage::SetUpTypeSelector() {
    calculatorType.setCaption(" Pad Calculator Type ");
    calculatorType.setItems(
        {"Thru-Hole Pad", "BGA Land", "Conductor / Pad", "Conductor / Pad BGA", "Corner to Corner"});
    calculatorType.setColumns(3);
    calculatorType.setItemIndex(kThruHole);
    calculatorType.setHint("Select the pad calculator type.");
}

// The form's texts are the thru-hole pad's, in mils.
void PadstackPage::SetUpInputs() {
    InputRow(firstInputCaption, "Drill Diameter", firstInput, "32", "Enter the finished drill hole diameter.",
             firstInputUnit, "mils");
    InputRow(secondInputCaption, "Annular Ring", secondInput, "12", "Enter the minimum annular ring for the padstack.",
             secondInputUnit, "mils");
    InputRow(thirdInputCaption, "Isolation Width", thirdInput, "12",
             "Enter the desired isolation width for the thermal relief.", thirdInputUnit, "mils");
    InputRow(padDrillCaption, "Drill Diameter", padDrill, "32", "Enter the finished drill hole diameter.", padDrillUnit,
             "mils");
    InputRow(minimumRingCaption, "Minimum Annular Ring", minimumRing, "7",
             "Enter the desired minimum annular ring of the padstack.", minimumRingUnit, "mils");
    LimitTyping({&firstInput, &secondInput, &thirdInput, &padDrill, &minimumRing});
    ballDiameterList.setHint("Select nominal ball diameter - see part datasheet");
    ballDiameterList.setFontColor(form::Color::Navy);
    RebuildBallList();

    holeTypeCaption.setCaption("Hole Type");
    // Items follow kHoleTypes order, so the list index is also the table index. Index 0 is the one
    // HoleTypeChanged treats as a user-entered drill.
    for (const layout::HoleType& type : layout::kHoleTypes) holeTypeList.addItem(type.name);
    holeTypeList.setItemIndex(0);
    holeTypeList.setHint("Select a hole type.");
    holeTypeList.setFontColor(form::Color::Navy);

    padStyle.setCaption(" Pad Style ");
    padStyle.setItems({"Plated", "Non-Plated"});
    padStyle.setItemIndex(0);
    padStyle.setHint("Switch between plated and non-plated padstacks.");
}

void PadstackPage::SetUpResults() {
    // The first three fields start without a hint; ShowTypeHints gives them one whenever a type is
    // arranged.
    ResultRow(firstResultCaption, "Pad Diameter", firstResult, "");
    ResultRow(secondResultCaption, "Pad Diameter", secondResult, "");
    ResultRow(thirdResultCaption, "Outer Diameter", thirdResult, "");
    ResultRow(reliefInnerDiameterCaption, "Inner Diameter", reliefInnerDiameter,
              "Inner diameter of the thermal relief.");
    ResultRow(spokeWidthCaption, "Spoke Width", spokeWidth, "Spoke width for the thermal relief.");
}

void PadstackPage::SetUpNotesAndPictures() {
    ringWarningTitle.setCaption("Warning!");
    ringWarningTitle.setFontColor(form::Color::Red);
    ringWarningLine1.setCaption("Calculated pad diameter smaller than");
    ringWarningLine2.setCaption("desired annular ring + finished hole diameter.");
    for (form::Label* label : {&ringWarningLine1, &ringWarningLine2}) label->setFontColor(form::Color::Red);
    // The warning starts hidden. Only SolveConductorPad turns it on, and every type change turns
    // it off again.
    Show({&ringWarningTitle, &ringWarningLine1, &ringWarningLine2}, false);

    squarePinNoteTitle.setCaption("Note:");
    squarePinNoteLine1.setCaption("When sizing a hole for a square pin, use the corner ");
    squarePinNoteLine2.setCaption("to corner distance as the pin diameter.");
    squarePinFormula.setCaption("c = sqrt(a^2+b^2)");
    bgaLandNote.setLines(
        {"Note:", "IPC-7351A uses the larger land variation number ", "for BGA pad size, not the nominal size."});

    thruHolePicture.setPicture("padstack_thru_hole");
    bgaLandPicture.setPicture("padstack_bga_land");
    conductorPadPicture.setPicture("padstack_conductor_pad");
    conductorPadBgaPicture.setPicture("padstack_conductor_pad_bga");
    cornerToCornerPicture.setPicture("padstack_corner_to_corner");
}

// Keeps the selected index across the rebuild, treating the -1 of an empty list as 0. Items are
// added in kBgaLands order, which BallDiameterChanged relies on to map an index back to a land.
void PadstackPage::RebuildBallList() {
    const int selected = ballDiameterList.itemIndex();
    ballDiameterList.clearItems();
    for (const layout::BgaLand& land : layout::kBgaLands)
        ballDiameterList.addItem(form_.decimalStyle().Spell(form::Format("%.2f mm", land.ballMm)));
    ballDiameterList.setItemIndex(selected < 0 ? 0 : selected);
}

void PadstackPage::ShowAnnularRingWarning(bool show) {
    // Both pad results turn red together with the three warning labels, and go back to navy when
    // the warning clears.
    const form::Color color = show ? form::Color::Red : form::Color::Navy;
    firstResult.setFontColor(color);
    secondResult.setFontColor(color);
    Show({&ringWarningTitle, &ringWarningLine1, &ringWarningLine2}, show);
}

void PadstackPage::ArrangeForType() {
    // padType() maps an empty selection to kThruHole, so every per-type table lookup below gets a
    // valid row.
    const int type = padType();
    ShowTypeCaptions(type);
    ShowTypeFields(type);
    ShowTypeNotesAndPicture(type);
    ShowTypeHints(type);
    EnableTypeInputs(type);
    // The BGA land table is in millimetres only, and has nothing to solve.
    ModeChanged();
}

void PadstackPage::ShowTypeCaptions(int type) {
    const TypeLayout& captions = kTypeLayouts[type];
    SetCaption(firstInputCaption, captions.firstInput);
    SetCaption(secondInputCaption, captions.secondInput);
    SetCaption(thirdInputCaption, captions.thirdInput);
    SetCaption(firstResultHeading, captions.firstResult);
    SetCaption(secondResultHeading, captions.secondResult);
    SetCaption(thirdResultHeading, captions.thirdResult);
}

// For example, on kCornerToCorner the third input has a null caption and is hidden, while both
// extra results have headings and are shown. On kConductorPadBga the second and third results are
// hidden.
void PadstackPage::ShowTypeFields(int type) {
    const TypeLayout& captions = kTypeLayouts[type];
    const bool bgaLand = type == kBgaLand;
    const bool thruHole = type == kThruHole;
    Show({&firstInput, &firstInputUnit}, !bgaLand);
    ballDiameterList.setVisible(bgaLand);
    Show({&secondInput, &secondInputUnit}, !bgaLand);
    Show({&thirdInput, &thirdInputUnit}, captions.thirdInput != nullptr);
    Show({&holeTypeCaption, &holeTypeList}, thruHole);
    // The separate drill and minimum ring rows are used only by the conductor / pad calculator.
    Show({&padDrillCaption, &padDrill, &padDrillUnit, &minimumRingCaption, &minimumRing, &minimumRingUnit},
         type == kConductorPad);

    secondResult.setVisible(captions.secondResult != nullptr);
    thirdResult.setVisible(captions.thirdResult != nullptr);
    // The captions beside the results and the thermal relief rows belong to thru-hole pads only;
    // SolveThruHole hides the relief rows again for non-plated pads.
    Show({&firstResultCaption, &secondResultCaption, &thirdResultCaption, &reliefInnerDiameter, &spokeWidth,
          &spokeWidthCaption, &reliefInnerDiameterCaption},
         thruHole);
}

void PadstackPage::ShowTypeNotesAndPicture(int type) {
    const bool bgaLand = type == kBgaLand;
    // A type change leaves no warning colour behind; "Conductor / Pad" computes its own.
    ShowAnnularRingWarning(false);
    Show({&squarePinNoteTitle, &squarePinNoteLine1, &squarePinNoteLine2, &squarePinFormula}, type == kCornerToCorner);
    bgaLandNote.setVisible(bgaLand);
    // The land variation text shows two values and a dash, so the second result gets the wider
    // field on BGA lands only.
    secondResult.setBounds({0, 0, bgaLand ? kWideResultWidth : kResultWidth, 0});

    thruHolePicture.setVisible(type == kThruHole);
    bgaLandPicture.setVisible(bgaLand);
    conductorPadPicture.setVisible(type == kConductorPad);
    conductorPadBgaPicture.setVisible(type == kConductorPadBga);
    cornerToCornerPicture.setVisible(type == kCornerToCorner);
}

// A null hint leaves the previous one in place; for example, switching to BGA land keeps the input
// hints of the type shown before.
void PadstackPage::ShowTypeHints(int type) {
    const TypeHints& hints = kTypeHints[type];
    SetHint(firstInput, hints.firstInput);
    SetHint(secondInput, hints.secondInput);
    SetHint(thirdInput, hints.thirdInput);
    SetHint(firstResult, hints.firstResult);
    SetHint(secondResult, hints.secondResult);
    SetHint(thirdResult, hints.thirdResult);
}

void PadstackPage::EnableTypeInputs(int type) {
    if (type == kThruHole) {
        // A hole type preset keeps its lock when the user comes back to thru-hole pads.
        firstInput.setEnabled(!holeTypePreset());
        padStyle.setEnabled(!holeTypePreset());
    } else {
        // Non-thru-hole types have no plating choice. The three inputs are enabled again because
        // HoleTypeChanged may have disabled the first one, and the non-plated solve may have
        // disabled the other two.
        padStyle.setEnabled(false);
        // A hole type preset may have locked them.
        if (type != kBgaLand) form::SetEnabled({&firstInput, &secondInput, &thirdInput}, true);
    }
}

// Writes the starting texts for the newly chosen type in the current unit system;
// CalculatorTypeClicked calls it after ArrangeForType and before the solve cycle.
void PadstackPage::WriteTypeDefaults() {
    const int type = padType();
    const bool metric = form_.metric();
    // BGA lands always restart at the first ball size. The list is rebuilt so its spelling follows
    // the current decimal style, and the results are written at once because no solve follows.
    if (type == kBgaLand) {
        RebuildBallList();
        ballDiameterList.setItemIndex(0);
        BallDiameterChanged();
        return;
    }
    // For example, conductor / pad in mils writes "100", "12", "12", "32" and "7" into its five
    // fields, while thru-hole writes only the first input.
    const TypeDefaults& defaults = (metric ? kMetricDefaults : kImperialDefaults)[type];
    if (type == kThruHole && padStyle.itemIndex() == 1) {
        // Non-plated pads keep the ring and isolation put aside when the style changed; what
        // another calculator left in the fields is no ring.
        secondInput.setText(kNotApplicable);
        thirdInput.setText(kNotApplicable);
    }
    // A preset hole type replaces the table's drill with the preset's own, so returning to
    // thru-hole shows the locked preset drill.
    if (type == kThruHole && holeTypePreset()) {
        form_.WriteDefault(firstInput, PresetDrillText(holeTypeList.itemIndex(), metric));
    } else if (defaults.firstInput) {
        form_.WriteDefault(firstInput, defaults.firstInput);
    }
    if (defaults.secondInput) form_.WriteDefault(secondInput, defaults.secondInput);
    if (defaults.thirdInput) form_.WriteDefault(thirdInput, defaults.thirdInput);
    if (defaults.padDrill) form_.WriteDefault(padDrill, defaults.padDrill);
    if (defaults.minimumRing) form_.WriteDefault(minimumRing, defaults.minimumRing);
}

void PadstackPage::CalculatorTypeClicked() {
    ArrangeForType();
    WriteTypeDefaults();
    // BGA land is skipped here because WriteTypeDefaults has already filled its results from the
    // ball list.
    if (padType() != kBgaLand) form_.RunSolveCycle();
}

// Index 1 is "Non-Plated". The fields are not set to "N/A" here; the solve cycle at the end
// reaches SolveThruHole, whose non-plated branch writes "N/A" and disables them.
void PadstackPage::PadStyleClicked() {
    if (padStyle.itemIndex() == 1) {
        // A field that already reads "N/A" has its text put aside from before.
        const form::DecimalStyle& style = form_.decimalStyle();
        if (secondInput.text() != kNotApplicable)
            savedAnnularRing_ = style.Spell(form::Format("%0.4f", form_.Read(secondInput)));
        if (thirdInput.text() != kNotApplicable)
            savedIsolation_ = style.Spell(form::Format("%0.4f", form_.Read(thirdInput)));
    } else {
        // Back to plated, the texts put aside earlier return to the fields, and the solve reads
        // them as the new ring and isolation values.
        secondInput.setText(savedAnnularRing_);
        thirdInput.setText(savedIsolation_);
    }
    form_.RunSolveCycle();
}

// Index 0 is the user-entered drill with a free pad style. Any other preset forces non-plated,
// locks the drill and pad style, and writes "N/A" into the ring and isolation fields.
void PadstackPage::HoleTypeChanged() {
    const int holeType = holeTypeList.itemIndex() < 0 ? 0 : holeTypeList.itemIndex();
    const bool metric = form_.metric();
    if (holeType == 0) {
        padStyle.setItemIndex(0);
        padStyle.setEnabled(true);
        firstInput.setEnabled(true);
        form_.WriteDefault(firstInput, PresetDrillText(0, metric));
    } else {
        padStyle.setItemIndex(1);
        padStyle.setEnabled(false);
        firstInput.setEnabled(false);
        form_.WriteDefault(firstInput, PresetDrillText(holeType, metric));
        secondInput.setText(kNotApplicable);
        thirdInput.setText(kNotApplicable);
    }
    form_.RunSolveCycle();
}

// The bounds check covers an empty list and any index beyond the land table; in either case the
// results stay as they are.
void PadstackPage::BallDiameterChanged() {
    const int index = ballDiameterList.itemIndex();
    if (index < 0 || index >= static_cast<int>(std::size(layout::kBgaLands))) return;
    const layout::BgaLand& land = layout::kBgaLands[index];
    const form::DecimalStyle& style = form_.decimalStyle();
    // Results are always millimetres, whatever the unit system; UnitSwitchEnabled keeps the unit
    // switch off on this type. The second result reads largest then smallest, e.g. "0.60 mm - 0.50
    // mm".
    form::WriteSpelled(firstResult, form::Format("%.2f mm", land.nominalLandMm), style);
    form::WriteSpelled(secondResult,
                       form::Format("%.2f mm - %.2f mm", land.variationLargestMm, land.variationSmallestMm), style);
}

// The held values and the texts put aside are converted as the switch converts the fields; a
// text that does not read as a number stays as it is.
void PadstackPage::UnitSystemChanged() {
    // metric() already reports the system being switched to, so a switch to metric converts the
    // held mil values to millimetres, and a switch back converts the other way.
    double (*const convert)(double) = form_.metric() ? MilsToMillimetres : MillimetresToMils;
    annularRing_ = convert(annularRing_);
    isolation_ = convert(isolation_);
    drill_ = convert(drill_);
    const form::DecimalStyle& style = form_.decimalStyle();
    // A put-aside text comes back from FormatGeneral, so its four-decimal form from
    // PadStyleClicked is not kept.
    for (std::string* text : {&savedAnnularRing_, &savedIsolation_}) {
        double value = 0;
        if (form::TryReadNumber(*text, style, value)) *text = form::FormatGeneral(convert(value), style);
    }
}

// Called through Solve on every solve cycle. BGA lands reach the default case and write nothing
// here.
void PadstackPage::SolvePadstack() {
    switch (padType()) {
        case kThruHole: SolveThruHole(); break;
        case kConductorPad: SolveConductorPad(); break;
        case kConductorPadBga: SolveConductorPadBga(); break;
        case kCornerToCorner: SolveCornerToCorner(); break;
        default: break;  // BGA lands come from the ball list
    }
}

// Returns true with the drill read when the check passes. Otherwise it reports the limit, writes
// the limit as the new field text, reruns the solve cycle and returns false, so callers must stop
// at once.
bool PadstackPage::ReadThruHoleDrill(double& drill) {
    drill = form_.Read(firstInput);
    const layout::DrillCheck check = layout::CheckThruHoleDrill(drill, form_.unitSystem());
    if (check == layout::DrillCheck::InRange) return true;

    const bool metric = form_.metric();
    const form::DecimalStyle& style = form_.decimalStyle();
    std::string message;
    std::string reset;
    if (check == layout::DrillCheck::BelowMinimum) {
        // The reset text doubles as the limit shown in the metric message, spelled in the form's
        // decimal style.
        reset = metric ? "0.0254" : "1";
        message = metric ? "Drill diameter can't be less than " + style.Spell(reset) + "mm"
                         : "Drill diameter can't be less than 1mil...";
    } else {
        reset = metric ? "6.35" : "250";
        const std::string limit = metric ? style.Spell(reset) + "mm" : "250mils";
        message =
            "Drill diameter can't be greater than " + limit + ". Holes larger the " + limit + " need to be routed out";
    }
    form_.ShowMessage(message);
    form_.WriteReset(firstInput, reset);
    // The cycle run again solves the page from the reset value; this pass must not go on with
    // the value it read, or the page would show the results of a drill it no longer shows.
    form_.RunSolveCycle();
    return false;
}

// The ring and isolation values are read before the drill check, so they are already updated even
// when a drill reset ends this pass.
void PadstackPage::SolveThruHole() {
    // The ring and isolation fields are inputs here only; while they read "N/A" the values last
    // read stay in use.
    if (secondInput.text() != kNotApplicable) annularRing_ = form_.Read(secondInput);
    if (thirdInput.text() != kNotApplicable) isolation_ = form_.Read(thirdInput);
    double drill = 0;
    if (!ReadThruHoleDrill(drill)) return;
    // drill_ changes only after the check passes; a rejected drill never reaches the held value.
    drill_ = drill;

    const bool metric = form_.metric();
    const UnitSystem units = form_.unitSystem();
    // Thru-hole results use three decimals in millimetres and one in mils, in both styles.
    const char* format = metric ? "%.3f mm" : "%.1f mils";
    if (padStyle.itemIndex() != 1) {
        thirdResultCaption.setCaption("Outer Diameter");
        form::SetEnabled({&secondInput, &thirdInput}, true);
        Show({&reliefInnerDiameter, &spokeWidth, &spokeWidthCaption, &reliefInnerDiameterCaption}, true);
        // For plated pads the pad diameter fills the first two results and the relief inner
        // diameter; the relief outer diameter goes in the third.
        const layout::PlatedPad pad = layout::PlatedThruHolePad(drill_, annularRing_, isolation_);
        form::WriteResult(firstResult, format, pad.pad);
        form::WriteResult(secondResult, format, pad.pad);
        form::WriteResult(reliefInnerDiameter, format, pad.pad);
        form::WriteResult(thirdResult, format, pad.reliefOuterDiameter);
        form::WriteResult(spokeWidth, metric ? "%g mm" : "%g mils",
                          layout::ThermalSpokeWidth(form_.Read(firstInput), units));
    } else {
        thirdResultCaption.setCaption("Pad Diameter");
        // "N/A" is written only after the values were read above, so the next solve keeps the ring
        // and isolation held from this one.
        secondInput.setText(kNotApplicable);
        thirdInput.setText(kNotApplicable);
        form::SetEnabled({&secondInput, &thirdInput}, false);
        Show({&reliefInnerDiameter, &spokeWidth, &spokeWidthCaption, &reliefInnerDiameterCaption}, false);
        // Unlike the plated pad, this calculation also takes the unit system, and its three
        // results are per layer group.
        const layout::NonPlatedPad pad = layout::NonPlatedThruHolePad(drill_, annularRing_, isolation_, units);
        form::WriteResult(firstResult, format, pad.externalLayers);
        form::WriteResult(secondResult, format, pad.internalSignalLayers);
        form::WriteResult(thirdResult, format, pad.internalPlaneLayers);
    }
}

void PadstackPage::SolveConductorPad() {
    const bool metric = form_.metric();
    const double padDistance = form_.Read(firstInput);
    const double conductorWidth = form_.Read(secondInput);
    const double spacing = form_.Read(thirdInput);
    const double drill = form_.Read(padDrill);
    const double ring = form_.Read(minimumRing);
    const layout::PadForConductorResult pad =
        layout::PadForConductor(padDistance, conductorWidth, spacing, drill, ring);
    form::WriteResult(firstResult, metric ? "%.3f mm" : "%.2f mils", pad.maximumPad);
    // The warning follows every solve of this type, so a valid result clears a warning left from
    // an earlier one.
    ShowAnnularRingWarning(pad.ringTooSmall);
    // The ring uses four decimals in millimetres but two in mils, unlike the pad diameter above.
    form::WriteResult(secondResult, metric ? "%.4f mm" : "%.2f mils", pad.annularRing);
}

void PadstackPage::SolveConductorPadBga() {
    const double pitch = form_.Read(firstInput);
    const double land = form_.Read(secondInput);
    const double spacing = form_.Read(thirdInput);
    // Only the first result is written; ShowTypeFields hides the second and third on this type.
    form::WriteResult(firstResult, form_.metric() ? "%.4f mm" : "%.3f mils",
                      layout::ConductorBetweenBgaLands(pitch, land, spacing));
}

void PadstackPage::SolveCornerToCorner() {
    const bool metric = form_.metric();
    const double sideA = form_.Read(firstInput);
    const double sideB = form_.Read(secondInput);
    // The unit system goes to CornerToCorner together with both sides; the diagonal and the
    // suggested minimum and maximum drill fill the three results in that order.
    const layout::PinDiagonal pin = layout::CornerToCorner(sideA, sideB, form_.unitSystem());
    form::WriteResult(firstResult, metric ? "%.3f mm" : "%.2f mils", pin.diagonal);
    form::WriteResult(secondResult, metric ? "%0.3f mm" : "%0.2f mils", pin.minimumDrill);
    form::WriteResult(thirdResult, metric ? "%0.3f mm" : "%0.2f mils", pin.maximumDrill);
}

}  // namespace calc

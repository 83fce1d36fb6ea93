#include "calc/impedance/conductor_impedance_page.hpp"

#include <array>
#include <cmath>
#include <initializer_list>

#include "app/main_window.hpp"
#include "calc/impedance/transmission_lines.hpp"
#include "calc/impedance/value_rows.hpp"
#include "calc/page_fields.hpp"
#include "calc/units.hpp"
#include "form/format.hpp"
#include "form/result_writer.hpp"

namespace calc {

namespace {

const char* const kHeightMessage = "Conductor height cannot be less less than or equal to zero.";

// Which group of indications a structure shows.
enum class Indications { EffectiveEr, Restrictions, Mode, None, CoplanarRestrictions };

struct StructureSetup {
    const char* heightCaption;  // Label101
    const char* secondCaption;  // Label104; nullptr hides the second dimension
    const char* heightHint;     // Edit68
    const char* secondHint;     // Edit74
    bool frequency;
    bool lineConstants;
    Indications indications;
};

constexpr const char* kAbovePlane = "Enter the conductor's distance above its reference plane.";
constexpr const char* kBelowPlane = "Enter the conductor's distance below its reference plane.";
constexpr const char* kAboveOrBelow = "Enter the conductor's distance above and/or below its reference plane.";
constexpr const char* kConductorDistance = "Enter the conductor to conductor distance.";

constexpr std::array<StructureSetup, 6> kSetups = {{
    // Label101                 Label104                  hint of Edit68                                 hint of Edit74      freq   Lo/Co/Tpd indications
    {"Conductor Height (H)",  nullptr,                  kAbovePlane,                                   "",                 true,  true,  Indications::EffectiveEr},
    {"Conductor Height (H1)", "Conductor Height (H2)",  "Enter the total thickness of the substrate.", kAbovePlane,        false, true,  Indications::Restrictions},
    {"Conductor Height (H)",  nullptr,                  kAboveOrBelow,                                 "",                 false, true,  Indications::Restrictions},
    {"Conductor Height (H1)", "Conductor Height (H2)",  kBelowPlane,                                   kAbovePlane,        false, true,  Indications::Mode},
    {"Conductor Height (H)",  "Conductor Spacing (C)",  kAboveOrBelow,                                 kConductorDistance, false, true,  Indications::None},
    {"Conductor Height (H)",  "Conductor Gap (G)",      kBelowPlane,                                   kConductorDistance, false, false, Indications::CoplanarRestrictions},
}};

// The restriction limits of a width or height in the page's unit.
struct LengthLimits {
    double low;
    double high;
};
constexpr LengthLimits kMilsLimits = {5, 15};
constexpr LengthLimits kMmLimits = {0.1269, 0.3811};

}  // namespace

// What the page tells page activation, the unit switch and the designer.
app::PageDeclarations ConductorImpedancePage::Declarations() {
    return {
        .structureList = {" Passive Circuits ",
                          {"Microstrip", "Microstrip Embed", "Stripline", "Stripline Asym", "Dual Stripline",
                           "Coplanar Wave"},
                          0, true},
        .activation = {.enables = {.material = true, .er = true, .baseCopper = true,
                                   .plating = app::PlatingList::FollowsStructure, .structureList = true,
                                   .manualCopper = true},
                       .resets = {.totalCopper = false}},
        .units = {.convertedFields = {{&Edit67, 150}, {&Edit68, 160}, {&Edit74, 170}},
                  .unitTexts = {{&Edit71, "mils", "mm"}, {&Edit72, "mils", "mm"}, {&Edit75, "mils", "mm"}}},
        .designer = {.structures = {"microstrip", "embedded-microstrip", "stripline", "offset-stripline",
                                    "dual-stripline", "coplanar-waveguide"},
                     .inputs = {{"width", &Edit67}, {"height", &Edit68}, {"height2", &Edit74}, {"spacing", &Edit74},
                                {"gap", &Edit74}, {"frequency", &Edit226}, {"er", &form_.Edit7}}},
    };
}

ConductorImpedancePage::ConductorImpedancePage(app::TForm1& form)
    : Page(form, app::CalculatorPage::ConductorImpedance) {
    InputRow(Label100, "Conductor Width (W)", Edit67, "5", "Enter the total width of the conductor.", Edit71, "mils");
    InputRow(Label101, "Conductor Height (H)", Edit68, "10", kAbovePlane, Edit72, "mils");
    InputRow(Label104, "Conductor Height (H2)", Edit74, "8", kAbovePlane, Edit75, "mils");
    InputRow(Label288, "Frequency (MHz)", Edit226, "500", "Enter the frequency in MHz.");

    ResultRow(Label103, "Zo", Edit70, "Impedance of the conductor.");
    ResultRow(Label54, "Lo", Edit73, "Inductance of the conductor.");
    ResultRow(Label114, "Co", Edit76, "Capacitance of the conductor.");
    ResultRow(Label115, "Tpd", Edit77, "Propagation delay of the conductor.");
    Label289.setCaption("Er Effective = ");
    Label290.setFontColor(form::Color::Navy);  // a result, in the results' colour

    Label57.setCaption("Formula Restrictions:");
    Label107.setCaption("(W) = ");
    Label111.setCaption("(H) = ");
    Label260.setCaption("Ohm = ");
    for (form::Label* row : {&Label107, &Label108, &Label111, &Label112, &Label260, &Label261})
        row->setFontColor(form::Color::Black);

    Label188.setCaption("Attention!");
    Label191.setCaption("Please use Stripline Calculator if H1 = H2");
    for (form::Label* attention : {&Label188, &Label191}) {
        attention->setFontColor(form::Color::Red);
        attention->setVisible(false);
    }

    Label281.setCaption("Note:");
    Label282.setCaption("This calculator uses a complex formula, not the simplified");
    Label283.setCaption("formula. Results track the Sonnet 3D solver.");

    Image8.setPicture("microstrip");
    Image16.setPicture("microstrip_embed");
    Image22.setPicture("stripline");
    Image9.setPicture("stripline_asym");
    Image47.setPicture("dual_stripline");
    Image19.setPicture("coplanar_wave");

    SpeedButton1.setCaption("?");
    SpeedButton1.setVisible(false);
    SpeedButton1.onClick = [this] { SpeedButton1Click(); };

    for (form::Edit* field : {&Edit67, &Edit68, &Edit74, &Edit226}) form.SolveOnEnter(*field);
}

ImpedanceStructure ConductorImpedancePage::structure() const {
    const int item = form_.RadioGroup3.itemIndex();
    return item >= 1 && item <= 5 ? static_cast<ImpedanceStructure>(item) : ImpedanceStructure::Microstrip;
}

// `RadioGroup3Click`, page 7 branch.
void ConductorImpedancePage::StructureChanged() {
    const ImpedanceStructure chosen = structure();
    const StructureSetup& setup = kSetups[static_cast<size_t>(chosen)];

    Label101.setCaption(setup.heightCaption);
    Edit68.setHint(setup.heightHint);
    const bool second = setup.secondCaption != nullptr;
    if (second) {
        Label104.setCaption(setup.secondCaption);
        Edit74.setHint(setup.secondHint);
    }
    form::SetVisible({&Label104, &Edit74, &Edit75}, second);
    form::SetVisible({&Label288, &Edit226}, setup.frequency);
    form::SetVisible({&Label54, &Edit73, &Label114, &Edit76, &Label115, &Edit77}, setup.lineConstants);

    const Indications shown = setup.indications;
    const bool restrictions = shown == Indications::Restrictions;
    const bool coplanar = shown == Indications::CoplanarRestrictions;
    form::SetVisible({&Label289, &Label290, &Label281, &Label282, &Label283}, shown == Indications::EffectiveEr);
    form::SetVisible({&Label57, &Label85, &Label86, &Label107, &Label108}, restrictions || coplanar);
    form::SetVisible({&Label246, &Label111, &Label112, &Label260, &Label261}, restrictions);
    form::SetVisible({&Label116}, shown == Indications::Mode);
    form::SetVisible({&Label188, &Label191}, false);

    Image8.setVisible(chosen == ImpedanceStructure::Microstrip);
    Image16.setVisible(chosen == ImpedanceStructure::MicrostripEmbed);
    Image22.setVisible(chosen == ImpedanceStructure::Stripline);
    Image9.setVisible(chosen == ImpedanceStructure::StriplineAsym);
    Image47.setVisible(chosen == ImpedanceStructure::DualStripline);
    Image19.setVisible(chosen == ImpedanceStructure::CoplanarWave);
    SpeedButton1.setVisible(coplanar);

    // Only the surface microstrip is plated; the coplanar waveguide is drawn for fixed copper.
    app::TForm1& f = form_;
    form::SetEnabled({&f.RadioGroup4, &f.GroupBox31, &f.Edit136, &f.Edit137}, !coplanar);
    form::SetEnabled({&f.RadioGroup1, &f.GroupBox32, &f.Edit138, &f.Edit139}, chosen == ImpedanceStructure::Microstrip);
    if (coplanar) {
        // Each selection runs its own handler, which stores it and solves.
        f.RadioGroup4.setItemIndex(1);  // "0.5oz"
        f.RadioGroup1.setItemIndex(2);  // "1oz"
    }
}

void ConductorImpedancePage::SpeedButton1Click() {
    form_.ShowMessage("Conductor thickness is disabled for this calculator due to formula restrictions.");
}

void ConductorImpedancePage::WriteReset(form::Edit& field, const char* pointText) {
    form_.WriteReset(field, pointText);
}

// H2 of the asymmetric and dual striplines. No re-run: the pass goes on with the reset value the
// field now shows.
double ConductorImpedancePage::ReadSecondHeight() {
    const double height2 = form_.Read(Edit74);
    if (height2 > 0) return height2;
    form_.ShowMessage(kHeightMessage);
    ResetDimension(Edit74);
    return form_.metric() ? kMmPerMil : 1;
}

void ConductorImpedancePage::ResetDimension(form::Edit& field) {
    WriteReset(field, form_.metric() ? "0.0254" : "1");
}

void ConductorImpedancePage::SolveConductorImpedance() {
    const app::CopperLayers copper = form_.CopperThickness();

    const double er = form_.Read(form_.Edit7);
    if (er <= 1) {
        form_.ShowMessage("Minimum Er value can't be less than or equal to 1");
        WriteReset(form_.Edit7, "1.01");
        form_.Button1Click();  // the page shows the results of the re-run
        return;
    }
    const double width = form_.Read(Edit67);
    if (width <= 0) {
        form_.ShowMessage("Conductor width cannot be less less than or equal to zero.");
        ResetDimension(Edit67);
        form_.Button1Click();
        return;
    }
    const double height = form_.Read(Edit68);
    if (height <= 0) {
        form_.ShowMessage(kHeightMessage);
        ResetDimension(Edit68);
        form_.Button1Click();
        return;
    }

    switch (structure()) {
        case ImpedanceStructure::Microstrip: return SolveMicrostrip(width, height, copper.total(), er);
        case ImpedanceStructure::MicrostripEmbed: return SolveMicrostripEmbed(width, height, copper.base, er);
        case ImpedanceStructure::Stripline: return SolveStripline(width, height, copper.base, er);
        case ImpedanceStructure::StriplineAsym: return SolveStriplineAsym(width, height, copper.base, er);
        case ImpedanceStructure::DualStripline: return SolveDualStripline(width, height, copper.base, er);
        case ImpedanceStructure::CoplanarWave: return SolveCoplanarWave(width, height, copper.total(), er);
    }
}

void ConductorImpedancePage::WriteLineConstants(double zo, double tpdPsPerInch) {
    const bool metric = form_.metric();
    const LineConstants line = PerLength(zo, tpdPsPerInch, metric);
    WritePositiveResult(Edit77, metric ? "%.4f ps/cm" : "%.4f ps/in", line.tpd);
    WritePositiveResult(Edit76, metric ? "%.4f pF/cm" : "%.4f pF/in", line.co);
    WritePositiveResult(Edit73, metric ? "%.4f nH/cm" : "%.4f nH/in", line.lo);
}

void ConductorImpedancePage::SolveMicrostrip(double width, double height, double thickness, double er) {
    form_.ShowTotalCopperThickness(thickness);
    const double toMm = form_.metric() ? 1.0 : kMmPerMil;
    const double frequencyGHz = form_.Read(Edit226) * 0.001;

    const MicrostripResult line = Microstrip(width * toMm, height * toMm, thickness * toMm, er, frequencyGHz);
    form::WriteResult(Label290, "%.4f", line.erEffective);
    WritePositiveResult(Edit70, "%.4f Ohms", line.zo);
    WriteLineConstants(line.zo, MicrostripDelayPsPerInch(line.erEffective));
}

void ConductorImpedancePage::SolveMicrostripEmbed(double width, double height1, double thickness, double er) {
    const bool metric = form_.metric();
    form_.ShowTotalCopperThickness(thickness);
    const double toInches = metric ? kInchesPerMm : kInchesPerMil;
    const double height2 = ReadSecondHeight();
    const double w = width * toInches;
    const double h1 = height1 * toInches;
    const double h2 = height2 * toInches;
    const double t = thickness * toInches;
    if (t + h2 >= h1)
        form_.ShowMessage("Conductor Height2 can't be greater than or equal to Conductor Height1 + Copper Weight");

    const EmbeddedMicrostripResult line = EmbeddedMicrostrip(w, h1, h2, t, er);
    WritePositiveResult(Edit70, "%.4f Ohms", line.zo);
    WriteLineConstants(line.zo, EmbeddedMicrostripDelayPsPerInch(line.erEffective));

    Label85.setCaption(metric ? "0.127mm < (W) < 0.381mm" : "5mils < (W) < 15mils");
    Label86.setCaption(metric ? "0.127mm < (H1) < 0.381mm" : "5mils < (H1) < 15mils");
    Label246.setCaption("40< Ohms < 90");
    const double shown = metric ? kMmPerInch : kMilsPerInch;  // inches back to mm or mils
    const LengthLimits limits = metric ? kMmLimits : kMilsLimits;
    Label107.setCaption("(W) = ");
    Label111.setCaption("(H) = ");
    WriteLengthRow(Label107, Label108, w * shown, limits.low, limits.high, form_.decimalStyle());
    WriteLengthRow(Label111, Label112, h1 * shown, limits.low, limits.high, form_.decimalStyle());
    WriteImpedanceRow(Label260, Label261, line.zo, 40, 90);
}

void ConductorImpedancePage::SolveStripline(double width, double height, double thickness, double er) {
    const bool metric = form_.metric();
    form_.ShowTotalCopperThickness(thickness);
    const double zo = Stripline(width, height, thickness, er);
    WritePositiveResult(Edit70, "%.3f Ohms", zo);
    WriteLineConstants(zo, StriplineDelayPsPerInch(er));

    Label85.setCaption(metric ? "0.127mm < (W) < 0.381mm" : "5mils < (W) < 15mils");
    Label86.setCaption(metric ? "0.127mm < (2H) < 0.381mm" : "5mils < (2H) < 15mils");
    Label246.setCaption("40< Ohms < 90");
    // The text names 2H; the row has always tested H itself.
    const LengthLimits limits = metric ? kMmLimits : kMilsLimits;
    Label107.setCaption("(W) = ");
    Label111.setCaption("(H) = ");
    WriteLengthRow(Label107, Label108, width, limits.low, limits.high, form_.decimalStyle());
    WriteLengthRow(Label111, Label112, height, limits.low, limits.high, form_.decimalStyle());
    WriteImpedanceRow(Label260, Label261, zo, 40, 90);
}

void ConductorImpedancePage::SolveStriplineAsym(double width, double height1, double thickness, double er) {
    const bool metric = form_.metric();
    const double toMils = metric ? kMilsPerMm : 1.0;
    const double t = thickness * toMils;
    // The thickness is shown back from mils.
    form_.ShowTotalCopperThickness(metric ? t * kMmPerInch * kInchesPerMil : t);
    const double height2 = ReadSecondHeight();
    const double w = width * toMils;
    const double h1 = height1 * toMils;
    const double h2 = height2 * toMils;

    const bool centred = h1 == h2;
    Label188.setVisible(centred);
    Label191.setVisible(centred);

    const OffsetStriplineResult line = OffsetStripline(w, h1, h2, t, er);
    Label116.setCaption(line.model == OffsetStriplineModel::Narrow ? "Narrow calculation mode"
                                                                   : "Wide calculation mode");
    WritePositiveResult(Edit70, "%.3f Ohms", line.zo);
    WriteLineConstants(line.zo, StriplineDelayPsPerInch(er));
}

void ConductorImpedancePage::SolveDualStripline(double width, double height, double thickness, double er) {
    const bool metric = form_.metric();
    const double toMils = metric ? kMilsPerMm : 1.0;
    const double t = thickness * toMils;
    form_.ShowTotalCopperThickness(metric ? t * kMmPerInch * kInchesPerMil : t);
    double spacing = form_.Read(Edit74);
    if (spacing <= 0) {
        form_.ShowMessage("Conductor spacing cannot be less less than or equal to zero.");
        ResetDimension(Edit74);
        spacing = metric ? kMmPerMil : 1;
    }
    const double zo = DualStripline(width * toMils, height * toMils, spacing * toMils, t, er);
    WritePositiveResult(Edit70, "%.3f Ohms", zo);
    WriteLineConstants(zo, StriplineDelayPsPerInch(er));
}

void ConductorImpedancePage::SolveCoplanarWave(double width, double height, double thickness, double er) {
    const bool metric = form_.metric();
    Label107.setCaption("W/H = ");
    form_.ShowTotalCopperThickness(thickness);  // shown only: the formula has no thickness
    double gap = form_.Read(Edit74);
    if (gap <= 0) {
        form_.ShowMessage("Conductor gap cannot be less less than or equal to zero.");
        ResetDimension(Edit74);
        gap = metric ? kMmPerMil : 1;
    }
    const CoplanarResult line = GroundedCoplanarWaveguide(width, height, gap, er);
    WritePositiveResult(Edit70, "%.4f Ohms", line.zo);

    Label85.setCaption("0.1 < W/H < 2.0");
    Label86.setCaption(metric ? "T = 53um" : "T = 2.10mils");
    Label246.setCaption("0.25 < T/H");
    const double ratio = width / height;
    const bool inside = 0.1 < ratio && ratio < 2.0;
    form::WriteResult(Label108, "%.3f", ratio);
    for (form::Label* row : {&Label107, &Label108}) row->setFontColor(inside ? form::Color::Black : form::Color::Red);
}

}  // namespace calc

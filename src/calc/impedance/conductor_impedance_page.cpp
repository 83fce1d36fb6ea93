/*
 * Computes a single conductor's characteristic impedance for the six cross-sections of the
 * structure list and, for all but the coplanar waveguide, its delay, capacitance and inductance
 * per length. The kSetups table, looked up through SetupOf by the list's item index, drives
 * StructureChanged, which sets captions, hints and pictures, chooses which result and restriction
 * rows show, and enables the copper lists. SolveConductorImpedance reads Er, width and height,
 * then dispatches on structure() to one Show method. Each Show method reads any third dimension,
 * calls its solver and writes the results.
 */
#include "calc/impedance/conductor_impedance_page.hpp"

#include <initializer_list>

#include "app/main_window.hpp"
#include "calc/impedance/single_ended_structures.hpp"
#include "calc/impedance/value_rows.hpp"
#include "calc/er_input.hpp"
#include "calc/page_fields.hpp"
#include "calc/units.hpp"
#include "form/format.hpp"
#include "form/result_writer.hpp"

namespace calc {

namespace {

// Shared by the height check in SolveConductorImpedance and by the H2 reads of the embedded
// microstrip and the off-centre stripline.
const char* const kHeightMessage = "Conductor height cannot be less less than or equal to zero.";

// Which group of indications a structure shows.
enum class Indications { EffectiveEr, Restrictions, Mode, None, CoplanarRestrictions };

// One row of kSetups per structure. The picture is a pointer to member, so the table stays
// constexpr with no page instance; StructureChanged reaches each image through this->*picture.
struct StructureSetup {
    ImpedanceStructure structure;
    const char* heightCaption;
    const char* secondCaption;  // nullptr hides the third dimension
    const char* heightHint;
    const char* secondHint;
    // frequency shows the frequency row, and lineConstants shows the Lo, Co and Tpd rows.
    bool frequency;
    bool lineConstants;
    Indications indications;
    form::Image ConductorImpedancePage::*picture;
};

constexpr const char* kAbovePlane = "Enter the conductor's distance above its reference plane.";
constexpr const char* kBelowPlane = "Enter the conductor's distance below its reference plane.";
constexpr const char* kAboveOrBelow = "Enter the conductor's distance above and/or below its reference plane.";
constexpr const char* kConductorDistance = "Enter the conductor to conductor distance.";

using S = ImpedanceStructure;
using P = ConductorImpedancePage;

// In the order of the structure list.
constexpr StructureSetup kSetups[] = {
    // clang-format off
    // structure         height caption           third dimension caption   height hint                                    third dimension hint freq   Lo/Co/Tpd indications                        picture
    {S::Microstrip,      "Conductor Height (H)",  nullptr,                  kAbovePlane,                                   "",                 true,  true,  Indications::EffectiveEr,          &P::microstripPicture},
    {S::MicrostripEmbed, "Conductor Height (H1)", "Conductor Height (H2)",  "Enter the total thickness of the substrate.", kAbovePlane,        false, true,  Indications::Restrictions,         &P::embeddedMicrostripPicture},
    {S::Stripline,       "Conductor Height (H)",  nullptr,                  kAboveOrBelow,                                 "",                 false, true,  Indications::Restrictions,         &P::striplinePicture},
    {S::StriplineAsym,   "Conductor Height (H1)", "Conductor Height (H2)",  kBelowPlane,                                   kAbovePlane,        false, true,  Indications::Mode,                 &P::asymmetricStriplinePicture},
    {S::DualStripline,   "Conductor Height (H)",  "Conductor Spacing (C)",  kAboveOrBelow,                                 kConductorDistance, false, true,  Indications::None,                 &P::dualStriplinePicture},
    {S::CoplanarWave,    "Conductor Height (H)",  "Conductor Gap (G)",      kBelowPlane,                                   kConductorDistance, false, false, Indications::CoplanarRestrictions, &P::coplanarWaveguidePicture},
    // clang-format on
};

// The set-up of the structure list's item; the first structure's while no item is chosen.
const StructureSetup& SetupOf(int item) {
    // Matches the enum's value against the item index, so the order of ImpedanceStructure must
    // follow the structure list's items in Declarations. Any index with no matching row, such as
    // -1, falls back to the microstrip row.
    for (const StructureSetup& setup : kSetups)
        if (static_cast<int>(setup.structure) == item) return setup;
    return kSetups[0];
}

}  // namespace

// What the page tells page activation, the unit switch and the designer.
app::PageDeclarations ConductorImpedancePage::Declarations() {
    // The designer's height2, spacing and gap inputs all map to the one thirdDimension field,
    // which serves as H2, C or G depending on the structure. The plating list follows the
    // structure, and total copper is not reset on activation.
    return {
        .structureList = {" Passive Circuits ",
                          {"Microstrip", "Microstrip Embed", "Stripline", "Stripline Asym", "Dual Stripline",
                           "Coplanar Wave"},
                          0,
                          true},
        .activation = {.enables = {.material = true,
                                   .er = true,
                                   .baseCopper = true,
                                   .plating = app::PlatingList::FollowsStructure,
                                   .structureList = true,
                                   .manualCopper = true},
                       .resets = {.totalCopper = false}},
        .units = {.convertedFields = {{&width, 150}, {&height, 160}, {&thirdDimension, 170}},
                  .unitTexts = {{&widthUnit, "mils", "mm"},
                                {&heightUnit, "mils", "mm"},
                                {&thirdDimensionUnit, "mils", "mm"}}},
        .designer = {.structures = {"microstrip", "embedded-microstrip", "stripline", "offset-stripline",
                                    "dual-stripline", "coplanar-waveguide"},
                     .inputs = {{"width", &width},
                                {"height", &height},
                                {"height2", &thirdDimension},
                                {"spacing", &thirdDimension},
                                {"gap", &thirdDimension},
                                {"frequency", &frequency},
                                {"er", &form_.substrateEr}}},
    };
}

// Defaults are a width of 5, a height of 10 and an H2 of 8 mils, and 500 MHz. The height and
// third-dimension captions set here are overwritten by StructureChanged for the chosen structure.
ConductorImpedancePage::ConductorImpedancePage(app::MainWindow& form)
    : Page(form, app::CalculatorPage::ConductorImpedance) {
    InputRow(widthCaption, "Conductor Width (W)", width, "5", "Enter the total width of the conductor.", widthUnit,
             "mils");
    InputRow(heightCaption, "Conductor Height (H)", height, "10", kAbovePlane, heightUnit, "mils");
    InputRow(thirdDimensionCaption, "Conductor Height (H2)", thirdDimension, "8", kAbovePlane, thirdDimensionUnit,
             "mils");
    InputRow(frequencyCaption, "Frequency (MHz)", frequency, "500", "Enter the frequency in MHz.");

    ResultRow(zoCaption, "Zo", zo, "Impedance of the conductor.");
    ResultRow(inductanceCaption, "Lo", inductance, "Inductance of the conductor.");
    ResultRow(capacitanceCaption, "Co", capacitance, "Capacitance of the conductor.");
    ResultRow(delayCaption, "Tpd", delay, "Propagation delay of the conductor.");
    erEffectiveCaption.setCaption("Er Effective = ");
    erEffective.setFontColor(form::Color::Navy);  // a result, in the results' colour

    restrictionsCaption.setCaption("Formula Restrictions:");
    widthCheckCaption.setCaption("(W) = ");
    heightCheckCaption.setCaption("(H) = ");
    impedanceCheckCaption.setCaption("Ohm = ");
    // The restriction rows start black; only the coplanar waveguide recolours its width row,
    // turning it red when the ratio is out of range.
    for (form::Label* row :
         {&widthCheckCaption, &widthCheck, &heightCheckCaption, &heightCheck, &impedanceCheckCaption, &impedanceCheck})
        row->setFontColor(form::Color::Black);

    // Hidden until ShowOffsetStripline reports a centred conductor; StructureChanged hides them
    // again on every structure change.
    centredAttention.setCaption("Attention!");
    centredAdvice.setCaption("Please use Stripline Calculator if H1 = H2");
    for (form::Label* attention : {&centredAttention, &centredAdvice}) {
        attention->setFontColor(form::Color::Red);
        attention->setVisible(false);
    }

    noteCaption.setCaption("Note:");
    noteFirstLine.setCaption("This calculator uses a complex formula, not the simplified");
    noteSecondLine.setCaption("formula. Results track the Sonnet 3D solver.");

    microstripPicture.setPicture("microstrip");
    embeddedMicrostripPicture.setPicture("microstrip_embed");
    striplinePicture.setPicture("stripline");
    asymmetricStriplinePicture.setPicture("stripline_asym");
    dualStriplinePicture.setPicture("dual_stripline");
    coplanarWaveguidePicture.setPicture("coplanar_wave");

    // Only visible while the coplanar waveguide is chosen, the one structure whose copper lists
    // are disabled.
    thicknessHelpButton.setCaption("?");
    thicknessHelpButton.setVisible(false);
    thicknessHelpButton.onClick = [this] { ExplainFixedThickness(); };

    // Pressing Enter in any of the four inputs starts a solve.
    for (form::Edit* field : {&width, &height, &thirdDimension, &frequency}) form.SolveOnEnter(*field);
}

// Derived from the list index through SetupOf, so an unmatched index solves as microstrip, in step
// with the captions StructureChanged shows.
ImpedanceStructure ConductorImpedancePage::structure() const {
    return SetupOf(form_.structureList.itemIndex()).structure;
}

// `StructureClicked`, page 7 branch.
void ConductorImpedancePage::StructureChanged() {
    const StructureSetup& setup = SetupOf(form_.structureList.itemIndex());
    const ImpedanceStructure chosen = setup.structure;

    heightCaption.setCaption(setup.heightCaption);
    height.setHint(setup.heightHint);
    // The caption and hint are rewritten only when the structure has a third dimension; otherwise
    // the rows are just hidden and keep their previous text.
    const bool second = setup.secondCaption != nullptr;
    if (second) {
        thirdDimensionCaption.setCaption(setup.secondCaption);
        thirdDimension.setHint(setup.secondHint);
    }
    form::SetVisible({&thirdDimensionCaption, &thirdDimension, &thirdDimensionUnit}, second);
    form::SetVisible({&frequencyCaption, &frequency}, setup.frequency);
    form::SetVisible({&inductanceCaption, &inductance, &capacitanceCaption, &capacitance, &delayCaption, &delay},
                     setup.lineConstants);

    // EffectiveEr shows Er effective and the note. Restrictions shows every limit and check row.
    // CoplanarRestrictions shows only the heading, the width and height limit labels and the width
    // check row; the impedance limit and the height and impedance check rows need Restrictions.
    const Indications shown = setup.indications;
    const bool restrictions = shown == Indications::Restrictions;
    const bool coplanar = shown == Indications::CoplanarRestrictions;
    form::SetVisible({&erEffectiveCaption, &erEffective, &noteCaption, &noteFirstLine, &noteSecondLine},
                     shown == Indications::EffectiveEr);
    form::SetVisible({&restrictionsCaption, &widthLimits, &heightLimits, &widthCheckCaption, &widthCheck},
                     restrictions || coplanar);
    form::SetVisible({&impedanceLimits, &heightCheckCaption, &heightCheck, &impedanceCheckCaption, &impedanceCheck},
                     restrictions);
    form::SetVisible({&calculationMode}, shown == Indications::Mode);
    form::SetVisible({&centredAttention, &centredAdvice}, false);

    // Every structure appears once in kSetups, so exactly one picture stays visible.
    for (const StructureSetup& each : kSetups) (this->*each.picture).setVisible(each.structure == chosen);
    thicknessHelpButton.setVisible(coplanar);

    // Only the surface microstrip is plated; the coplanar waveguide is drawn for fixed copper.
    app::MainWindow& f = form_;
    // Base copper is disabled only for the coplanar waveguide, and plating is enabled only for the
    // surface microstrip.
    form::SetEnabled({&f.baseCopperList, &f.manualBaseCopperBox, &f.manualBaseCopper, &f.manualBaseCopperUnit},
                     !coplanar);
    form::SetEnabled({&f.platingList, &f.manualPlatingBox, &f.manualPlating, &f.manualPlatingUnit},
                     chosen == ImpedanceStructure::Microstrip);
    if (coplanar) {
        // Each selection runs its own handler, which stores it and solves.
        f.baseCopperList.setItemIndex(1);  // "0.5oz"
        f.platingList.setItemIndex(2);     // "1oz"
    }
}

void ConductorImpedancePage::ExplainFixedThickness() {
    form_.ShowMessage("Conductor thickness is disabled for this calculator due to formula restrictions.");
}

// Forwards to the main window's reset writer for one of this page's fields.
void ConductorImpedancePage::WriteReset(form::Edit& field, const char* pointText) {
    form_.WriteReset(field, pointText);
}

// The third dimension of the structures that have one. No re-run: the pass goes on with the reset
// value the field now shows.
double ConductorImpedancePage::ReadThirdDimension(const char* notPositiveMessage) {
    // A non-positive value shows the caller's message and resets the field. The method returns
    // kMmPerMil in metric or 1 otherwise, and, unlike the width and height checks, it starts no
    // new solve cycle.
    const double value = form_.Read(thirdDimension);
    if (value > 0) return value;
    form_.ShowMessage(notPositiveMessage);
    ResetDimension(thirdDimension);
    return form_.metric() ? kMmPerMil : 1;
}

void ConductorImpedancePage::ResetDimension(form::Edit& field) { WriteReset(field, form_.metric() ? "0.0254" : "1"); }

void ConductorImpedancePage::SolveConductorImpedance() {
    // Read before Er; the microstrip and the coplanar waveguide take the total copper, and the
    // other structures only the base copper.
    const app::CopperLayers copper = form_.CopperThickness();

    const ErReading board = ReadBoardEr(form_, kImpedanceEr, AfterErReset::SolveAgain);
    if (board.reset) return;  // the page shows the results of the re-run
    const double er = board.value;
    const double typedWidth = form_.Read(width);
    // A non-positive width shows a message, resets the field, runs a fresh solve cycle and
    // returns, so this pass writes nothing. Width is checked before height, so one pass shows at
    // most one of the two messages.
    if (typedWidth <= 0) {
        form_.ShowMessage("Conductor width cannot be less less than or equal to zero.");
        ResetDimension(width);
        form_.RunSolveCycle();
        return;
    }
    const double typedHeight = form_.Read(height);
    if (typedHeight <= 0) {
        form_.ShowMessage(kHeightMessage);
        ResetDimension(height);
        form_.RunSolveCycle();
        return;
    }

    // Each enumerator has a case, and each Show method receives the width and height as typed, in
    // the page's unit.
    switch (structure()) {
        case ImpedanceStructure::Microstrip: return ShowMicrostrip(typedWidth, typedHeight, copper.total(), er);
        case ImpedanceStructure::MicrostripEmbed:
            return ShowEmbeddedMicrostrip(typedWidth, typedHeight, copper.base, er);
        case ImpedanceStructure::Stripline: return ShowStripline(typedWidth, typedHeight, copper.base, er);
        case ImpedanceStructure::StriplineAsym: return ShowOffsetStripline(typedWidth, typedHeight, copper.base, er);
        case ImpedanceStructure::DualStripline: return ShowDualStripline(typedWidth, typedHeight, copper.base, er);
        case ImpedanceStructure::CoplanarWave:
            return ShowCoplanarWaveguide(typedWidth, typedHeight, copper.total(), er);
    }
}

// The per-length units follow the unit mode: ps, pF and nH per cm in metric, per inch otherwise.
void ConductorImpedancePage::WriteLineConstants(const LineConstants& line) {
    const bool metric = form_.metric();
    WritePositiveResult(delay, metric ? "%.4f ps/cm" : "%.4f ps/in", line.tpd);
    WritePositiveResult(capacitance, metric ? "%.4f pF/cm" : "%.4f pF/in", line.co);
    WritePositiveResult(inductance, metric ? "%.4f nH/cm" : "%.4f nH/in", line.lo);
}

// The width, height and impedance rows of the embedded microstrip and the stripline.
void ConductorImpedancePage::WriteRangeRows(const RangeCheck& widthRange, const RangeCheck& heightRange,
                                            const RangeCheck& impedanceRange) {
    // Both captions are restored because ShowCoplanarWaveguide changes the width caption to "W/H =
    // ".
    widthCheckCaption.setCaption("(W) = ");
    heightCheckCaption.setCaption("(H) = ");
    WriteLengthRow(widthCheckCaption, widthCheck, widthRange, form_.decimalStyle());
    WriteLengthRow(heightCheckCaption, heightCheck, heightRange, form_.decimalStyle());
    WriteImpedanceRow(impedanceCheckCaption, impedanceCheck, impedanceRange);
}

// The frequency field is read here, straight from the field, and passed with the metric flag to
// the solver; Er effective comes from the same solution.
void ConductorImpedancePage::ShowMicrostrip(double typedWidth, double typedHeight, double thickness, double er) {
    form_.ShowTotalCopperThickness(thickness);
    const MicrostripSolution line =
        SolveMicrostrip(typedWidth, typedHeight, thickness, er, form_.Read(frequency), form_.metric());
    form::WriteResult(erEffective, "%.4f", line.erEffective);
    WritePositiveResult(zo, "%.4f Ohms", line.zo);
    WriteLineConstants(line.perLength);
}

void ConductorImpedancePage::ShowEmbeddedMicrostrip(double typedWidth, double height1, double thickness, double er) {
    const bool metric = form_.metric();
    form_.ShowTotalCopperThickness(thickness);
    // H2 is read only after the thickness is shown. When the solver reports the conductor as not
    // buried, a message appears but the results are still written.
    const double height2 = ReadThirdDimension(kHeightMessage);
    const EmbeddedMicrostripSolution line =
        SolveEmbeddedMicrostrip(typedWidth, height1, height2, thickness, er, metric);
    if (!line.buried)
        form_.ShowMessage("Conductor Height2 can't be greater than or equal to Conductor Height1 + Copper Weight");

    WritePositiveResult(zo, "%.4f Ohms", line.zo);
    WriteLineConstants(line.perLength);

    // The limit texts follow the unit mode, and the solver's range checks fill the rows below
    // them.
    widthLimits.setCaption(metric ? "0.127mm < (W) < 0.381mm" : "5mils < (W) < 15mils");
    heightLimits.setCaption(metric ? "0.127mm < (H1) < 0.381mm" : "5mils < (H1) < 15mils");
    impedanceLimits.setCaption("40< Ohms < 90");
    WriteRangeRows(line.width, line.height, line.impedance);
}

void ConductorImpedancePage::ShowStripline(double typedWidth, double typedHeight, double thickness, double er) {
    const bool metric = form_.metric();
    form_.ShowTotalCopperThickness(thickness);
    const StriplineSolution line = SolveStripline(typedWidth, typedHeight, thickness, er, metric);
    WritePositiveResult(zo, "%.3f Ohms", line.zo);
    WriteLineConstants(line.perLength);

    widthLimits.setCaption(metric ? "0.127mm < (W) < 0.381mm" : "5mils < (W) < 15mils");
    // For the stripline, the height limit applies to 2H rather than to H.
    heightLimits.setCaption(metric ? "0.127mm < (2H) < 0.381mm" : "5mils < (2H) < 15mils");
    impedanceLimits.setCaption("40< Ohms < 90");
    WriteRangeRows(line.width, line.height, line.impedance);
}

void ConductorImpedancePage::ShowOffsetStripline(double typedWidth, double height1, double thickness, double er) {
    const bool metric = form_.metric();
    // The thickness shown passes through ThicknessThroughMils, while the solver receives the
    // thickness unchanged; the dual stripline does the same.
    form_.ShowTotalCopperThickness(ThicknessThroughMils(thickness, metric));
    const double height2 = ReadThirdDimension(kHeightMessage);
    const OffsetStriplineSolution line = SolveOffsetStripline(typedWidth, height1, height2, thickness, er, metric);

    // The attention labels follow the solver's centred flag, and the mode caption names the model
    // it chose, Narrow or Wide.
    centredAttention.setVisible(line.centred);
    centredAdvice.setVisible(line.centred);
    calculationMode.setCaption(line.model == OffsetStriplineModel::Narrow ? "Narrow calculation mode"
                                                                          : "Wide calculation mode");
    WritePositiveResult(zo, "%.3f Ohms", line.zo);
    WriteLineConstants(line.perLength);
}

void ConductorImpedancePage::ShowDualStripline(double typedWidth, double typedHeight, double thickness, double er) {
    const bool metric = form_.metric();
    form_.ShowTotalCopperThickness(ThicknessThroughMils(thickness, metric));
    // The conductor spacing C is read from the shared third-dimension field.
    const double spacing = ReadThirdDimension("Conductor spacing cannot be less less than or equal to zero.");
    const DualStriplineSolution line = SolveDualStripline(typedWidth, typedHeight, spacing, thickness, er, metric);
    WritePositiveResult(zo, "%.3f Ohms", line.zo);
    WriteLineConstants(line.perLength);
}

void ConductorImpedancePage::ShowCoplanarWaveguide(double typedWidth, double typedHeight, double thickness, double er) {
    const bool metric = form_.metric();
    // WriteRangeRows puts the "(W) = " caption back for the other structures.
    widthCheckCaption.setCaption("W/H = ");
    form_.ShowTotalCopperThickness(thickness);  // shown only: the formula has no thickness
    const double gap = ReadThirdDimension("Conductor gap cannot be less less than or equal to zero.");
    // The solver takes no thickness or unit flag: only the width, height, gap and Er.
    const CoplanarWaveguideSolution line = SolveCoplanarWaveguide(typedWidth, typedHeight, gap, er);
    WritePositiveResult(zo, "%.4f Ohms", line.zo);

    widthLimits.setCaption("0.1 < W/H < 2.0");
    heightLimits.setCaption(metric ? "T = 53um" : "T = 2.10mils");
    impedanceLimits.setCaption("0.25 < T/H");
    form::WriteResult(widthCheck, "%.3f", line.widthOverHeight);
    // Both the caption and the value turn red when the solver reports the W/H ratio outside its
    // range, and black otherwise.
    for (form::Label* row : {&widthCheckCaption, &widthCheck})
        row->setFontColor(line.ratioInside ? form::Color::Black : form::Color::Red);
}

}  // namespace calc

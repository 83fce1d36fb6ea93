/*
 * Runs the differential pair page: it lays out the fields for the chosen structure, reads the
 * typed lengths and board Er, solves through SolvePair, and writes Zo, Zdiff, a tolerance band and
 * the W and S ratio checks. The kSetUps table drives each per-structure difference in captions,
 * hints, the second height field and the visible picture, in the structure list's order. A solve
 * reads Er, then the lengths, may correct a broadside height and restart the solve cycle, and only
 * then writes results. Moving the tolerance slider re-runs the cycle so that the band and lamp
 * follow.
 */
#include "calc/impedance/differential_pairs_page.hpp"

#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "app/main_window.hpp"
#include "calc/er_input.hpp"
#include "calc/impedance/value_rows.hpp"
#include "calc/page_fields.hpp"
#include "calc/units.hpp"
#include "form/format.hpp"
#include "form/result_writer.hpp"

namespace calc {

namespace {

using form::Color;

// Indexed by the tolerance slider's position, 0 to 9; entry n reads 2.5·(n+1) %, the same step
// ToleranceBandAround uses.
constexpr std::array<const char*, 10> kTolerancePercent = {"2.5%", "5%",    "7.5%", "10%",   "12.5%",
                                                           "15%",  "17.5%", "20%",  "22.5%", "25%"};

// Per-structure set-up of the fields.
struct StructureSetUp {
    DiffPairStructure structure;
    const char* heightCaption;
    bool secondHeight;  // shown and read
    const char* heightHint;
    // Empty for structures without H2, because ShowFieldsFor sets the H2 hint only when
    // secondHeight is true.
    const char* secondHeightHint;
    // Member pointer to the page's image for this structure, so ShowFieldsFor can show one picture
    // and hide the rest in a single loop over the table.
    form::Image DifferentialPairsPage::*picture;
};

constexpr const char* kAbovePlane = "Enter the conductor's distance above its reference plane.";
constexpr const char* kBetweenPlanes = "Enter the distance between the two reference planes.";
constexpr const char* kSubstrate = "Enter the total thickness of the substrate.";
constexpr const char* kBelowPlane = "Enter the conductor's distance below its reference plane.";

using D = DiffPairStructure;
using P = DifferentialPairsPage;

// In the order of the structure list.
constexpr StructureSetUp kSetUps[] = {
    // clang-format off
    // structure         caption of height        H2     hint of height  hint of H2    picture
    {D::EdgeCpldExt,     "Conductor Height (H)",  false, kAbovePlane,    "",           &P::edgeExternalPicture},
    {D::EdgeCpldIntSym,  "Conductor Height (H)",  false, kBetweenPlanes, "",           &P::edgeInternalSymmetricPicture},
    {D::EdgeCpldIntAsym, "Conductor Height (H1)", true,  kAbovePlane,    kBelowPlane,  &P::edgeInternalAsymmetricPicture},
    {D::EdgeCpldEmbed,   "Conductor Height (H1)", true,  kAbovePlane,    kSubstrate,   &P::edgeEmbeddedPicture},
    {D::BroadCpldShld,   "Conductor Height (H)",  false, kBetweenPlanes, "",           &P::broadsideShieldedPicture},
    {D::BroadCpldNShld,  "Conductor Height (H)",  false, kSubstrate,     "",           &P::broadsideUnshieldedPicture},
    // clang-format on
};

// The set-up of the structure list's item; the first structure's while no item is chosen.
const StructureSetUp& SetUpOf(int item) {
    // Entries are matched by enumerator value rather than by array position; an index of −1 or
    // past the six falls back to the first entry.
    for (const StructureSetUp& setUp : kSetUps)
        if (static_cast<int>(setUp.structure) == item) return setUp;
    return kSetUps[0];
}

// The ratio rows sit under the inputs: one field row lower while the H2 field is shown.
constexpr int kRatioRowTop = 256;
// Example: with H2 shown the W/H row sits at 256 + 24 = 280 and the S/H row at 296; otherwise they
// sit at 256 and 272.
constexpr int kRatioRowSpacing = 16;
constexpr int kFieldRowHeight = 24;

}  // namespace

// What the page tells page activation, the unit switch and the designer.
app::PageDeclarations DifferentialPairsPage::Declarations() {
    // Each structure's list text, designer name and kSetUps entry share one position, which is
    // also its DiffPairStructure value. Adding or moving a structure means changing all of them
    // together.
    return {
        .structureList = {" Differential Layer ",
                          {"Edge Cpld Ext", "Edge Cpld Int Sym", "Edge Cpld Int Asym", "Edge Cpld Embed",
                           "Broad Cpld Shld", "Broad Cpld NShld"},
                          0,
                          true},
        .activation = {.enables = {.material = true,
                                   .materialCaption = true,
                                   .er = true,
                                   .baseCopper = true,
                                   .plating = app::PlatingList::Enabled,
                                   .structureList = true,
                                   .manualCopper = true},
                       .resets = {.totalCopper = false, .viaThermal = false}},
        .units = {.convertedFields = {{&width, 100}, {&spacing, 110}, {&height, 120}, {&secondHeight, 130}},
                  .unitTexts = {{&widthUnit, "mils", "mm"},
                                {&spacingUnit, "mils", "mm"},
                                {&heightUnit, "mils", "mm"},
                                {&secondHeightUnit, "mils", "mm"}}},
        .designer = {.structures = {"edge-coupled-microstrip", "edge-coupled-stripline",
                                    "edge-coupled-offset-stripline", "edge-coupled-embedded-microstrip",
                                    "broadside-coupled-shielded", "broadside-coupled-unshielded"},
                     .inputs = {{"width", &width},
                                {"spacing", &spacing},
                                {"height", &height},
                                {"height2", &secondHeight},
                                {"er", &form_.substrateEr}}},
    };
}

DifferentialPairsPage::DifferentialPairsPage(app::MainWindow& form)
    : Page(form, app::CalculatorPage::DifferentialPairs) {
    InputRow(widthCaption, "Conductor Width (W)", width, "10", "Enter the total width of the conductor.", widthUnit,
             "mils");
    InputRow(spacingCaption, "Conductor Spacing (S)", spacing, "5", "Enter the distance between the conductors.",
             spacingUnit, "mils");
    InputRow(heightCaption, "Conductor Height (H)", height, "15", kAbovePlane, heightUnit, "mils");
    // H2 is set up here although ShowFieldsFor hides it at start; its visibility is decided there
    // per structure.
    InputRow(secondHeightCaption, "Conductor Height (H2)", secondHeight, "5", kBelowPlane, secondHeightUnit, "mils");
    InputRow(targetZdiffCaption, "Target Zdiff", targetZdiff, "100", "Enter the target differential impedance.",
             targetZdiffUnit, "Ohms");
    toleranceCaption.setCaption("+/- Tolerance =");
    // Index 3 must agree with the slider's starting position; otherwise the shown percentage and
    // the band actually used differ until the slider moves.
    tolerance.setCaption(kTolerancePercent[3]);
    toleranceSlider.setHint("Slide to desired tolerance.");

    ResultRow(zoCaption, "Zo", zo, "Impedance of a single conductor in the differential pair.");
    ResultRow(zdiffCaption, "Zdifferential", zdiff, "Differential impedance of the two conductors.");
    upperZdiff.setReadOnly(true);
    upperZdiff.setFontColor(Color::Navy);
    upperZdiff.setHint("+ Tolerance of Zdiff.");
    lowerZdiff.setReadOnly(true);
    lowerZdiff.setFontColor(Color::Navy);
    lowerZdiff.setHint("- Tolerance of Zdiff.");
    withinToleranceLamp.setHint("Indicates if the Zdifferential value is within tolerance of the target Zdiff.");
    withinToleranceLamp.setFontColor(Color::Lime);

    restrictionsCaption.setCaption("Formula Restrictions:");
    widthRatioLimits.setCaption("0.1 < W/H < 3.0");
    spacingRatioLimits.setCaption("0.1 < S/H < 3.0");
    widthRatioCaption.setCaption("W/H = ");
    spacingRatioCaption.setCaption("S/H = ");
    for (form::Label* row : {&widthRatioCaption, &widthRatio, &spacingRatioCaption, &spacingRatio})
        row->setFontColor(Color::Black);
    centredAttention.setCaption("Attention!");
    centredAdvice.setCaption("Please use Edge Cpld Int Sym Calculator if H1 = H2");
    for (form::Label* attention : {&centredAttention, &centredAdvice}) {
        attention->setFontColor(Color::Red);
        // These labels stay hidden until a solve of the off-centre pair finds H1 equal to H2.
        attention->setVisible(false);
    }

    edgeExternalPicture.setPicture("diffpair_edge_external");
    edgeInternalSymmetricPicture.setPicture("diffpair_edge_internal_symmetric");
    edgeInternalAsymmetricPicture.setPicture("diffpair_edge_internal_asymmetric");
    edgeEmbeddedPicture.setPicture("diffpair_edge_embedded");
    broadsideShieldedPicture.setPicture("diffpair_broadside_shielded");
    broadsideUnshieldedPicture.setPicture("diffpair_broadside_unshielded");

    // Moving the slider re-solves at once, while the edits below solve only when Enter is pressed.
    toleranceSlider.onChange = [this] { ToleranceMoved(); };
    for (form::Edit* field : {&width, &spacing, &height, &secondHeight, &targetZdiff}) form.SolveOnEnter(*field);
    // This matches the structure list's default item 0, so the first paint shows the external
    // pair's captions, rows and picture.
    ShowFieldsFor(DiffPairStructure::EdgeCpldExt);
}

DiffPairStructure DifferentialPairsPage::structure() const {
    return SetUpOf(form_.structureList.itemIndex()).structure;
}

void DifferentialPairsPage::StructureChanged() {
    const DiffPairStructure selected = structure();
    ShowFieldsFor(selected);

    // Only the external pair carries plating; the base copper applies to all six.
    const bool plating = IsPlated(selected);
    form_.platingList.setEnabled(plating);
    form::SetEnabled({&form_.manualPlatingBox, &form_.manualPlating, &form_.manualPlatingUnit}, plating);
    form::SetEnabled({&form_.manualBaseCopperBox, &form_.manualBaseCopper, &form_.manualBaseCopperUnit}, true);

    // The warning belongs to the off-centre pair's last solve. Solves of other structures leave
    // these labels untouched, so they are cleared here on every switch.
    centredAttention.setVisible(false);
    centredAdvice.setVisible(false);
}

void DifferentialPairsPage::ShowFieldsFor(DiffPairStructure selected) {
    const StructureSetUp& setUp = SetUpOf(static_cast<int>(selected));

    heightCaption.setCaption(setUp.heightCaption);
    height.setHint(setUp.heightHint);
    form::SetVisible({&secondHeight, &secondHeightCaption, &secondHeightUnit}, setUp.secondHeight);
    // When H2 is hidden its hint is left as it was.
    if (setUp.secondHeight) secondHeight.setHint(setUp.secondHeightHint);
    const bool singleImpedance = !IsBroadside(selected);
    zo.setVisible(singleImpedance);
    zoCaption.setVisible(singleImpedance);

    const int wTop = kRatioRowTop + (setUp.secondHeight ? kFieldRowHeight : 0);
    widthRatioCaption.setTop(wTop);
    widthRatio.setTop(wTop);
    spacingRatioCaption.setTop(wTop + kRatioRowSpacing);
    spacingRatio.setTop(wTop + kRatioRowSpacing);

    // Exactly one picture is visible: each table entry's image is shown when its structure matches
    // and hidden otherwise.
    for (const StructureSetUp& each : kSetUps) (this->*each.picture).setVisible(each.structure == selected);
}

void DifferentialPairsPage::ToleranceMoved() {
    // The position indexes a ten-entry array, so it must stay within 0 to 9; the solve cycle then
    // rebuilds the band for the new percentage.
    tolerance.setCaption(kTolerancePercent[static_cast<size_t>(toleranceSlider.position())]);
    form_.RunSolveCycle();
}

void DifferentialPairsPage::ShowRatioRow(form::Label& row, double ratio) {
    // A NaN or infinite ratio, as from a zero height, goes red without the restriction test, which
    // would reject it anyway since every comparison with NaN is false.
    if (!std::isfinite(ratio)) {
        row.setFontColor(Color::Red);
        form::WriteResult(row, "%.3f", ratio);
        return;
    }
    const std::string shown = form::Format("%.3f", ratio);
    // The bounds count as inside, so W/H = 0.1 or 3.0 shows in black. Example: S/H of 5/60 shows
    // "0.083 Warning!" in red.
    if (RatioWithinRestriction(ratio)) {
        row.setFontColor(Color::Black);
        row.setCaption(shown);
    } else {
        row.setFontColor(Color::Red);
        row.setCaption(form::Format("%s Warning!", shown.c_str()));
    }
}

void DifferentialPairsPage::SolveDifferentialPairs() {
    // This page has no via result, so the shared via fields are marked N/A on each solve.
    form_.viaThermalResistance.setCaption("N/A");
    form_.viaThermalResistancePerVia.setCaption("N/A");
    const app::CopperLayers copper = form_.CopperThickness();
    const double er = ReadEr();
    const DiffPairStructure selected = structure();
    const std::optional<PairLengths> lengths = ReadLengths(selected, copper);
    // Empty only when the broadside height was corrected and the solve cycle restarted; that inner
    // cycle writes the results, so this pass writes nothing.
    if (!lengths) return;

    const PairSolution pair = SolvePair(selected, *lengths, er, form_.metric());
    // Only the off-centre pair updates the warning; StructureChanged clears it when another
    // structure is chosen.
    if (selected == DiffPairStructure::EdgeCpldIntAsym) {
        centredAttention.setVisible(pair.centred);
        centredAdvice.setVisible(pair.centred);
    }
    ShowImpedances(selected, pair.impedance);
    ShowRatioRow(widthRatio, pair.widthRatio);
    ShowRatioRow(spacingRatio, pair.spacingRatio);
}

double DifferentialPairsPage::ReadEr() {
    // No new solve after a reset: this pass goes on with the value now in the field.
    const double er = ReadBoardEr(form_, kErFromOne, AfterErReset::ThisPassOnly).value;
    return er;
}

// The lengths in the order the page has always read them (a text that is no number stops the
// pass there); nothing when the broadside height was corrected and the solve cycle re-run.
std::optional<PairLengths> DifferentialPairsPage::ReadLengths(DiffPairStructure selected,
                                                              const app::CopperLayers& copper) {
    // Value-initialised, so height2 is 0 for structures that never read H2; SolvePair does not use
    // it for them.
    PairLengths lengths{};
    lengths.width = form_.Read(width);
    lengths.spacing = form_.Read(spacing);
    // Thickness is settled and shown before the height is read: base copper only, except for the
    // external pair, which adds plating.
    lengths.thickness = PairThickness(selected, copper.base, copper.plating);
    form_.ShowTotalCopperThickness(lengths.thickness);
    lengths.height = form_.Read(height);
    if (SetUpOf(static_cast<int>(selected)).secondHeight) lengths.height2 = form_.Read(secondHeight);
    // Only broadside stacks are checked against their height; a false return means the cycle was
    // already restarted.
    if (IsBroadside(selected) && !KeepBroadsideHeight(lengths)) return std::nullopt;
    return lengths;
}

// A broadside stack with no room for its conductors gets the corrected height, and the solve
// cycle runs again with it. With copper of no thickness the corrected height fails again: the
// pass goes on with it rather than restart the cycle for ever.
bool DifferentialPairsPage::KeepBroadsideHeight(PairLengths& lengths) {
    // Example: T = 1.4, S = 5 and H = 6 fail because 6 ≤ 7.8, and the field gets 4·1.4 + 5 = 10.6.
    if (!BroadsideHeightTooSmall(lengths.height, lengths.thickness, lengths.spacing)) return true;
    form_.ShowMessage("Conductor height can't be less than or equal to conductor thickness + spacing");
    form::WriteGeneral(height, BroadsideCorrectedHeight(lengths.thickness, lengths.spacing), form_.decimalStyle());
    // The height is read back from the field so the pass uses the value as written in the page's
    // decimal style.
    lengths.height = form_.Read(height);
    if (BroadsideHeightTooSmall(lengths.height, lengths.thickness, lengths.spacing)) return true;
    // The restarted cycle solves with the new height; returning false keeps this outer pass from
    // writing results from the old height.
    form_.RunSolveCycle();
    return false;
}

// Zo, Zdiff and its tolerance band, and whether the target lies inside the band.
void DifferentialPairsPage::ShowImpedances(DiffPairStructure selected, const PairImpedance& pair) {
    // An impedance that is not positive is no answer: "Error", and no tolerance band around it.
    const double shownZdiff = pair.zdiff > 0 ? pair.zdiff : std::numeric_limits<double>::quiet_NaN();
    // Broadside pairs carry zo 0 and a hidden Zo row, so Zo is not written for them.
    if (!IsBroadside(selected)) WritePositiveResult(zo, "%.3f Ohms", pair.zo);
    WritePositiveResult(zdiff, "%.3f Ohms", shownZdiff);

    // The band is built around the shown value, so a Zdiff that is not positive yields a NaN band.
    const ToleranceBand band = ToleranceBandAround(shownZdiff, toleranceSlider.position());
    form::WriteResult(upperZdiff, "%.3f Ohms", band.plus);
    form::WriteResult(lowerZdiff, "%.3f Ohms", band.minus);

    const double target = form_.Read(targetZdiff);
    // A NaN target or a NaN band fails WithinBand's comparisons, so the lamp turns red; a target
    // exactly on an edge shows lime.
    withinToleranceLamp.setFontColor(WithinBand(target, band) ? Color::Lime : Color::Red);
}

}  // namespace calc

#include "calc/impedance/differential_pairs_page.hpp"

#include <array>
#include <cmath>
#include <limits>

#include "app/main_window.hpp"
#include "calc/impedance/value_rows.hpp"
#include "calc/page_fields.hpp"
#include "calc/units.hpp"
#include "form/format.hpp"
#include "form/result_writer.hpp"

namespace calc {

namespace {

using form::Color;

constexpr std::array<const char*, 10> kTolerancePercent = {
    "2.5%", "5%", "7.5%", "10%", "12.5%", "15%", "17.5%", "20%", "22.5%", "25%"};

// Per-structure set-up of the fields.
struct StructureSetUp {
    const char* heightCaption;  // Label40
    bool secondHeight;          // Edit32 with Label58
    bool singleImpedance;       // Zo with its caption
    const char* heightHint;     // Edit27
    const char* secondHeightHint;
    bool plating;               // plating selection and manual plating group
};

constexpr const char* kAbovePlane = "Enter the conductor's distance above its reference plane.";
constexpr const char* kBetweenPlanes = "Enter the distance between the two reference planes.";
constexpr const char* kSubstrate = "Enter the total thickness of the substrate.";
constexpr const char* kBelowPlane = "Enter the conductor's distance below its reference plane.";

constexpr std::array<StructureSetUp, 6> kSetUps = {{
    // Label40                  H2     Zo     hint of Edit27  hint of Edit32  plating
    {"Conductor Height (H)",  false, true,  kAbovePlane,    "",             true},   // Edge Cpld Ext
    {"Conductor Height (H)",  false, true,  kBetweenPlanes, "",             false},  // Edge Cpld Int Sym
    {"Conductor Height (H1)", true,  true,  kAbovePlane,    kBelowPlane,    false},  // Edge Cpld Int Asym
    {"Conductor Height (H1)", true,  true,  kAbovePlane,    kSubstrate,     false},  // Edge Cpld Embed
    {"Conductor Height (H)",  false, false, kBetweenPlanes, "",             false},  // Broad Cpld Shld
    {"Conductor Height (H)",  false, false, kSubstrate,     "",             false},  // Broad Cpld NShld
}};

// The ratio rows sit under the inputs: one field row lower while the H2 field is shown.
constexpr int kRatioRowTop = 256;
constexpr int kRatioRowSpacing = 16;
constexpr int kFieldRowHeight = 24;

}  // namespace

// What the page tells page activation, the unit switch and the designer.
app::PageDeclarations DifferentialPairsPage::Declarations() {
    return {
        .structureList = {" Differential Layer ",
                          {"Edge Cpld Ext", "Edge Cpld Int Sym", "Edge Cpld Int Asym", "Edge Cpld Embed",
                           "Broad Cpld Shld", "Broad Cpld NShld"},
                          0, true},
        .activation = {.enables = {.material = true, .materialCaption = true, .er = true, .baseCopper = true,
                                   .plating = app::PlatingList::Enabled, .structureList = true, .manualCopper = true},
                       .resets = {.totalCopper = false, .viaThermal = false}},
        .units = {.convertedFields = {{&Edit21, 100}, {&Edit26, 110}, {&Edit27, 120}, {&Edit32, 130}},
                  .unitTexts = {{&Edit62, "mils", "mm"}, {&Edit63, "mils", "mm"}, {&Edit64, "mils", "mm"},
                                {&Edit65, "mils", "mm"}}},
        .designer = {.structures = {"edge-coupled-microstrip", "edge-coupled-stripline", "edge-coupled-offset-stripline",
                                    "edge-coupled-embedded-microstrip", "broadside-coupled-shielded",
                                    "broadside-coupled-unshielded"},
                     .inputs = {{"width", &Edit21}, {"spacing", &Edit26}, {"height", &Edit27}, {"height2", &Edit32},
                                {"er", &form_.Edit7}}},
    };
}

DifferentialPairsPage::DifferentialPairsPage(app::TForm1& form)
    : Page(form, app::CalculatorPage::DifferentialPairs) {
    InputRow(Label38, "Conductor Width (W)", Edit21, "10", "Enter the total width of the conductor.", Edit62, "mils");
    InputRow(Label39, "Conductor Spacing (S)", Edit26, "5", "Enter the distance between the conductors.",
             Edit63, "mils");
    InputRow(Label40, "Conductor Height (H)", Edit27, "15", kAbovePlane, Edit64, "mils");
    InputRow(Label58, "Conductor Height (H2)", Edit32, "5", kBelowPlane, Edit65, "mils");
    InputRow(Label240, "Target Zdiff", Edit151, "100", "Enter the target differential impedance.", Edit152, "Ohms");
    Label45.setCaption("+/- Tolerance =");
    Label46.setCaption(kTolerancePercent[3]);
    TrackBar1.setHint("Slide to desired tolerance.");

    ResultRow(Label43, "Zo", Edit28, "Impedance of a single conductor in the differential pair.");
    ResultRow(Label44, "Zdifferential", Edit29, "Differential impedance of the two conductors.");
    Edit30.setReadOnly(true);
    Edit30.setFontColor(Color::Navy);
    Edit30.setHint("+ Tolerance of Zdiff.");
    Edit31.setReadOnly(true);
    Edit31.setFontColor(Color::Navy);
    Edit31.setHint("- Tolerance of Zdiff.");
    Shape1.setHint("Indicates if the Zdifferential value is within tolerance of the target Zdiff.");
    Shape1.setFontColor(Color::Lime);

    Label87.setCaption("Formula Restrictions:");
    Label88.setCaption("0.1 < W/H < 3.0");
    Label89.setCaption("0.1 < S/H < 3.0");
    Label47.setCaption("W/H = ");
    Label48.setCaption("S/H = ");
    for (form::Label* row : {&Label47, &Label49, &Label48, &Label50}) row->setFontColor(Color::Black);
    Label192.setCaption("Attention!");
    Label259.setCaption("Please use Edge Cpld Int Sym Calculator if H1 = H2");
    for (form::Label* attention : {&Label192, &Label259}) {
        attention->setFontColor(Color::Red);
        attention->setVisible(false);
    }

    Image1.setPicture("diffpair_edge_external");
    Image4.setPicture("diffpair_edge_internal_symmetric");
    Image23.setPicture("diffpair_edge_internal_asymmetric");
    Image21.setPicture("diffpair_edge_embedded");
    Image17.setPicture("diffpair_broadside_shielded");
    Image18.setPicture("diffpair_broadside_unshielded");

    TrackBar1.onChange = [this] { TrackBar1Change(); };
    for (form::Edit* field : {&Edit21, &Edit26, &Edit27, &Edit32, &Edit151}) form.SolveOnEnter(*field);
    ShowFieldsFor(DiffPairStructure::EdgeCpldExt);
}

DiffPairStructure DifferentialPairsPage::structure() const {
    const int item = form_.RadioGroup3.itemIndex();
    return item >= 0 && item < static_cast<int>(kSetUps.size()) ? static_cast<DiffPairStructure>(item)
                                                                   : DiffPairStructure::EdgeCpldExt;
}

void DifferentialPairsPage::StructureChanged() {
    const DiffPairStructure selected = structure();
    ShowFieldsFor(selected);

    // Only the external pair carries plating; the base copper applies to all six.
    const bool plating = kSetUps[static_cast<size_t>(selected)].plating;
    form_.RadioGroup1.setEnabled(plating);
    form::SetEnabled({&form_.GroupBox32, &form_.Edit138, &form_.Edit139}, plating);
    form::SetEnabled({&form_.GroupBox31, &form_.Edit136, &form_.Edit137}, true);

    Label192.setVisible(false);
    Label259.setVisible(false);
}

void DifferentialPairsPage::ShowFieldsFor(DiffPairStructure selected) {
    const StructureSetUp& setUp = kSetUps[static_cast<size_t>(selected)];

    Label40.setCaption(setUp.heightCaption);
    Edit27.setHint(setUp.heightHint);
    form::SetVisible({&Edit32, &Label58, &Edit65}, setUp.secondHeight);
    if (setUp.secondHeight) Edit32.setHint(setUp.secondHeightHint);
    Edit28.setVisible(setUp.singleImpedance);
    Label43.setVisible(setUp.singleImpedance);

    const int wTop = kRatioRowTop + (setUp.secondHeight ? kFieldRowHeight : 0);
    Label47.setTop(wTop);
    Label49.setTop(wTop);
    Label48.setTop(wTop + kRatioRowSpacing);
    Label50.setTop(wTop + kRatioRowSpacing);

    const std::array<form::Image*, 6> drawings = {&Image1, &Image4, &Image23, &Image21, &Image17, &Image18};
    for (size_t i = 0; i < drawings.size(); ++i) drawings[i]->setVisible(i == static_cast<size_t>(selected));
}

void DifferentialPairsPage::TrackBar1Change() {
    Label46.setCaption(kTolerancePercent[static_cast<size_t>(TrackBar1.position())]);
    form_.Button1Click();
}

void DifferentialPairsPage::ShowRatioRow(form::Label& row, double ratio) {
    if (!std::isfinite(ratio)) {
        row.setFontColor(Color::Red);
        form::WriteResult(row, "%.3f", ratio);
        return;
    }
    const std::string shown = form::Format("%.3f", ratio);
    if (RatioWithinRestriction(ratio)) {
        row.setFontColor(Color::Black);
        row.setCaption(shown);
    } else {
        row.setFontColor(Color::Red);
        row.setCaption(form::Format("%s Warning!", shown.c_str()));
    }
}

void DifferentialPairsPage::SolveDifferentialPairs() {
    form_.Label110.setCaption("N/A");
    form_.Label285.setCaption("N/A");
    const app::CopperLayers copper = form_.CopperThickness();

    double er = form_.Read(form_.Edit7);
    if (er < 1) {
        form_.ShowMessage("Minimum dielectric constant value can't be less than 1");
        form_.Edit7.setText("1");
        // No new solve: this pass goes on with the value now in the field.
        er = 1;
    }
    const double w = form_.Read(Edit21);
    const double s = form_.Read(Edit26);
    const bool metric = form_.metric();

    const DiffPairStructure selected = structure();
    const double t = selected == DiffPairStructure::EdgeCpldExt ? copper.total() : copper.base;
    form_.ShowTotalCopperThickness(t);
    double h = form_.Read(Edit27);

    // The pair's impedances and the lengths the ratio rows compare (reference height Hr).
    PairImpedance pair{};
    double rowWidth = w;
    double rowSpacing = s;
    double referenceHeight = h;
    // Some models are fitted in mils; the ratios make the conversion invisible elsewhere.
    const double toMils = metric ? kMilsPerMm : 1.0;

    switch (selected) {
        case DiffPairStructure::EdgeCpldExt:
            pair = EdgeCoupledMicrostrip(w, s, h, t, er);
            break;
        case DiffPairStructure::EdgeCpldIntSym:
            pair = EdgeCoupledStripline(w, s, h, t, er, metric);
            break;
        case DiffPairStructure::EdgeCpldIntAsym: {
            const double h2 = form_.Read(Edit32);
            const bool centred = h == h2;
            Label192.setVisible(centred);
            Label259.setVisible(centred);
            pair = EdgeCoupledOffCentreStripline(w * toMils, s * toMils, h * toMils, h2 * toMils, t * toMils, er);
            rowWidth = w * toMils;
            rowSpacing = s * toMils;
            referenceHeight = OffCentrePlaneSpacing(h * toMils, h2 * toMils, t * toMils);
            break;
        }
        case DiffPairStructure::EdgeCpldEmbed: {
            const double h2 = form_.Read(Edit32);
            pair = EdgeCoupledEmbeddedMicrostrip(w * toMils, s * toMils, h * toMils, h2 * toMils, t * toMils, er);
            rowWidth = w * toMils;
            rowSpacing = s * toMils;
            referenceHeight = h2 * toMils;
            break;
        }
        case DiffPairStructure::BroadCpldShld:
        case DiffPairStructure::BroadCpldNShld:
            if (BroadsideHeightTooSmall(h, t, s)) {
                form_.ShowMessage("Conductor height can't be less than or equal to conductor thickness + spacing");
                form::WriteGeneral(Edit27, BroadsideCorrectedHeight(t, s), form_.decimalStyle());
                h = form_.Read(Edit27);
                referenceHeight = h;
                // With copper of no thickness the corrected height fails again: go on with it
                // rather than restart the cycle for ever.
                if (!BroadsideHeightTooSmall(h, t, s)) {
                    form_.Button1Click();
                    return;
                }
            }
            pair.zo = 0;
            pair.zdiff = selected == DiffPairStructure::BroadCpldShld
                             ? BroadsideCoupledShieldedZdiff(w * toMils, s * toMils, h * toMils, t * toMils, er)
                             : BroadsideCoupledUnshieldedZdiff(w, s, t, er);
            break;
    }

    // An impedance that is not positive is no answer: "Error", and no tolerance band around it.
    if (!(pair.zdiff > 0)) pair.zdiff = std::numeric_limits<double>::quiet_NaN();
    if (selected != DiffPairStructure::BroadCpldShld && selected != DiffPairStructure::BroadCpldNShld)
        WritePositiveResult(Edit28, "%.3f Ohms", pair.zo);
    WritePositiveResult(Edit29, "%.3f Ohms", pair.zdiff);

    const ToleranceBand band = ToleranceBandAround(pair.zdiff, TrackBar1.position());
    form::WriteResult(Edit30, "%.3f Ohms", band.plus);
    form::WriteResult(Edit31, "%.3f Ohms", band.minus);

    const double target = form_.Read(Edit151);
    Shape1.setFontColor(WithinBand(target, band) ? Color::Lime : Color::Red);

    ShowRatioRow(Label49, rowWidth / referenceHeight);
    ShowRatioRow(Label50, rowSpacing / referenceHeight);
}

}  // namespace calc

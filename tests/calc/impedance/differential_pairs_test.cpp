/*
 * Checks the differential pair page (page 3) against ExpectedPair, a plain rewrite of six pair
 * formulas chosen by RadioGroup3. The six are edge-coupled external, internal symmetric, internal
 * asymmetric, embedded, broadside shielded and broadside unshielded. Formula tests call the calc
 * functions on the default board. Page tests use PairPage, a headless form opened on page 3, and
 * read Edit28 (Zo), Edit29 (Zdiff), Edit30 and Edit31 (band edges), the Shape1 colour and the
 * ratio rows Label49 and Label50. Other tests cover the field layout of each structure, the
 * tolerance track bar, ratio warnings, height and Er resets, Error for degenerate geometries, and
 * random boards in mils and mm.
 */
#include "calc/impedance/differential_pairs.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "app/main_window.hpp"
#include "calc/impedance/reference_lines.hpp"
#include "form/format.hpp"
#include "support/case_names.hpp"
#include "support/headless.hpp"
#include "support/page_text.hpp"

namespace {

using form::Color;
using testing_support::Headless;
using testing_support::PrintTo;

// --- the pair formulas written out plainly, as an independent reference -------------------------

struct PairOracle {
    double zo;  // NaN for the broadside pairs, which have none
    double zdiff;
    double widthRatio;
    double spacingRatio;
};

// Lengths as typed (mils or mm), copper from the selections.
PairOracle ExpectedPair(int structure, double W, double S, double H, double H2, double Tb, double Tp, double Er,
                        bool metric) {
    const double nan = std::nan("");
    // Mils per typed unit: about 39.37 for mm, 1 for mils. Only cases 2, 3 and 4 apply it; the
    // other cases use the typed values directly.
    const double mils = metric ? 0.03937007874015748 * 1000 : 1;
    switch (structure) {
        case 0: {
            // The external pair adds plating to the base copper; every other case uses the base
            // alone.
            const double T = Tb + Tp;
            const double zo = (87 / std::sqrt(Er + 1.41)) * std::log(5.98 * H / (0.8 * W + T));
            return {zo, 2 * zo * (1 - 0.48 * std::exp(-0.96 * S / H)), W / H, S / H};
        }
        case 1: {
            const double T = Tb;
            // Metric and imperial typing pick two forms of the stripline Zo. They agree within
            // 0.01 ohm but not to three decimals, which
            // TheTwoStriplineFormsDifferInTheThirdDecimal relies on.
            const double zo = metric ? (60 / std::sqrt(Er)) * std::log(1.9 * H / (0.8 * W + T))
                                     : (60 / std::sqrt(Er)) * std::log(4 * H / (2.1048653 * (0.8 * W + T)));
            return {zo, 2 * zo * (1 - 0.374 * std::exp(-2.9 * S / H)), W / H, S / H};
        }
        case 2: {
            const double w = W * mils, s = S * mils, h1 = H * mils, h2 = H2 * mils, t = Tb * mils;
            // b is the full height between the planes, and both ratio rows are taken against b
            // rather than against H.
            const double b = h1 + h2 + t;
            const double zo = reference::AsymZo(w, h1, h2, t, Er);
            return {zo, 2 * zo * (1 - 0.374 * std::exp(-2.9 * s / b)), w / b, s / b};
        }
        case 3: {
            const double w = W * mils, s = S * mils, h1 = H * mils, h2 = H2 * mils, t = Tb * mils;
            // The buried Er is reduced by a factor that depends on h2 / h1. The ratio rows for
            // this case divide by h2, so an h2 of zero has no ratio.
            const double erBuried = Er * (1 - std::exp(-1.55 * h2 / h1));
            const double zo = (60 / std::sqrt(erBuried)) * std::log(5.98 * h1 / (0.8 * w + t));
            return {zo, 2 * zo * (1 - 0.48 * std::exp(-0.96 * s / h2)), w / h2, s / h2};
        }
        case 4: {
            // h is the gap left on each side after two copper thicknesses and the spacing are
            // taken out of H. With H 7.8, Tb 0.7 and S 5 mils it is 0.7. A non-positive h makes
            // the last factor zero or negative, so zdiff is not positive.
            const double h = (H - 2 * Tb - S) / 2 * mils;
            const double zdiff =
                (82.2 / std::sqrt(Er)) * std::log(5.98 * S / (0.8 * W + Tb)) * (1 - std::exp(-0.6 * h));
            return {nan, zdiff, W / H, S / H};
        }
        // Structure 5 and any index above it fall through to the unshielded broadside form, which
        // depends only on W, S, copper and Er.
        default: return {nan, (82.2 / std::sqrt(Er)) * std::log(5.98 * S / (0.8 * W + Tb)), W / H, S / H};
    }
}

// --- formulas ------------------------------------------------------------------------------------

TEST(DiffPairFormulas, AgreeWithTheReferenceOnTheDefaultBoard) {
    // W 10, S 5, H 15, H2 5 mils, Er 4.6, base 0.7 and plating 1.4 mils.
    const double W = 10, S = 5, H = 15, H2 = 5, Tb = 0.7, Tp = 1.4, Er = 4.6;
    // Indexed by structure so that results[i] lines up with ExpectedPair(i). The broadside forms
    // return only Zdiff and are checked after the loop.
    const calc::PairImpedance results[] = {
        calc::EdgeCoupledMicrostrip(W, S, H, Tb + Tp, Er),
        calc::EdgeCoupledStripline(W, S, H, Tb, Er, false),
        calc::EdgeCoupledOffCentreStripline(W, S, H, H2, Tb, Er),
        calc::EdgeCoupledEmbeddedMicrostrip(W, S, H, H2, Tb, Er),
    };
    for (int structure = 0; structure < 4; ++structure) {
        const PairOracle expected = ExpectedPair(structure, W, S, H, H2, Tb, Tp, Er, false);
        EXPECT_NEAR(results[structure].zo, expected.zo, 1e-9) << structure;
        EXPECT_NEAR(results[structure].zdiff, expected.zdiff, 1e-9) << structure;
    }
    EXPECT_NEAR(calc::BroadsideCoupledShieldedZdiff(W, S, H, Tb, Er),
                ExpectedPair(4, W, S, H, H2, Tb, Tp, Er, false).zdiff, 1e-9);
    EXPECT_NEAR(calc::BroadsideCoupledUnshieldedZdiff(W, S, Tb, Er),
                ExpectedPair(5, W, S, H, H2, Tb, Tp, Er, false).zdiff, 1e-9);
}

TEST(DiffPairFormulas, TheTwoStriplineFormsDifferInTheThirdDecimal) {
    const calc::PairImpedance imperial = calc::EdgeCoupledStripline(10, 5, 15, 0.7, 4.6, false);
    const calc::PairImpedance metric = calc::EdgeCoupledStripline(10, 5, 15, 0.7, 4.6, true);
    EXPECT_NE(form::Format("%.3f", imperial.zo), form::Format("%.3f", metric.zo));
    EXPECT_NEAR(imperial.zo, metric.zo, 0.01);
}

// Position p widens the band by 2.5% × (p + 1), so position 0 gives ±2.5% and position 9 gives
// ±25%. Both edges count as inside, the next double above does not, and a NaN centre contains
// nothing.
TEST(DiffPairFormulas, ToleranceBandIncludesItsEdges) {
    const calc::ToleranceBand narrow = calc::ToleranceBandAround(100, 0);
    EXPECT_DOUBLE_EQ(narrow.plus, 102.5);
    EXPECT_DOUBLE_EQ(narrow.minus, 97.5);
    const calc::ToleranceBand wide = calc::ToleranceBandAround(100, 9);
    EXPECT_DOUBLE_EQ(wide.plus, 125);
    EXPECT_DOUBLE_EQ(wide.minus, 75);
    EXPECT_TRUE(calc::WithinBand(wide.plus, wide));
    EXPECT_TRUE(calc::WithinBand(wide.minus, wide));
    EXPECT_FALSE(calc::WithinBand(std::nextafter(wide.plus, 200.0), wide));
    EXPECT_FALSE(calc::WithinBand(100, calc::ToleranceBandAround(std::nan(""), 3)));
}

// --- the page: the board of the examples -------------------------------------------------------

// Page 3 on the default board, plating 1 oz as the examples take it.
struct PairPage : Headless {
    // Opens page 3 and drains the activation messages, so each test sees only the messages its own
    // inputs raise.
    explicit PairPage(form::DecimalStyle style = form::DecimalStyle::Point()) : Headless(std::move(style)) {
        Page(3);
        TakeMessages();
    }
    void Structure(int item) { Select("RadioGroup3", item); }
    Color color(const std::string& name) { return get(name).effectiveColor(); }
};

struct DefaultCase {
    const char* name;
    int structure;
    const char* h1;  // typed into Edit27 (nullptr: default 15)
    const char* h2;  // typed into Edit32 (nullptr: default 5)
    const char* zo;
    const char* zdiff;
    const char* plus;
    const char* minus;
    Color square;
    const char* widthRow;
    const char* spacingRow;
};

class DiffPairDefaults : public ::testing::TestWithParam<DefaultCase> {};

// A null string in the case skips that check. Zo, the band edges and the ratio rows are compared
// only where the case gives a value.
TEST_P(DiffPairDefaults, ShowTheKnownImpedances) {
    const DefaultCase& c = GetParam();
    PairPage h;
    h.Structure(c.structure);
    if (c.h1) h.Type("Edit27", c.h1);
    if (c.h2) h.Type("Edit32", c.h2);
    h.Solve();
    EXPECT_TRUE(h.TakeMessages().empty());
    if (c.zo) {
        EXPECT_EQ(h.text("Edit28"), c.zo);
    }
    EXPECT_EQ(h.text("Edit29"), c.zdiff);
    if (c.plus) {
        EXPECT_EQ(h.text("Edit30"), c.plus);
    }
    if (c.minus) {
        EXPECT_EQ(h.text("Edit31"), c.minus);
    }
    EXPECT_EQ(h.get("Shape1").fontColor(), c.square);
    if (c.widthRow) {
        EXPECT_EQ(h.caption("Label49"), c.widthRow);
    }
    if (c.spacingRow) {
        EXPECT_EQ(h.caption("Label50"), c.spacingRow);
    }
}

// EdgeExternal traces the band: 10% is track position 3, so 100.979 × 1.1 = 111.077 and 100.979 ×
// 0.9 = 90.881. The ratios are W/H = 10/15 and S/H = 5/15. EdgeEmbedded types H1 5 and H2 15.
INSTANTIATE_TEST_SUITE_P(
    Board, DiffPairDefaults,
    ::testing::Values(DefaultCase{"EdgeExternal", 0, nullptr, nullptr, "77.504 Ohms", "100.979 Ohms", "111.077 Ohms",
                                  "90.881 Ohms", Color::Lime, "0.667", "0.333"},
                      DefaultCase{"EdgeInternalSymmetric", 1, nullptr, nullptr, "33.200 Ohms", "56.955 Ohms",
                                  "62.650 Ohms", "51.259 Ohms", Color::Red, nullptr, nullptr},
                      DefaultCase{"EdgeInternalAsymmetric", 2, nullptr, nullptr, "36.650 Ohms", "59.693 Ohms", nullptr,
                                  nullptr, Color::Red, "0.483", "0.242"},
                      DefaultCase{"EdgeEmbedded", 3, "5", "15", "34.703 Ohms", "45.214 Ohms", nullptr, nullptr,
                                  Color::Red, nullptr, nullptr},
                      DefaultCase{"BroadsideShielded", 4, nullptr, nullptr, nullptr, "43.730 Ohms", nullptr, nullptr,
                                  Color::Red, nullptr, nullptr},
                      DefaultCase{"BroadsideUnshielded", 5, nullptr, nullptr, nullptr, "47.315 Ohms", nullptr, nullptr,
                                  Color::Red, nullptr, nullptr}),
    testing_support::NameField{});

// Activation selects the external pair, shows 2.10 mils of copper (0.70 base plus 1.40 plating)
// and a 10% band.
TEST(DiffPairPage, ActivationShowsTheListAndPanel) {
    PairPage h;
    EXPECT_EQ(h.caption("RadioGroup3"), " Differential Layer ");
    EXPECT_EQ(h.get<form::RadioGroup>("RadioGroup3").itemIndex(), 0);
    EXPECT_EQ(h.caption("Label56"), "2.10 mils");
    EXPECT_EQ(h.caption("Label110"), "N/A");
    EXPECT_EQ(h.caption("Label285"), "N/A");
    EXPECT_EQ(h.caption("Label46"), "10%");
    EXPECT_EQ(h.color("Label49"), Color::Black);
}

struct SetUpCase {
    const char* name;
    int structure;
    const char* heightCaption;
    bool secondHeight;
    bool zo;
    const char* heightHint;
    const char* secondHeightHint;
    bool plating;
    const char* drawing;
    const char* copper;
};

class DiffPairSetUp : public ::testing::TestWithParam<SetUpCase> {};

// Manual copper weight is switched on, so the enabled state of the copper groups depends only on
// the structure: plating is enabled only for the external pair, base copper always.
TEST_P(DiffPairSetUp, PreparesTheFieldsOfTheStructure) {
    const SetUpCase& c = GetParam();
    PairPage h;
    h.form().SetManualCopperWeight(true);
    h.Structure(c.structure);
    EXPECT_EQ(h.caption("Label40"), c.heightCaption);
    EXPECT_EQ(h.edit("Edit27").hint(), c.heightHint);
    for (const char* name : {"Edit32", "Label58", "Edit65"}) EXPECT_EQ(h.get(name).visible(), c.secondHeight) << name;
    if (c.secondHeight) {
        EXPECT_EQ(h.edit("Edit32").hint(), c.secondHeightHint);
    }
    EXPECT_EQ(h.get("Edit28").visible(), c.zo);
    EXPECT_EQ(h.get("Label43").visible(), c.zo);
    for (const char* name : {"RadioGroup1", "GroupBox32", "Edit138", "Edit139"})
        EXPECT_EQ(h.get(name).enabled(), c.plating) << name;
    for (const char* name : {"RadioGroup4", "GroupBox31", "Edit136", "Edit137"})
        EXPECT_TRUE(h.get(name).enabled()) << name;
    for (const char* name : {"Image1", "Image4", "Image23", "Image21", "Image17", "Image18"})
        EXPECT_EQ(h.get(name).visible(), std::string(name) == c.drawing) << name;
    EXPECT_EQ(h.caption("Label56"), c.copper);
    // The ratio rows sit one field row lower while the second height is shown.
    const int shownTop = h.get("Label47").bounds().top;
    // Switching to a structure with the opposite second-height visibility moves the ratio rows one
    // 24-pixel row: up when the height is hidden, down when it is shown. Label49 stays level with
    // Label47.
    h.Structure(c.secondHeight ? 0 : 2);
    EXPECT_EQ(h.get("Label47").bounds().top - shownTop, c.secondHeight ? -24 : 24);
    EXPECT_EQ(h.get("Label49").bounds().top, h.get("Label47").bounds().top);
}

constexpr const char* kAbove = "Enter the conductor's distance above its reference plane.";
constexpr const char* kBetween = "Enter the distance between the two reference planes.";
constexpr const char* kSubstrate = "Enter the total thickness of the substrate.";
constexpr const char* kBelow = "Enter the conductor's distance below its reference plane.";

INSTANTIATE_TEST_SUITE_P(Structures, DiffPairSetUp,
                         ::testing::Values(SetUpCase{"EdgeExternal", 0, "Conductor Height (H)", false, true, kAbove,
                                                     nullptr, true, "Image1", "2.10 mils"},
                                           SetUpCase{"EdgeInternalSymmetric", 1, "Conductor Height (H)", false, true,
                                                     kBetween, nullptr, false, "Image4", "0.70 mils"},
                                           SetUpCase{"EdgeInternalAsymmetric", 2, "Conductor Height (H1)", true, true,
                                                     kAbove, kBelow, false, "Image23", "0.70 mils"},
                                           SetUpCase{"EdgeEmbedded", 3, "Conductor Height (H1)", true, true, kAbove,
                                                     kSubstrate, false, "Image21", "0.70 mils"},
                                           SetUpCase{"BroadsideShielded", 4, "Conductor Height (H)", false, false,
                                                     kBetween, nullptr, false, "Image17", "0.70 mils"},
                                           SetUpCase{"BroadsideUnshielded", 5, "Conductor Height (H)", false, false,
                                                     kSubstrate, nullptr, false, "Image18", "0.70 mils"}),
                         testing_support::NameField{});

// Plating follows the structure only on page 3. Activating page 17 enables it again even after
// structure 2 disabled it.
TEST(DiffPairPage, PlatingComesBackWithTheExternalPair) {
    PairPage h;
    h.Structure(1);
    EXPECT_FALSE(h.get("RadioGroup1").enabled());
    h.Structure(0);
    EXPECT_TRUE(h.get("RadioGroup1").enabled());
    // Another page's activation does not inherit page 3's choice.
    h.Structure(2);
    h.Page(17);
    EXPECT_TRUE(h.get("RadioGroup1").enabled());
}

TEST(DiffPairPage, AttentionWhenTheAsymmetricPairIsCentred) {
    PairPage h;
    h.Structure(2);
    EXPECT_FALSE(h.get("Label192").visible());
    h.TypeEnter("Edit32", "15");
    EXPECT_TRUE(h.get("Label192").visible());
    EXPECT_TRUE(h.get("Label259").visible());
    EXPECT_EQ(h.caption("Label259"), "Please use Edge Cpld Int Sym Calculator if H1 = H2");
    EXPECT_EQ(h.color("Label259"), Color::Red);
    h.TypeEnter("Edit32", "14.9");
    EXPECT_FALSE(h.get("Label192").visible());
    h.TypeEnter("Edit32", "15");
    h.Structure(3);
    EXPECT_FALSE(h.get("Label192").visible());
    EXPECT_FALSE(h.get("Label259").visible());
}

// Positions are walked down from 9 to 0, so the band ends at ±2.5%. A target of 103.6 lies above
// 100.979 × 1.025 = 103.504 and turns the square red; widening the band to ±25% brings it back
// inside.
TEST(DiffPairPage, TrackBarSetsTheBandAndItsText) {
    PairPage h;
    auto& track = h.get<form::TrackBar>("TrackBar1");
    EXPECT_EQ(track.hint(), "Slide to desired tolerance.");
    const char* percent[] = {"2.5%", "5%", "7.5%", "10%", "12.5%", "15%", "17.5%", "20%", "22.5%", "25%"};
    for (int position = 9; position >= 0; --position) {
        h.form().Dispatch([&] { track.setPosition(position); });
        EXPECT_EQ(h.caption("Label46"), percent[position]);
    }
    const double zdiff = ExpectedPair(0, 10, 5, 15, 5, 0.7, 1.4, 4.6, false).zdiff;
    EXPECT_EQ(h.text("Edit30"), form::Format("%.3f Ohms", zdiff * 1.025));
    EXPECT_EQ(h.text("Edit31"), form::Format("%.3f Ohms", zdiff * 0.975));
    EXPECT_EQ(h.get("Shape1").fontColor(), Color::Lime);
    h.TypeEnter("Edit151", "103.6");  // above 103.504
    EXPECT_EQ(h.get("Shape1").fontColor(), Color::Red);
    h.form().Dispatch([&] { track.setPosition(9); });
    EXPECT_EQ(h.text("Edit30"), form::Format("%.3f Ohms", zdiff * 1.25));
    EXPECT_EQ(h.text("Edit31"), form::Format("%.3f Ohms", zdiff * 0.75));
    EXPECT_EQ(h.get("Shape1").fontColor(), Color::Lime);
}

// The limits are 0.1 to 3, inclusive. W 1.4 over H 15 is 0.093, below the range; S 45.1 over 15 is
// 3.007, above it. A row out of range gets a Warning suffix and red text.
TEST(DiffPairPage, RatioOutsideTheRestrictionTurnsRed) {
    PairPage h;
    h.TypeEnter("Edit21", "1.4");  // W / H = 0.0933
    EXPECT_EQ(h.caption("Label49"), "0.093 Warning!");
    EXPECT_EQ(h.color("Label49"), Color::Red);
    h.TypeEnter("Edit21", "1.5");  // exactly 0.1: inside
    EXPECT_EQ(h.caption("Label49"), "0.100");
    EXPECT_EQ(h.color("Label49"), Color::Black);
    h.TypeEnter("Edit26", "45");  // S / H = 3: inside
    EXPECT_EQ(h.caption("Label50"), "3.000");
    h.TypeEnter("Edit26", "45.1");
    EXPECT_EQ(h.caption("Label50"), "3.007 Warning!");
    EXPECT_EQ(h.color("Label50"), Color::Red);
}

// Er 1 is accepted silently. Er 0.99 is reset to 1, and the solve uses 1, so Zdiff equals the
// value seen at 1.
TEST(DiffPairPage, ErOfOneIsAcceptedAndBelowIsReset) {
    PairPage h;
    h.TypeEnter("Edit7", "1");
    EXPECT_TRUE(h.TakeMessages().empty());
    const std::string atOne = h.text("Edit29");
    h.TypeEnter("Edit7", "0.99");
    EXPECT_EQ(h.TakeMessages(), std::vector<std::string>{"Minimum dielectric constant value can't be less than 1"});
    EXPECT_EQ(h.text("Edit7"), "1");
    EXPECT_EQ(h.text("Edit29"), atOne);
}

// With base copper 0.7 and S 5 mils the limit is 2 × 0.7 + 5 = 6.4, so H 5 fails. The expected
// reset, 7.8 in comma style, equals S + 4 × base. Zdiff and W/H = 10/7.8 must follow the new
// height.
TEST(DiffPairPage, BroadsideHeightTooSmallIsCorrectedAndSolvedAgain) {
    for (int structure : {4, 5}) {
        PairPage h(form::DecimalStyle::Comma());
        h.Structure(structure);
        h.TypeEnter("Edit27", "5");
        EXPECT_EQ(
            h.TakeMessages(),
            std::vector<std::string>{"Conductor height can't be less than or equal to conductor thickness + spacing"});
        EXPECT_EQ(h.text("Edit27"), "7,8");
        const PairOracle expected = ExpectedPair(structure, 10, 5, 7.8, 5, 0.7, 1.4, 4.6, false);
        EXPECT_EQ(h.text("Edit29"), form::Format("%.3f Ohms", expected.zdiff));
        EXPECT_EQ(h.caption("Label49"), form::Format("%.3f", 10 / 7.8));
    }
}

// In mm the base copper shows as 18 um. H 0.15 is within 2 × 0.018 + 0.127 = 0.163, and the
// expected reset 0.199 is 0.127 + 4 × 0.018.
TEST(DiffPairPage, BroadsideHeightCorrectionInMillimetres) {
    PairPage h;
    h.Select("RadioGroup6", 1);
    h.Structure(4);
    h.Type("Edit26", "0.127");
    h.TakeMessages();
    h.TypeEnter("Edit27", "0.15");  // <= 2 x 0.018 + 0.127
    EXPECT_EQ(h.TakeMessages().size(), 1u);
    EXPECT_EQ(h.text("Edit27"), "0.199");
    EXPECT_EQ(h.caption("Label56"), " 18 um");
}

// With zero copper, the expected reset value 5 equals S and still sits on the limit. The test
// expects exactly one message and one solve at H 5.
TEST(DiffPairPage, BroadsideWithCopperOfNoThicknessDoesNotRestartForEver) {
    PairPage h;
    h.form().SetManualCopperWeight(true);
    h.Type("Edit136", "0");
    h.Structure(5);
    h.TakeMessages();
    h.TypeEnter("Edit27", "3");
    EXPECT_EQ(h.TakeMessages(), std::vector<std::string>{
                                    "Conductor height can't be less than or equal to conductor thickness + spacing"});
    EXPECT_EQ(h.text("Edit27"), "5");
    EXPECT_EQ(h.text("Edit29"), form::Format("%.3f Ohms", ExpectedPair(5, 10, 5, 5, 5, 0, 0, 4.6, false).zdiff));
}

struct DegenerateCase {
    const char* name;
    int structure;
    const char* field;
    const char* text;
};

class DiffPairDegenerate : public ::testing::TestWithParam<DegenerateCase> {};

// Every degenerate input must leave no non-finite text anywhere on the form, show Error in red,
// and turn the square red.
TEST_P(DiffPairDegenerate, ShowsErrorNeverANonFiniteNumber) {
    const DegenerateCase& c = GetParam();
    PairPage h;
    h.Structure(c.structure);
    h.TypeEnter(c.field, c.text);
    testing_support::ExpectNoNonFiniteText(h.form());
    EXPECT_EQ(h.text("Edit29"), "Error");
    EXPECT_EQ(h.get("Edit29").effectiveColor(), Color::Red);
    EXPECT_EQ(h.get("Shape1").fontColor(), Color::Red);
}

INSTANTIATE_TEST_SUITE_P(
    Geometries, DiffPairDegenerate,
    ::testing::Values(
        DegenerateCase{"EdgeExternalZeroHeight", 0, "Edit27", "0"},
        DegenerateCase{"EdgeExternalNegativeWidth", 0, "Edit21", "-3"},
        DegenerateCase{"EdgeInternalSymmetricZeroHeight", 1, "Edit27", "0"},
        DegenerateCase{"EdgeInternalAsymmetricZeroWidth", 2, "Edit21", "0"},
        DegenerateCase{"EdgeInternalAsymmetricNegativeHeight", 2, "Edit27", "-20.7"},
        DegenerateCase{"EdgeEmbeddedZeroHeight", 3, "Edit27", "0"},
        DegenerateCase{"EdgeEmbeddedNegativeH2", 3, "Edit32", "-1"},
        DegenerateCase{"BroadsideShieldedZeroSpacing", 4, "Edit26", "0"},
        DegenerateCase{"BroadsideUnshieldedNegativeWidth", 5, "Edit21", "-1.75"},
        // The formulas' logarithm turns negative for conductors far wider than their spacing: no impedance.
        DegenerateCase{"BroadsideShieldedWideConductors", 4, "Edit21", "60"},
        DegenerateCase{"EdgeExternalWideOverThinSubstrate", 0, "Edit21", "200"}),
    testing_support::NameField{});

// Embedded ratios divide by H2, so an H2 of 0 must show Error in the width row rather than an
// infinite ratio.
TEST(DiffPairPage, ZeroReferenceHeightShowsErrorInTheRows) {
    PairPage h;
    h.Structure(3);
    h.TypeEnter("Edit32", "0");
    EXPECT_EQ(h.caption("Label49"), "Error");
    EXPECT_EQ(h.color("Label49"), Color::Red);
    testing_support::ExpectNoNonFiniteText(h.form());
}

// --- random boards in both unit systems ---------------------------------------------------------

TEST(DiffPairPage, RandomGeometriesAgreeWithTheFormulasInBothUnitSystems) {
    // Forty boards per structure in each unit system. The structure cycles with i; plating is
    // picked only for the external pair, where it is enabled, and base copper always.
    std::mt19937 random(3);
    std::uniform_real_distribution<double> unit(0, 1);
    std::uniform_int_distribution<int> baseItem(0, 8);
    std::uniform_int_distribution<int> platingItem(0, 6);
    for (int metric = 0; metric <= 1; ++metric) {
        PairPage h;
        // RadioGroup6 item 0 keeps mils and item 1 selects mm, so the typed values are scaled by
        // 0.0254.
        h.Select("RadioGroup6", metric);
        const double scale = metric ? 0.0254 : 1;
        int checked = 0;
        for (int i = 0; i < 240; ++i) {
            const int structure = i % 6;
            h.Structure(structure);
            if (structure == 0) h.Select("RadioGroup1", platingItem(random));
            h.Select("RadioGroup4", baseItem(random));
            h.TakeMessages();  // switching solves with the previous structure's fields
            const app::CopperLayers copper = h.form().CopperThickness();
            const std::string er = form::Format("%.2f", 1 + 9 * unit(random));
            const std::string w = form::Format("%.4g", (2 + 28 * unit(random)) * scale);
            const std::string s = form::Format("%.4g", (2 + 28 * unit(random)) * scale);
            double height = (3 + 50 * unit(random)) * scale;
            // Broadside heights are lifted past 2 × base + S, so the height reset never fires; the
            // empty-message assertion depends on this.
            if (structure >= 4) height += 2 * copper.base + std::stod(s);
            const std::string h1 = form::Format("%.4g", height);
            const std::string h2 = form::Format("%.4g", (3 + 50 * unit(random)) * scale);
            const std::string target = form::Format("%.1f", 20 + 130 * unit(random));
            // A track position from 0 to 9, covering every band width.
            const int position = static_cast<int>(10 * unit(random));
            h.Type("Edit7", er);
            h.Type("Edit21", w);
            h.Type("Edit26", s);
            h.Type("Edit27", h1);
            h.Type("Edit32", h2);
            h.Type("Edit151", target);
            h.form().Dispatch([&] { h.get<form::TrackBar>("TrackBar1").setPosition(position); });
            h.Solve();
            const std::vector<std::string> messages = h.TakeMessages();
            // The streamed messages.front() is evaluated only when the assertion fails, that is,
            // when the list is not empty.
            ASSERT_TRUE(messages.empty()) << i << ": " << messages.front();

            const PairOracle expected =
                ExpectedPair(structure, std::stod(w), std::stod(s), std::stod(h1), std::stod(h2), copper.base,
                             copper.plating, std::stod(er), metric == 1);
            // The negated comparison catches NaN as well as zero or negative Zdiff; for all of
            // these the page must show Error.
            if (!(expected.zdiff > 0)) {  // not a number, or no impedance
                EXPECT_EQ(h.text("Edit29"), "Error") << i;
                continue;
            }
            ++checked;
            if (structure < 4) {
                EXPECT_NEAR(std::stod(h.text("Edit28")), expected.zo, 6e-4) << i;
            }
            EXPECT_NEAR(std::stod(h.text("Edit29")), expected.zdiff, 6e-4) << i;
            // The same band rule as the track bar: position p gives ±2.5% × (p + 1).
            const double step = 0.025 * (position + 1);
            EXPECT_NEAR(std::stod(h.text("Edit30")), expected.zdiff * (1 + step), 6e-4) << i;
            EXPECT_NEAR(std::stod(h.text("Edit31")), expected.zdiff * (1 - step), 6e-4) << i;
            const double t = std::stod(target);
            // Both band edges count as inside, matching WithinBand.
            const bool inside = expected.zdiff * (1 - step) <= t && t <= expected.zdiff * (1 + step);
            EXPECT_EQ(h.get("Shape1").fontColor(), inside ? Color::Lime : Color::Red) << i;
            EXPECT_NEAR(std::stod(h.caption("Label49")), expected.widthRatio, 6e-4) << i;
            EXPECT_NEAR(std::stod(h.caption("Label50")), expected.spacingRatio, 6e-4) << i;
            // Only the width row's colour is checked here, against the inclusive range 0.1 to 3.
            const bool widthInside = 0.1 <= expected.widthRatio && expected.widthRatio <= 3;
            EXPECT_EQ(h.color("Label49"), widthInside ? Color::Black : Color::Red) << i;
            testing_support::ExpectNoNonFiniteText(h.form());
        }
        // At least 200 of the 240 boards must reach a real comparison, so the Error branch cannot
        // hide a page that shows Error everywhere.
        EXPECT_GT(checked, 200);
    }
}

}  // namespace

/*
 * Drives the padstack calculator page through a headless form and checks the texts, colours,
 * visibility and messages that each of its calculator types produces. PadstackFixture opens page
 * 4, picks the unit system, decimal spelling and type, and then drains the setup messages. Each
 * test then types, selects or solves and compares field texts. Parameterised cases cover thru-hole
 * pads and drill limits, hole presets, conductor-pad, BGA and corner-to-corner results, per-type
 * layout and the unit switch. A seeded random run and the command-line script path check the same
 * figures a second way.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "calc/layout/padstack_page.hpp"
#include "form/format.hpp"
#include "support/case_names.hpp"
#include "support/headless.hpp"
#include "support/script_json.hpp"

namespace {

using testing_support::Headless;
using testing_support::PrintTo;
using testing_support::RunScriptJson;
using Messages = std::vector<std::string>;

// These are the item indexes of RadioGroup14, taken from the page class so that the tests select
// types by the same numbers the page reads.
constexpr int kThruHole = calc::PadstackPage::kThruHole;
constexpr int kBgaLand = calc::PadstackPage::kBgaLand;
constexpr int kConductorPad = calc::PadstackPage::kConductorPad;
constexpr int kConductorPadBga = calc::PadstackPage::kConductorPadBga;
constexpr int kCornerToCorner = calc::PadstackPage::kCornerToCorner;

// Picks the decimal spelling the headless form parses and prints with, so a comma case types
// "0,3556" where a point case types "0.3556".
form::DecimalStyle Style(bool comma) { return comma ? form::DecimalStyle::Comma() : form::DecimalStyle::Point(); }

// The program on page 4 with the calculator type chosen, in the unit system asked for.
struct PadstackFixture : Headless {
    // The page opens on thru-hole, so only other types are selected. TakeMessages comes last so
    // that anything raised by the setup never counts against a test's own expected messages.
    explicit PadstackFixture(int type = kThruHole, bool metric = false, bool comma = false) : Headless(Style(comma)) {
        Page(4);
        if (metric) Select("RadioGroup6", 1);
        if (type != kThruHole) Select("RadioGroup14", type);
        TakeMessages();
    }
    // Gives tests the page's held values, such as annularRing, isolation and savedAnnularRing,
    // which no field shows while it reads "N/A".
    calc::PadstackPage& page() { return form().pageAs<calc::PadstackPage>(app::CalculatorPage::PadstackCalculator); }
    bool visible(const std::string& name) { return get(name).visible(); }
    bool enabled(const std::string& name) { return get(name).enabled(); }
    // effectiveColor is the colour actually shown; the warning tests compare it with Red and Navy.
    form::Color color(const std::string& name) { return get(name).effectiveColor(); }
};

// --- Thru-hole pads --------------------------------------------------------------------------

struct ThruHoleCase {
    const char* name;
    bool metric;
    bool comma;
    const char* drill;
    const char* pad;     // firstResult, secondResult and reliefInnerDiameter
    const char* relief;  // thirdResult
    const char* spoke;   // spokeWidth
};

class ThruHolePlated : public ::testing::TestWithParam<ThruHoleCase> {};

// With the defaults the pad is the drill plus the ring on both sides, 32 + 2 × 12 = 56 mils, and
// the relief adds the isolation on both sides, 56 + 2 × 12 = 80. A null drill leaves those
// defaults untouched.
TEST_P(ThruHolePlated, WritesPadReliefAndSpoke) {
    const ThruHoleCase& c = GetParam();
    PadstackFixture h(kThruHole, c.metric, c.comma);
    if (c.drill) h.TypeEnter("Edit33", c.drill);
    EXPECT_EQ(h.TakeMessages(), Messages{});
    for (const char* field : {"Edit36", "Edit37", "Edit39"}) EXPECT_EQ(h.text(field), c.pad) << field;
    EXPECT_EQ(h.text("Edit38"), c.relief);
    EXPECT_EQ(h.text("Edit40"), c.spoke);
}

// The spoke width steps by drill band, and each band includes its upper bound: 14 mils still gives
// 6 while 14.01 gives 8, and 124 gives 20 while 124.5 gives 25. The metric bound 0.3556 mm is 14
// mils, so it yields the 6-mil spoke, 0.1524 mm, typed with either separator.
INSTANTIATE_TEST_SUITE_P(
    DefaultsAndSpokeBands, ThruHolePlated,
    ::testing::Values(ThruHoleCase{"ImperialDefaults", false, false, nullptr, "56.0 mils", "80.0 mils", "10 mils"},
                      ThruHoleCase{"MetricDefaults", true, false, nullptr, "1.422 mm", "2.032 mm", "0.254 mm"},
                      ThruHoleCase{"MetricDefaultsComma", true, true, nullptr, "1.422 mm", "2.032 mm", "0.254 mm"},
                      ThruHoleCase{"SpokeAtFourteenMils", false, false, "14", "38.0 mils", "62.0 mils", "6 mils"},
                      ThruHoleCase{"SpokeJustAboveFourteen", false, false, "14.01", "38.0 mils", "62.0 mils", "8 mils"},
                      ThruHoleCase{"SpokeAt124Mils", false, false, "124", "148.0 mils", "172.0 mils", "20 mils"},
                      ThruHoleCase{"SpokeAbove124Mils", false, false, "124.5", "148.5 mils", "172.5 mils", "25 mils"},
                      ThruHoleCase{"MetricSpokeAtBound", true, false, "0.3556", "0.965 mm", "1.575 mm", "0.1524 mm"},
                      ThruHoleCase{"MetricSpokeAtBoundComma", true, true, "0,3556", "0.965 mm", "1.575 mm",
                                   "0.1524 mm"}),
    testing_support::NameField{});

struct DrillLimitCase {
    const char* name;
    bool metric;
    bool comma;
    const char* typed;
    const char* message;
    const char* reset;
    const char* pad;  // the results follow the reset value
    const char* spoke;
    const char* hole;  // the non-plated outer layer pad: the reset drill itself
};

class ThruHoleDrillLimits : public ::testing::TestWithParam<DrillLimitCase> {};

// The reset re-runs the solve cycle; the pass that read the bad value must not write after it.
TEST_P(ThruHoleDrillLimits, ResetAndSolveFromTheResetValue) {
    const DrillLimitCase& c = GetParam();
    // A fresh fixture per style keeps the plated run from leaving state for the non-plated one,
    // and the style is chosen before the bad drill is typed.
    for (const int style : {0, 1}) {  // plated, then non-plated: both are checked
        PadstackFixture h(kThruHole, c.metric, c.comma);
        h.Select("RadioGroup7", style);
        h.TakeMessages();
        h.TypeEnter("Edit33", c.typed);
        // Exactly one message is expected, the limit text, spelled with the user's separator in
        // the comma cases. The field is then reset to the nearest limit.
        EXPECT_EQ(h.TakeMessages(), Messages{c.message}) << style;
        EXPECT_EQ(h.text("Edit33"), c.reset);
        if (style == 0) {
            // For a plated hole the pad grows from the reset drill by twice the 12-mil ring, so 1
            // gives 25 mils and 250 gives 274 mils.
            EXPECT_EQ(h.text("Edit36"), c.pad);
            EXPECT_EQ(h.text("Edit40"), c.spoke);
        } else {
            // For a non-plated hole the outer layer pad is the drill itself, so the reset value
            // shows as 1.0 mils or 6.350 mm.
            EXPECT_EQ(h.text("Edit36"), c.hole);
        }
    }
}

// The metric limits are the imperial ones converted, 1 mil = 0.0254 mm and 250 mils = 6.35 mm, so
// the results agree too: 0.635 mm is 25 mils and 6.960 mm is 274 mils.
INSTANTIATE_TEST_SUITE_P(
    Limits, ThruHoleDrillLimits,
    ::testing::Values(
        DrillLimitCase{"ImperialBelow", false, false, "0.5", "Drill diameter can't be less than 1mil...", "1",
                       "25.0 mils", "6 mils", "1.0 mils"},
        DrillLimitCase{"ImperialAbove", false, false, "300",
                       "Drill diameter can't be greater than 250mils. Holes larger the 250mils need to be routed out",
                       "250", "274.0 mils", "25 mils", "250.0 mils"},
        DrillLimitCase{"MetricBelow", true, false, "0.02", "Drill diameter can't be less than 0.0254mm", "0.0254",
                       "0.635 mm", "0.1524 mm", "0.025 mm"},
        DrillLimitCase{"MetricAboveComma", true, true, "7",
                       "Drill diameter can't be greater than 6,35mm. Holes larger the 6,35mm need to be routed out",
                       "6,35", "6.960 mm", "0.635 mm", "6.350 mm"},
        DrillLimitCase{"MetricBelowComma", true, true, "0,01", "Drill diameter can't be less than 0,0254mm", "0,0254",
                       "0.635 mm", "0.1524 mm", "0.025 mm"}),
    testing_support::NameField{});

TEST(PadstackThruHole, DrillAtTheLimitsIsAccepted) {
    PadstackFixture h;
    // Both limits are inclusive: exactly 1 or 250 raises no message, and the field keeps the text
    // as typed. One fixture serves both values in turn.
    for (const char* drill : {"1", "250"}) {
        h.TypeEnter("Edit33", drill);
        EXPECT_EQ(h.TakeMessages(), Messages{}) << drill;
        EXPECT_EQ(h.text("Edit33"), drill);
    }
}

struct PresetCase {
    const char* name;
    bool metric;
    int preset;
    const char* drill;
    const char* external;
    const char* signal;
    const char* plane;
};

class HoleTypePreset : public ::testing::TestWithParam<PresetCase> {};

TEST_P(HoleTypePreset, LocksANonPlatedHole) {
    const PresetCase& c = GetParam();
    PadstackFixture h(kThruHole, c.metric);
    // A preset forces a non-plated hole. The drill and the outer pad equal the preset drill, the
    // signal pad adds the held ring twice (125 + 2 × 12 = 149), and the plane pad adds the
    // isolation once more (149 + 12 = 161). For preset 6, 209 gives 233 and 245.
    h.Select("ComboBox2", c.preset);
    EXPECT_EQ(h.TakeMessages(), Messages{});
    EXPECT_EQ(h.text("Edit33"), c.drill);
    EXPECT_EQ(h.text("Edit36"), c.external);
    EXPECT_EQ(h.text("Edit37"), c.signal);
    EXPECT_EQ(h.text("Edit38"), c.plane);
    EXPECT_EQ(h.text("Edit34"), "N/A");
    EXPECT_EQ(h.text("Edit35"), "N/A");
    EXPECT_EQ(h.caption("Label69"), "Pad Diameter");
    EXPECT_FALSE(h.enabled("Edit33"));
    EXPECT_FALSE(h.enabled("Edit34"));
    EXPECT_FALSE(h.enabled("RadioGroup7"));
    EXPECT_EQ(h.get<form::RadioGroup>("RadioGroup7").itemIndex(), 1);
    for (const char* hidden : {"Edit39", "Edit40", "Label64", "Label65"}) EXPECT_FALSE(h.visible(hidden)) << hidden;
}

INSTANTIATE_TEST_SUITE_P(
    Presets, HoleTypePreset,
    ::testing::Values(PresetCase{"StdToolingImperial", false, 1, "125", "125.0 mils", "149.0 mils", "161.0 mils"},
                      PresetCase{"StdToolingMetric", true, 1, "3.175", "3.175 mm", "4.445 mm", "4.445 mm"},
                      PresetCase{"Mounting10Imperial", false, 6, "209", "209.0 mils", "233.0 mils", "245.0 mils"}),
    testing_support::NameField{});

TEST(PadstackThruHole, CustomHoleRestoresThePlatedFields) {
    for (const bool comma : {false, true}) {
        PadstackFixture h(kThruHole, false, comma);
        // Preset 2 only sets up the lock. Choosing custom (item 0) must bring back the plated
        // defaults: drill 32, ring and isolation with four decimals in the user's separator, the
        // controls enabled, and a 56-mil pad.
        h.Select("ComboBox2", 2);
        h.Select("ComboBox2", 0);
        EXPECT_EQ(h.text("Edit33"), "32");
        EXPECT_EQ(h.text("Edit34"), comma ? "12,0000" : "12.0000");
        EXPECT_EQ(h.text("Edit35"), comma ? "12,0000" : "12.0000");
        EXPECT_TRUE(h.enabled("Edit33"));
        EXPECT_TRUE(h.enabled("RadioGroup7"));
        EXPECT_EQ(h.text("Edit36"), "56.0 mils");
        EXPECT_EQ(h.TakeMessages(), Messages{});
    }
}

TEST(PadstackThruHole, PadStyleRoundTripKeepsTheRingAsFourDecimals) {
    PadstackFixture h;
    h.TypeEnter("Edit34", "12");
    // Going non-plated shows "N/A" but keeps the ring's value: the signal pad is 32 + 2 × 12 = 56
    // and the plane pad 56 + 12 = 68. Back on plated, the typed "12" returns as "12.0000" and the
    // relief is again 80.
    h.Select("RadioGroup7", 1);
    EXPECT_EQ(h.text("Edit34"), "N/A");
    EXPECT_EQ(h.text("Edit37"), "56.0 mils");  // held ring on both sides
    EXPECT_EQ(h.text("Edit38"), "68.0 mils");  // isolation once
    h.Select("RadioGroup7", 0);
    EXPECT_EQ(h.text("Edit34"), "12.0000");
    EXPECT_TRUE(h.enabled("Edit34"));
    EXPECT_EQ(h.text("Edit38"), "80.0 mils");
}

// Coming back from another calculator keeps the preset's drill, style and locks.
TEST(PadstackThruHole, ReturningToThruHoleKeepsThePresetLock) {
    PadstackFixture h;
    h.Select("ComboBox2", 1);
    h.Select("RadioGroup14", kCornerToCorner);
    // Corner-to-corner reads a side length from Edit33, so the lock must lift while that type is
    // shown and return with thru-hole.
    EXPECT_TRUE(h.enabled("Edit33"));
    h.Select("RadioGroup14", kThruHole);
    EXPECT_EQ(h.text("Edit33"), "125");
    EXPECT_FALSE(h.enabled("Edit33"));
    EXPECT_FALSE(h.enabled("RadioGroup7"));
    EXPECT_EQ(h.text("Edit36"), "125.0 mils");
    EXPECT_EQ(h.text("Edit37"), "149.0 mils");
    EXPECT_EQ(h.TakeMessages(), Messages{});

    // After custom, the same round trip must leave the field unlocked and show the default drill
    // of 32.
    h.Select("ComboBox2", 0);
    h.Select("RadioGroup14", kCornerToCorner);
    h.Select("RadioGroup14", kThruHole);
    EXPECT_EQ(h.text("Edit33"), "32");
    EXPECT_TRUE(h.enabled("Edit33"));
    EXPECT_TRUE(h.enabled("RadioGroup7"));
}

// --- The other calculators -------------------------------------------------------------------

struct ResultsCase {
    const char* name;
    int type;
    bool metric;
    std::vector<std::pair<const char*, const char*>> typed;
    std::vector<std::pair<const char*, std::string>> shown;
};
// Gives gtest the case name to print in failure output, in place of a dump of the struct's bytes.
void PrintTo(const ResultsCase& c, std::ostream* out) { *out << c.name; }

class PadstackResults : public ::testing::TestWithParam<ResultsCase> {};

TEST_P(PadstackResults, ShowTheCalculatedTexts) {
    const ResultsCase& c = GetParam();
    PadstackFixture h(c.type, c.metric);
    for (const auto& [field, text] : c.typed) h.Type(field, text);
    // The typed values are not entered one by one, so this single Solve produces every result, and
    // no message may appear.
    h.Solve();
    EXPECT_EQ(h.TakeMessages(), Messages{});
    for (const auto& [field, text] : c.shown) EXPECT_EQ(h.text(field), text) << field;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PadstackResults,
    ::testing::Values(
        ResultsCase{
            "ConductorPadDefaults", kConductorPad, false, {}, {{"Edit36", "64.00 mils"}, {"Edit37", "16.00 mils"}}},
        ResultsCase{
            "ConductorPadMetricDefaults", kConductorPad, true, {}, {{"Edit36", "1.626 mm"}, {"Edit37", "0.4064 mm"}}},
        ResultsCase{"ConductorPadNoRoom",
                    kConductorPad,
                    false,
                    {{"Edit33", "60"}},
                    {{"Edit36", "24.00 mils"}, {"Edit37", "-4.00 mils"}}},
        ResultsCase{"ConductorPadBgaDefaults", kConductorPadBga, false, {}, {{"Edit36", "19.000 mils"}}},
        ResultsCase{"ConductorPadBgaMetricDefaults", kConductorPadBga, true, {}, {{"Edit36", "0.3468 mm"}}},
        ResultsCase{"CornerDefaults",
                    kCornerToCorner,
                    false,
                    {},
                    {{"Edit36", "141.42 mils"}, {"Edit37", "143.00 mils"}, {"Edit38", "152.00 mils"}}},
        ResultsCase{"CornerMetricDefaults",
                    kCornerToCorner,
                    true,
                    {},
                    {{"Edit36", "3.592 mm"}, {"Edit37", "3.643 mm"}, {"Edit38", "3.872 mm"}}},
        ResultsCase{"CornerTieGoesToEven",
                    kCornerToCorner,
                    false,
                    {{"Edit33", "1.5"}, {"Edit34", "2"}},
                    {{"Edit36", "2.50 mils"}, {"Edit37", "4.00 mils"}, {"Edit38", "14.00 mils"}}}),
    testing_support::NameField{});

// c = sqrt(a^2 + b^2) without overflow: a^2 alone is beyond any double.
TEST(PadstackCornerToCorner, HugeSidesGiveAFiniteDiagonal) {
    PadstackFixture h(kCornerToCorner);
    h.Type("Edit33", "3e200");
    // Entering the last side solves. Adding 2 or 11 to 5e200 is lost in rounding, so all three
    // fields must equal the diagonal within 1e-12.
    h.TypeEnter("Edit34", "4e200");
    for (const char* field : {"Edit36", "Edit37", "Edit38"}) {
        const std::string text = h.text(field);
        // The assertion runs before std::stod, which reads the leading number and stops at "
        // mils", so an "Error" text fails cleanly instead of making stod throw.
        ASSERT_NE(text, "Error") << field;
        EXPECT_NEAR(std::stod(text) / 5e200, 1, 1e-12) << field;
    }
}

struct WarningCase {
    const char* name;
    bool metric;
    const char* distance;
    const char* minimumRing;
    bool warns;
};

class AnnularRingWarning : public ::testing::TestWithParam<WarningCase> {};

TEST_P(AnnularRingWarning, ShowsOnlyWhenTheRingDoesNotFit) {
    const WarningCase& c = GetParam();
    PadstackFixture h(kConductorPad, c.metric);
    h.Type("Edit33", c.distance);
    // The warning shows when the calculated ring falls below the minimum in Edit213. An exact fit
    // does not warn: a 100-mil distance with a 16-mil minimum gives a ring of exactly 16 and stays
    // Navy.
    h.TypeEnter("Edit213", c.minimumRing);
    const form::Color expected = c.warns ? form::Color::Red : form::Color::Navy;
    EXPECT_EQ(h.color("Edit36"), expected);
    EXPECT_EQ(h.color("Edit37"), expected);
    for (const char* label : {"Label175", "Label176", "Label177"}) EXPECT_EQ(h.visible(label), c.warns) << label;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnnularRingWarning,
    ::testing::Values(WarningCase{"Defaults", false, "100", "7", false}, WarningCase{"NoRoom", false, "60", "7", true},
                      WarningCase{"RingExactlyFitsImperial", false, "100", "16", false},
                      // 2.54 - (2 x 0.3048 + 0.3048) and 2 x 0.4064 + 0.8128 differ in the last bit
                      WarningCase{"RingExactlyFitsMetric", true, "2.54", "0.4064", false},
                      WarningCase{"RingJustTooLargeMetric", true, "2.54", "0.4065", true}),
    testing_support::NameField{});

TEST(PadstackConductorPad, WarningColourDoesNotOutliveTheType) {
    PadstackFixture h(kConductorPad);
    h.TypeEnter("Edit33", "60");
    ASSERT_EQ(h.color("Edit36"), form::Color::Red);
    // Each pass ends by putting the conductor pad back in the red state (a 60-mil distance gives a
    // −4 ring, below 7). Every other type in turn must then clear both colours and hide the label.
    for (const int type : {kCornerToCorner, kBgaLand, kConductorPadBga, kThruHole}) {
        h.Select("RadioGroup14", type);
        EXPECT_EQ(h.color("Edit36"), form::Color::Navy) << type;
        EXPECT_EQ(h.color("Edit37"), form::Color::Navy) << type;
        EXPECT_FALSE(h.visible("Label175")) << type;
        h.Select("RadioGroup14", kConductorPad);
        h.TypeEnter("Edit33", "60");
    }
}

// A field the current calculator does not use may hold anything.
TEST(PadstackInputs, JunkInAFieldTheTypeDoesNotUseBlocksNothing) {
    PadstackFixture h(kConductorPadBga);
    // The BGA conductor pad reads Edit35, so junk there raises the conversion message.
    // Corner-to-corner does not read Edit35, so it solves from its own defaults without a message.
    h.TypeEnter("Edit35", "x");
    EXPECT_EQ(h.TakeMessages(), Messages{"'x' is not a valid floating point value"});
    h.Select("RadioGroup14", kCornerToCorner);
    EXPECT_EQ(h.TakeMessages(), Messages{});
    EXPECT_EQ(h.text("Edit36"), "141.42 mils");

    h.Select("RadioGroup14", kConductorPadBga);  // its defaults clear the field
    // Edit211 is hidden for this type, so the solve ignores the "y" typed into it.
    h.Type("Edit211", "y");
    h.Solve();
    EXPECT_EQ(h.TakeMessages(), Messages{});
    EXPECT_EQ(h.text("Edit36"), "19.000 mils");
}

TEST(PadstackInputs, TypeDefaultsLeaveOtherFieldsAsTheyAre) {
    PadstackFixture h(kConductorPadBga);
    // The thru-hole defaults rewrite only the drill. The ring of 13 and isolation of 4 left by the
    // BGA conductor defaults stay, so the pad is 32 + 2 × 13 = 58 mils.
    h.Select("RadioGroup14", kThruHole);
    EXPECT_EQ(h.text("Edit34"), "13");
    EXPECT_EQ(h.text("Edit35"), "4");
    EXPECT_EQ(h.text("Edit33"), "32");
    EXPECT_EQ(h.text("Edit36"), "58.0 mils");
}

struct DefaultsCase {
    const char* name;
    int type;
    bool comma;
    std::vector<std::pair<const char*, const char*>> shown;
};
void PrintTo(const DefaultsCase& c, std::ostream* out) { *out << c.name; }

class MetricTypeDefaults : public ::testing::TestWithParam<DefaultsCase> {};

TEST_P(MetricTypeDefaults, AreWrittenInTheUsersSpelling) {
    const DefaultsCase& c = GetParam();
    PadstackFixture h(c.type, true, c.comma);
    // The defaults typed into fields follow the user's separator, while a computed result keeps a
    // point, as "0.3468 mm" shows in the comma case.
    for (const auto& [field, text] : c.shown) EXPECT_EQ(h.text(field), text) << field;
}

// The point case checks the same two-decimal default, "1.00", so the formatting is not tied to the
// comma path.
INSTANTIATE_TEST_SUITE_P(
    Cases, MetricTypeDefaults,
    ::testing::Values(DefaultsCase{"ConductorPadComma",
                                   kConductorPad,
                                   true,
                                   {{"Edit33", "2,54"},
                                    {"Edit34", "0,3048"},
                                    {"Edit35", "0,3048"},
                                    {"Edit211", "0,8128"},
                                    {"Edit213", "0,1778"}}},
                      DefaultsCase{
                          "ConductorPadBgaComma",
                          kConductorPadBga,
                          true,
                          {{"Edit33", "1,00"}, {"Edit34", "0,45"}, {"Edit35", "0,1016"}, {"Edit36", "0.3468 mm"}}},
                      DefaultsCase{"ConductorPadBgaPoint", kConductorPadBga, false, {{"Edit33", "1.00"}}},
                      DefaultsCase{"CornerComma", kCornerToCorner, true, {{"Edit33", "2,54"}, {"Edit34", "2,54"}}}),
    testing_support::NameField{});

// --- Layout per type -------------------------------------------------------------------------

struct TypeLayoutCase {
    const char* name;
    int type;
    std::vector<const char*> shown;
    std::vector<const char*> hidden;
    std::vector<std::pair<const char*, const char*>> captions;
};
void PrintTo(const TypeLayoutCase& c, std::ostream* out) { *out << c.name; }

class PadstackTypeLayout : public ::testing::TestWithParam<TypeLayoutCase> {};

TEST_P(PadstackTypeLayout, ShowsOnlyTheTypesControls) {
    const TypeLayoutCase& c = GetParam();
    // Starting on the conductor pad and passing through corner-to-corner means the target type
    // must hide whatever either earlier type showed. For corner itself the second select repeats
    // the first.
    PadstackFixture h(kConductorPad);  // from a type that shows much
    h.Select("RadioGroup14", kCornerToCorner);
    h.Select("RadioGroup14", c.type);
    for (const char* name : c.shown) EXPECT_TRUE(h.visible(name)) << name;
    for (const char* name : c.hidden) EXPECT_FALSE(h.visible(name)) << name;
    for (const auto& [label, caption] : c.captions) EXPECT_EQ(h.caption(label), caption) << label;
    // Only the BGA land type disables Solve and the unit list, and only thru-hole enables the
    // plated/non-plated choice.
    const bool bga = c.type == kBgaLand;
    EXPECT_EQ(h.form().solveButton.enabled(), !bga);
    EXPECT_EQ(h.form().unitsList.enabled(), !bga);
    EXPECT_EQ(h.enabled("RadioGroup7"), c.type == kThruHole);
}

INSTANTIATE_TEST_SUITE_P(
    Types, PadstackTypeLayout,
    ::testing::Values(
        TypeLayoutCase{
            "ThruHole",
            kThruHole,
            {"Edit33", "Edit34", "Edit35", "ComboBox2", "Label73", "Edit39", "Edit40", "Label69", "Image5"},
            {"ComboBox4", "Edit211", "Label76", "Memo3", "Label271", "Image48", "Image45"},
            {{"Label61", "Drill Diameter"}, {"Label68", "External Layers"}, {"Label66", "Internal Plane Layers"}}},
        TypeLayoutCase{"BgaLand",
                       kBgaLand,
                       {"ComboBox4", "Edit36", "Edit37", "Memo3", "Image12", "Label67"},
                       {"Edit33", "Edit34", "Edit35", "Label62", "Label63", "Edit38", "Label66", "Label70", "Image5"},
                       {{"Label61", "Nominal Ball Diameter"}, {"Label67", "Land Variation"}}},
        TypeLayoutCase{"ConductorPad",
                       kConductorPad,
                       {"Edit33", "Edit34", "Edit35", "Edit211", "Edit213", "Label76", "Label174", "Image45"},
                       {"Edit38", "Label66", "ComboBox2", "Label70", "Edit39", "Label175"},
                       {{"Label63", "Spacing Constriant"}, {"Label67", "Calculated Annular Ring"}}},
        TypeLayoutCase{"ConductorPadBga",
                       kConductorPadBga,
                       {"Edit33", "Edit34", "Edit35", "Edit36", "Image10"},
                       {"Edit37", "Label67", "Edit38", "Edit211", "Label271"},
                       {{"Label62", "Land Diameter"}, {"Label68", "Maximum Conductor Width"}}},
        TypeLayoutCase{"CornerToCorner",
                       kCornerToCorner,
                       {"Edit33", "Edit34", "Edit37", "Edit38", "Label271", "Label274", "Image48"},
                       {"Edit35", "Label63", "Edit39", "Memo3", "Image10"},
                       {{"Label62", "Length of side b"}, {"Label66", "Suggested Max Drill"}}}),
    testing_support::NameField{});

// --- BGA lands -------------------------------------------------------------------------------

TEST(PadstackBgaLand, BallListDrivesTheLandTexts) {
    for (const bool comma : {false, true}) {
        PadstackFixture h(kBgaLand, false, comma);
        // In the comma pass, spelled turns each point of an expected text into a comma, since the
        // ball list and the land texts follow the user's separator.
        const auto spelled = [comma](std::string text) {
            if (comma)
                for (char& ch : text)
                    if (ch == '.') ch = ',';
            return text;
        };
        const auto& balls = h.get<form::ComboBox>("ComboBox4");
        // There are 13 ball sizes, from 0.75 mm down to 0.15 mm. The first is chosen on entry and
        // its land and variation range are written at once.
        EXPECT_EQ(balls.items().size(), 13u);
        EXPECT_EQ(balls.text(), spelled("0.75 mm"));
        EXPECT_EQ(balls.items().back(), spelled("0.15 mm"));
        EXPECT_EQ(h.text("Edit36"), spelled("0.55 mm"));
        EXPECT_EQ(h.text("Edit37"), spelled("0.60 mm - 0.50 mm"));
        h.Select("ComboBox4", 4);  // 0.50 mm shares the 0.55 mm row
        EXPECT_EQ(h.text("Edit36"), spelled("0.40 mm"));
        EXPECT_EQ(h.text("Edit37"), spelled("0.45 mm - 0.35 mm"));
        // The last item checks that the end of the table is reached: 0.15 mm gives a 0.13 mm land.
        h.Select("ComboBox4", 12);
        EXPECT_EQ(h.text("Edit36"), spelled("0.13 mm"));
        EXPECT_EQ(h.text("Edit37"), spelled("0.15 mm - 0.10 mm"));
        EXPECT_EQ(h.TakeMessages(), Messages{});
    }
}

TEST(PadstackBgaLand, ActivationKeepsSolveDisabled) {
    PadstackFixture h(kBgaLand);
    h.Page(0);
    // Leaving for page 0 and returning reactivates the page. Solve must stay off for this type,
    // and the first ball's land must still show without a message.
    h.Page(4);
    EXPECT_FALSE(h.form().solveButton.enabled());
    // Activation enables the unit switch by the page's own rule; only choosing the type locks it.
    EXPECT_TRUE(h.form().unitsList.enabled());
    EXPECT_EQ(h.text("Edit36"), "0.55 mm");
    EXPECT_EQ(h.TakeMessages(), Messages{});
}

// --- Unit switch -----------------------------------------------------------------------------

// While the ring and isolation fields read "N/A" the non-plated pad is sized from the values
// last read; they and the texts put aside for "Plated" follow the unit system.
TEST(PadstackUnitSwitch, ConvertsTheHeldRingIsolationAndSavedTexts) {
    for (const bool comma : {false, true}) {
        // The run starts metric, where the default ring is 0.3048 mm, which is 12 mils.
        PadstackFixture h(kThruHole, true, comma);
        EXPECT_EQ(h.text("Edit34"), comma ? "0,3048" : "0.3048");
        h.Select("ComboBox2", 1);
        // With preset 1 locked, switching to imperial rewrites the drill as 125 mils and converts
        // the held ring and isolation to 12. The pads are then 125 + 24 = 149 and 149 + 12 = 161.
        h.Select("RadioGroup6", 0);
        EXPECT_EQ(h.TakeMessages(), Messages{});
        EXPECT_EQ(h.text("Edit33"), "125");
        EXPECT_EQ(h.text("Edit34"), "N/A");
        EXPECT_EQ(h.text("Edit37"), "149.0 mils");
        EXPECT_EQ(h.text("Edit38"), "161.0 mils");
        EXPECT_NEAR(h.page().annularRing(), 12, 1e-12);
        EXPECT_NEAR(h.page().isolation(), 12, 1e-12);

        h.Select("ComboBox2", 0);
        // Custom brings back the put-aside texts converted to imperial, "12" for both, and a pad
        // of 32 + 24 = 56 mils.
        EXPECT_EQ(h.text("Edit34"), "12");
        EXPECT_EQ(h.text("Edit35"), "12");
        EXPECT_EQ(h.text("Edit36"), "56.0 mils");

        h.Select("ComboBox2", 1);
        // Switching back to metric with the preset locked converts the saved text to 0.3048 in the
        // user's spelling. Custom then gives 0.8128 + 2 × 0.3048 = 1.4224, shown as 1.422 mm.
        h.Select("RadioGroup6", 1);
        EXPECT_EQ(h.page().savedAnnularRing(), comma ? "0,3048" : "0.3048");
        h.Select("ComboBox2", 0);
        EXPECT_EQ(h.text("Edit36"), "1.422 mm");
    }
}

// --- Random inputs against the formulas written out ------------------------------------------

TEST(PadstackRandom, AgreesWithAnIndependentCalculation) {
    // The fixed seed makes failures repeatable. Drills from 1 to 250 stay inside the accepted
    // limits, so no reset gets in the way.
    std::mt19937 random(20261215);
    std::uniform_real_distribution<double> drill(1, 250);
    std::uniform_real_distribution<double> length(0, 100);
    PadstackFixture h;
    for (int i = 0; i < 40; ++i) {
        // Rounding to one decimal before typing makes the typed text exactly the value the
        // expected formula uses.
        const double d = std::round(drill(random) * 10) / 10;
        const double r = std::round(length(random) * 10) / 10;
        const double iso = std::round(length(random) * 10) / 10;
        h.Type("Edit33", form::Format("%.1f", d));
        h.Type("Edit34", form::Format("%.1f", r));
        h.TypeEnter("Edit35", form::Format("%.1f", iso));
        // The pad is d + 2r and the relief adds 2 × iso to it, formatted with the same %.1f the
        // page shows.
        EXPECT_EQ(h.text("Edit36"), form::Format("%.1f mils", d + r + r)) << d << " " << r;
        EXPECT_EQ(h.text("Edit38"), form::Format("%.1f mils", d + r + r + iso + iso)) << d << " " << r << " " << iso;
    }
    h.Select("RadioGroup14", kCornerToCorner);
    for (int i = 0; i < 40; ++i) {
        // Two decimals here, to match the %.2f format of the corner results.
        const double a = std::round(length(random) * 100) / 100;
        const double b = std::round(length(random) * 100) / 100;
        h.Type("Edit33", form::Format("%.2f", a));
        h.TypeEnter("Edit34", form::Format("%.2f", b));
        const double c = std::sqrt(a * a + b * b);
        EXPECT_EQ(h.text("Edit36"), form::Format("%.2f mils", c)) << a << " " << b;
        // nearbyint rounds in the current mode, which by default sends ties to even, the rule
        // CornerTieGoesToEven shows the page follows.
        EXPECT_EQ(h.text("Edit38"), form::Format("%0.2f mils", std::nearbyint(c + 11))) << a << " " << b;
    }
}

// --- Through kalvex-cli ----------------------------------------------------------------------

TEST(PadstackScript, ShowsTheStandardFigures) {
    // With no input the script's page-4 defaults match the fixture's: 56.0, 80.0 and 10 mils.
    // --only limits the JSON to the listed controls.
    const auto thruHole = RunScriptJson({"--only", "Edit36,Edit38,Edit40", "page:4"})["controls"];
    EXPECT_EQ(thruHole["Edit36"]["text"], "56.0 mils");
    EXPECT_EQ(thruHole["Edit38"]["text"], "80.0 mils");
    EXPECT_EQ(thruHole["Edit40"]["text"], "10 mils");

    const auto json = RunScriptJson(
        {"--only", "Edit33,Edit36,Edit37", "page:4", "select:RadioGroup14=2", "set:Edit33=60", "enter:Edit33"});
    EXPECT_EQ(json["controls"]["Edit36"]["text"], "24.00 mils");
    EXPECT_EQ(json["controls"]["Edit37"]["text"], "-4.00 mils");
    EXPECT_EQ(json["controls"]["Edit37"]["color"], "red");

    const auto corner = RunScriptJson(
        {"--only", "Edit36,Edit37,Edit38", "page:4", "select:RadioGroup6=1", "select:RadioGroup14=4"})["controls"];
    EXPECT_EQ(corner["Edit36"]["text"], "3.592 mm");
    EXPECT_EQ(corner["Edit37"]["text"], "3.643 mm");
    EXPECT_EQ(corner["Edit38"]["text"], "3.872 mm");
}

TEST(PadstackScript, DrillResetAndCommaBallList) {
    const auto json = RunScriptJson({"--only", "Edit33,Edit36", "page:4", "set:Edit33=300", "enter:Edit33"});
    // The reset message is the last in the list, the drill text returns to 250, and the pad to 274
    // mils.
    EXPECT_EQ(json["messages"].back(),
              "Drill diameter can't be greater than 250mils. Holes larger the 250mils need to be routed out");
    EXPECT_EQ(json["controls"]["Edit33"]["text"], "250");
    EXPECT_EQ(json["controls"]["Edit36"]["text"], "274.0 mils");

    // With --decimal comma, ball item 9 shows 0,25 mm and its land texts in comma spelling.
    const auto bga = RunScriptJson({"--decimal", "comma", "--only", "ComboBox4,Edit36,Edit37", "page:4",
                                    "select:RadioGroup14=1", "select:ComboBox4=9"})["controls"];
    EXPECT_EQ(bga["ComboBox4"]["text"], "0,25 mm");
    EXPECT_EQ(bga["Edit36"]["text"], "0,20 mm");
    EXPECT_EQ(bga["Edit37"]["text"], "0,20 mm - 0,17 mm");
}

}  // namespace

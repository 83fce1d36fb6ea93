/*
 * Tests page 7, the conductor impedance page, for six line structures, through the ImpedancePage
 * helper. The helper chooses the unit system before opening the page, selects the structure, drops
 * the messages from opening, and solves once after typing a whole geometry. The table-driven
 * suites check the published impedances, the fields and labels each structure shows or hides, and
 * the input checks that report and reset values. They also check the restriction rows that turn
 * red outside a formula's range. The last tests check that no control shows nan or inf for extreme
 * input, and compare random geometries with the reference models.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "calc/impedance/reference_lines.hpp"
#include "form/format.hpp"
#include "support/case_names.hpp"
#include "support/headless.hpp"

namespace {

using testing_support::Headless;
using testing_support::PrintTo;
using Fields = std::vector<std::pair<std::string, std::string>>;

// The values match the item order of RadioGroup3, so they are passed straight to Select. The loops
// rely on kMicrostrip to kCoplanar covering all six, in order.
enum Structure { kMicrostrip, kEmbed, kStripline, kAsym, kDual, kCoplanar };

// Page 7 with a structure chosen, optionally in Metric (the unit switch proper comes later: the
// page computes in whatever system the units list shows).
struct ImpedancePage {
    explicit ImpedancePage(int structure, bool metric = false, form::DecimalStyle style = form::DecimalStyle::Point())
        : h(std::move(style)) {
        // The unit list is set before page 7 opens, so the page's defaults and first solve are
        // already in that system.
        if (metric) h.Select("RadioGroup6", 1);
        h.Page(7);
        h.Select("RadioGroup3", structure);
        // Drops messages raised while opening the page, so each test sees only those its own input
        // causes.
        h.TakeMessages();
    }
    // Fields are typed in vector order without Enter, and one Solve then runs over the complete
    // geometry. This way a check never sees a half-typed combination.
    void TypeAll(const Fields& fields) {
        for (const auto& [name, text] : fields) h.Type(name, text);
        h.Solve();
    }
    // effectiveColor is the colour actually shown, which is what the red and navy checks need.
    form::Color color(const std::string& name) { return h.get(name).effectiveColor(); }
    bool visible(const std::string& name) { return h.get(name).visible(); }
    Headless h;
};

// One published-figure case: the structure index, the field texts to type, and the texts the named
// controls must show.
struct FigureCase {
    const char* name;
    int structure;
    Fields typed;
    Fields shown;
};

class PublishedFigures : public ::testing::TestWithParam<FigureCase> {};

// The figures users check the program against (Imperial, Er 4.6, 0.5 oz base, 1 oz plating).
TEST_P(PublishedFigures, Show) {
    const FigureCase& c = GetParam();
    ImpedancePage page(c.structure);
    page.TypeAll(c.typed);
    for (const auto& [name, text] : c.shown) {
        form::Control& control = page.h.get(name);
        // The expected list mixes edit boxes and labels, so each control is read by text or
        // caption according to its kind.
        const std::string actual = control.kind() == form::Kind::Edit ? page.h.text(name) : page.h.caption(name);
        EXPECT_EQ(actual, text) << name;
    }
    EXPECT_TRUE(page.h.TakeMessages().empty());
}

// Label56 is the total copper: the 0.70-mil base, which stripline shows alone, plus plating, which
// only microstrip adds. Typing 0 in Edit226 moves Label290 and Zo only in the fourth decimal. In
// the Asym cases, with H1 10 and H2 8, the width switches between narrow and wide mode between
// 6.29 and 6.3. In Coplanar, Label108 is W / H = 5 / 10 = 0.500.
INSTANTIATE_TEST_SUITE_P(
    Structures, PublishedFigures,
    ::testing::Values(
        FigureCase{"MicrostripDefaults",
                   kMicrostrip,
                   {},
                   {{"Label56", "2.10 mils"},
                    {"Label290", "2.9022"},
                    {"Edit70", "83.6097 Ohms"},
                    {"Edit77", "144.3708 ps/in"},
                    {"Edit76", "1.7267 pF/in"},
                    {"Edit73", "12.0708 nH/in"}}},
        FigureCase{
            "MicrostripStatic", kMicrostrip, {{"Edit226", "0"}}, {{"Label290", "2.9020"}, {"Edit70", "83.6041 Ohms"}}},
        FigureCase{"Stripline",
                   kStripline,
                   {{"Edit67", "5"}, {"Edit68", "10"}},
                   {{"Label56", "0.70 mils"},
                    {"Edit70", "59.431 Ohms"},
                    {"Edit77", "181.7685 ps/in"},
                    {"Edit76", "3.0585 pF/in"},
                    {"Edit73", "10.8027 nH/in"},
                    {"Label261", "59.4311"}}},
        FigureCase{"AsymNarrow",
                   kAsym,
                   {{"Edit67", "5"}, {"Edit68", "10"}, {"Edit74", "8"}},
                   {{"Label116", "Narrow calculation mode"}, {"Edit70", "56.467 Ohms"}}},
        FigureCase{
            "AsymCentred", kAsym, {{"Edit67", "5"}, {"Edit68", "10"}, {"Edit74", "10"}}, {{"Edit70", "59.691 Ohms"}}},
        FigureCase{"AsymLastNarrow",
                   kAsym,
                   {{"Edit67", "6.29"}, {"Edit68", "10"}, {"Edit74", "8"}},
                   {{"Label116", "Narrow calculation mode"}, {"Edit70", "51.182 Ohms"}}},
        FigureCase{"AsymFirstWide",
                   kAsym,
                   {{"Edit67", "6.3"}, {"Edit68", "10"}, {"Edit74", "8"}},
                   {{"Label116", "Wide calculation mode"}, {"Edit70", "55.511 Ohms"}}},
        FigureCase{"AsymWide",
                   kAsym,
                   {{"Edit67", "10"}, {"Edit68", "10"}, {"Edit74", "8"}},
                   {{"Label116", "Wide calculation mode"}, {"Edit70", "43.871 Ohms"}}},
        FigureCase{"Dual",
                   kDual,
                   {{"Edit67", "5"}, {"Edit68", "10"}, {"Edit74", "8"}},
                   {{"Edit70", "68.648 Ohms"}, {"Edit76", "2.6478 pF/in"}, {"Edit73", "12.4780 nH/in"}}},
        FigureCase{"Coplanar",
                   kCoplanar,
                   {{"Edit67", "5"}, {"Edit68", "10"}, {"Edit74", "8"}},
                   {{"Edit70", "86.6408 Ohms"},
                    {"Label108", "0.500"},
                    {"Label107", "W/H = "},
                    {"Label56", "2.10 mils"},
                    {"Label85", "0.1 < W/H < 2.0"},
                    {"Label86", "T = 2.10mils"}}}),
    testing_support::NameField{});

// One structure's expected layout: the height caption and hint, the second dimension's caption,
// the controls that must be visible and hidden, and whether plating can be chosen.
struct SetupCase {
    const char* name;
    int structure;
    const char* label101;
    const char* label104;  // nullptr: the second dimension is hidden
    const char* hint68;
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
    bool platingEnabled;
};

class StructureSetup : public ::testing::TestWithParam<SetupCase> {};

TEST_P(StructureSetup, ConfiguresThePage) {
    const SetupCase& c = GetParam();
    ImpedancePage page(c.structure);
    EXPECT_EQ(page.h.caption("Label101"), c.label101);
    EXPECT_EQ(page.h.edit("Edit68").hint(), c.hint68);
    // Edit74 is visible exactly when the case names a caption for its label.
    EXPECT_EQ(page.visible("Edit74"), c.label104 != nullptr);
    if (c.label104) {
        EXPECT_EQ(page.h.caption("Label104"), c.label104);
    }
    for (const std::string& name : c.shown) EXPECT_TRUE(page.visible(name)) << name;
    for (const std::string& name : c.hidden) EXPECT_FALSE(page.visible(name)) << name;
    // Plating is enabled only for the surface microstrip. Both the plating selector and its
    // Edit138 box follow that rule.
    EXPECT_EQ(page.h.get("RadioGroup1").enabled(), c.platingEnabled);
    EXPECT_EQ(page.h.get("Edit138").enabled(), c.platingEnabled);
    // Every structure except coplanar lets the copper weight be chosen.
    EXPECT_EQ(page.h.get("RadioGroup4").enabled(), c.structure != kCoplanar);
    // The equal-height attention label starts hidden on every structure.
    // AttentionLabelsFollowEqualHeights covers when it appears.
    EXPECT_FALSE(page.visible("Label188"));
}

INSTANTIATE_TEST_SUITE_P(
    Structures, StructureSetup,
    ::testing::Values(SetupCase{"Microstrip",
                                kMicrostrip,
                                "Conductor Height (H)",
                                nullptr,
                                "Enter the conductor's distance above its reference plane.",
                                {"Edit226", "Edit73", "Label290", "Label289", "Label281", "Label283", "Image8"},
                                {"Label57", "Label85", "Label107", "Label260", "Label116", "SpeedButton1", "Image16"},
                                true},
                      SetupCase{"Embed",
                                kEmbed,
                                "Conductor Height (H1)",
                                "Conductor Height (H2)",
                                "Enter the total thickness of the substrate.",
                                {"Edit73", "Label57", "Label85", "Label86", "Label246", "Label107", "Label108",
                                 "Label111", "Label112", "Label260", "Label261", "Image16"},
                                {"Edit226", "Label290", "Label281", "Label116", "Image8"},
                                false},
                      SetupCase{"Stripline",
                                kStripline,
                                "Conductor Height (H)",
                                nullptr,
                                "Enter the conductor's distance above and/or below its reference plane.",
                                {"Label57", "Label246", "Label261", "Image22"},
                                {"Edit226", "Label290", "Label116"},
                                false},
                      SetupCase{"Asym",
                                kAsym,
                                "Conductor Height (H1)",
                                "Conductor Height (H2)",
                                "Enter the conductor's distance below its reference plane.",
                                {"Label116", "Edit77", "Image9"},
                                {"Label57", "Label107", "Label290", "Edit226"},
                                false},
                      SetupCase{"Dual",
                                kDual,
                                "Conductor Height (H)",
                                "Conductor Spacing (C)",
                                "Enter the conductor's distance above and/or below its reference plane.",
                                {"Edit77", "Image47"},
                                {"Label57", "Label107", "Label116", "Label290", "Edit226"},
                                false},
                      SetupCase{"Coplanar",
                                kCoplanar,
                                "Conductor Height (H)",
                                "Conductor Gap (G)",
                                "Enter the conductor's distance below its reference plane.",
                                {"Label57", "Label85", "Label86", "Label107", "Label108", "SpeedButton1", "Image19"},
                                {"Label246", "Label111", "Label260", "Edit73", "Label54", "Edit76", "Label114",
                                 "Edit77", "Label115", "Edit226", "Label290"},
                                false}),
    testing_support::NameField{});

// Weights are chosen first, RadioGroup4 at 4 and RadioGroup1 at 0, so the forced values can be
// seen to replace them. Coplanar sets both selectors and writes Base_Weight "1" and Plate_Weight
// "2" to the settings. It also disables Edit136, and SpeedButton1 explains why in a message.
TEST(ConductorImpedancePage, CoplanarWaveFixesTheCopperAndExplainsWhy) {
    ImpedancePage page(kMicrostrip);
    page.h.Select("RadioGroup4", 4);
    page.h.Select("RadioGroup1", 0);
    page.h.Select("RadioGroup3", kCoplanar);
    EXPECT_EQ(page.h.get<form::RadioGroup>("RadioGroup4").itemIndex(), 1);
    EXPECT_EQ(page.h.get<form::RadioGroup>("RadioGroup1").itemIndex(), 2);
    EXPECT_EQ(page.h.settings.values["Base_Weight"], "1");
    EXPECT_EQ(page.h.settings.values["Plate_Weight"], "2");
    EXPECT_FALSE(page.h.get("Edit136").enabled());
    page.h.form().Dispatch([&] { page.h.get<form::Button>("SpeedButton1").onClick(); });
    EXPECT_EQ(
        page.h.TakeMessages(),
        std::vector<std::string>{"Conductor thickness is disabled for this calculator due to formula restrictions."});

    // Manual copper changes only the shown thickness.
    const std::string zo = page.h.text("Edit70");
    // With manual copper, typing 3 changes only the thickness caption, to 4.40 mils. Zo is
    // unchanged because the coplanar formula takes no thickness, as reference::CoplanarZo below
    // shows.
    page.h.form().SetManualCopperWeight(true);
    page.h.TypeEnter("Edit136", "3");
    EXPECT_EQ(page.h.caption("Label56"), "4.40 mils");
    EXPECT_EQ(page.h.text("Edit70"), zo);
}

// Label57 belongs to the embedded layout and Label289 and Label282 to the microstrip one.
// Switching must show one set and hide the other.
TEST(ConductorImpedancePage, SwitchingStructuresSwapsTheIndications) {
    ImpedancePage page(kEmbed);
    EXPECT_TRUE(page.visible("Label57"));
    page.h.Select("RadioGroup3", kMicrostrip);
    EXPECT_FALSE(page.visible("Label57"));
    EXPECT_TRUE(page.visible("Label289"));
    EXPECT_TRUE(page.visible("Label282"));
    // The coplanar row caption does not stay behind.
    page.h.Select("RadioGroup3", kCoplanar);
    page.h.Select("RadioGroup3", kStripline);
    EXPECT_EQ(page.h.caption("Label107"), "(W) = ");
}

// Plating leaves the embedded Zo alone. On the surface microstrip, item 0 shows the 0.70-mil base
// alone and item 2 shows 2.10 mils.
TEST(ConductorImpedancePage, PlatingCountsOnlyForTheSurfaceMicrostrip) {
    ImpedancePage page(kEmbed);
    const std::string embedded = page.h.text("Edit70");
    page.h.Select("RadioGroup1", 0);
    EXPECT_EQ(page.h.text("Edit70"), embedded);
    page.h.Select("RadioGroup3", kMicrostrip);
    EXPECT_EQ(page.h.caption("Label56"), "0.70 mils");
    page.h.Select("RadioGroup1", 2);
    EXPECT_EQ(page.h.caption("Label56"), "2.10 mils");
}

// On the asymmetric stripline, equal H1 and H2 bring up Label188 and a red Label191, and unequal
// heights hide Label188 again. The dual stripline shows neither, even with equal values.
TEST(ConductorImpedancePage, AttentionLabelsFollowEqualHeights) {
    ImpedancePage page(kAsym);
    page.TypeAll({{"Edit68", "10"}, {"Edit74", "10"}});
    EXPECT_TRUE(page.visible("Label188"));
    EXPECT_TRUE(page.visible("Label191"));
    EXPECT_EQ(page.color("Label191"), form::Color::Red);
    page.TypeAll({{"Edit74", "8"}});
    EXPECT_FALSE(page.visible("Label188"));
    page.TypeAll({{"Edit74", "10"}});
    page.h.Select("RadioGroup3", kDual);
    EXPECT_FALSE(page.visible("Label188"));
    EXPECT_FALSE(page.visible("Label191"));
}

// --- checks, resets and re-runs --------------------------------------------------------------

struct CheckCase {
    const char* name;
    int structure;
    bool metric;
    bool comma;
    Fields typed;
    std::vector<std::string> messages;
    Fields after;  // field texts after the solve
};

class Checks : public ::testing::TestWithParam<CheckCase> {};

// Messages are compared in the order raised. "after" holds the texts left once the check has reset
// a field and the solve has run.
TEST_P(Checks, ReportAndReset) {
    const CheckCase& c = GetParam();
    ImpedancePage page(c.structure, c.metric, c.comma ? form::DecimalStyle::Comma() : form::DecimalStyle::Point());
    page.TypeAll(c.typed);
    EXPECT_EQ(page.h.TakeMessages(), c.messages);
    for (const auto& [name, text] : c.after) EXPECT_EQ(page.h.text(name), text) << name;
}

// These strings are compared character for character with the page's messages, so they must match
// exactly.
const char* const kEr = "Minimum Er value can't be less than or equal to 1";
const char* const kWidth = "Conductor width cannot be less less than or equal to zero.";
const char* const kHeight = "Conductor height cannot be less less than or equal to zero.";

// A rejected width resets to 1 mil, shown as 0.0254 mm in metric and 0,0254 with the comma style.
// Er resets to 1.01 because 1 itself is rejected. HeightFirstOfAll gets both messages, height
// before gap. EmbedHeight2PlusCopper is 9.3 + 0.7 = 10, equal to H1, so it is reported but H2
// keeps 9.3.
INSTANTIATE_TEST_SUITE_P(
    Page7, Checks,
    ::testing::Values(
        CheckCase{"ErOneRejected", kMicrostrip, false, false, {{"Edit7", "1"}}, {kEr}, {{"Edit7", "1.01"}}},
        CheckCase{"ErJustAboveOneAccepted", kMicrostrip, false, false, {{"Edit7", "1.01"}}, {}, {{"Edit7", "1.01"}}},
        CheckCase{"ErResetInComma", kStripline, false, true, {{"Edit7", "0,5"}}, {kEr}, {{"Edit7", "1,01"}}},
        CheckCase{"WidthImperial", kMicrostrip, false, false, {{"Edit67", "0"}}, {kWidth}, {{"Edit67", "1"}}},
        CheckCase{"WidthMetric", kMicrostrip, true, false, {{"Edit67", "0"}}, {kWidth}, {{"Edit67", "0.0254"}}},
        CheckCase{"WidthMetricComma", kDual, true, true, {{"Edit67", "-2"}}, {kWidth}, {{"Edit67", "0,0254"}}},
        CheckCase{"HeightFirstOfAll",
                  kCoplanar,
                  false,
                  false,
                  {{"Edit68", "-1"}, {"Edit74", "0"}},
                  {kHeight, "Conductor gap cannot be less less than or equal to zero."},
                  {{"Edit68", "1"}, {"Edit74", "1"}}},
        CheckCase{"EmbedHeight2", kEmbed, false, false, {{"Edit74", "0"}}, {kHeight}, {{"Edit74", "1"}}},
        CheckCase{"EmbedHeight2PlusCopper",
                  kEmbed,
                  false,
                  false,
                  {{"Edit68", "10"}, {"Edit74", "9.3"}},
                  {"Conductor Height2 can't be greater than or equal to Conductor Height1 + Copper Weight"},
                  {{"Edit74", "9.3"}}},
        CheckCase{"AsymHeight2", kAsym, true, false, {{"Edit74", "0"}}, {kHeight}, {{"Edit74", "0.0254"}}},
        CheckCase{"DualSpacing",
                  kDual,
                  false,
                  false,
                  {{"Edit74", "-3"}},
                  {"Conductor spacing cannot be less less than or equal to zero."},
                  {{"Edit74", "1"}}},
        CheckCase{"CoplanarGap",
                  kCoplanar,
                  true,
                  false,
                  {{"Edit74", "0"}},
                  {"Conductor gap cannot be less less than or equal to zero."},
                  {{"Edit74", "0.0254"}}}),
    testing_support::NameField{});

// A page given an Er of 0.2 must end with the same results as one given 1.01. The solve goes on
// with the reset value, not the rejected one.
TEST(ConductorImpedancePage, ErResetShowsTheResultsOfTheReset) {
    ImpedancePage rejected(kMicrostrip);
    rejected.TypeAll({{"Edit7", "0.2"}});
    ImpedancePage typed(kMicrostrip);
    typed.TypeAll({{"Edit7", "1.01"}});
    for (const char* field : {"Edit70", "Edit73", "Edit76", "Edit77"})
        EXPECT_EQ(rejected.h.text(field), typed.h.text(field)) << field;
    EXPECT_EQ(rejected.h.caption("Label290"), typed.h.caption("Label290"));
}

// A spacing reset from 0 to 1 gives the Zo of a typed 1.
TEST(ConductorImpedancePage, StructureResetsGoOnWithTheResetValue) {
    ImpedancePage reset(kDual);
    reset.TypeAll({{"Edit74", "0"}});
    ImpedancePage typed(kDual);
    typed.TypeAll({{"Edit74", "1"}});
    EXPECT_EQ(reset.h.text("Edit70"), typed.h.text("Edit70"));

    // H2 + T = H1 exactly still writes all four results.
    ImpedancePage embed(kEmbed);
    // Clearing the four results first means a non-empty text can only come from the solve below,
    // run with H2 + T equal to H1.
    for (const char* field : {"Edit70", "Edit73", "Edit76", "Edit77"}) embed.h.edit(field).setText("");
    embed.TypeAll({{"Edit68", "10"}, {"Edit74", "9.3"}});
    for (const char* field : {"Edit70", "Edit73", "Edit76", "Edit77"}) EXPECT_FALSE(embed.h.text(field).empty());
}

// --- restriction rows ------------------------------------------------------------------------

struct RowCase {
    // One restriction-row case: the inputs, the label to read, and its expected caption and
    // colour.
    const char* name;
    int structure;
    bool metric;
    bool comma;
    Fields typed;
    const char* row;
    const char* text;
    form::Color color;
};

class RestrictionRows : public ::testing::TestWithParam<RowCase> {};

TEST_P(RestrictionRows, ColourAndText) {
    const RowCase& c = GetParam();
    ImpedancePage page(c.structure, c.metric, c.comma ? form::DecimalStyle::Comma() : form::DecimalStyle::Point());
    page.TypeAll(c.typed);
    EXPECT_EQ(page.h.caption(c.row), c.text);
    EXPECT_EQ(page.color(c.row), c.color);
}

using form::Color;
// A value outside the range shows one decimal and " Warning!", so 4.99 shows as "5.0" and 0.05 mm
// as "0.1". A value inside shows as typed. Stripline checks H itself against 15, and 16 is
// outside. The coplanar W/H of 0.1 and 2.0 are red, so the range excludes its ends. The metric
// coplanar thickness shows the 0.053 mm total as 53 um.
INSTANTIATE_TEST_SUITE_P(
    Page7, RestrictionRows,
    ::testing::Values(
        RowCase{"EmbedWidthAtLowLimit",
                kEmbed,
                false,
                false,
                {{"Edit67", "5"}, {"Edit68", "15"}},
                "Label108",
                "5",
                Color::Black},
        RowCase{"EmbedHeightAtHighLimit",
                kEmbed,
                false,
                false,
                {{"Edit67", "5"}, {"Edit68", "15"}},
                "Label112",
                "15",
                Color::Black},
        RowCase{"EmbedWidthBelow", kEmbed, false, false, {{"Edit67", "4.99"}}, "Label108", "5.0 Warning!", Color::Red},
        RowCase{
            "EmbedCaptionTurnsRedToo", kEmbed, false, false, {{"Edit67", "4.99"}}, "Label107", "(W) = ", Color::Red},
        RowCase{"EmbedMetricInside",
                kEmbed,
                true,
                true,
                {{"Edit67", "0,2"}, {"Edit68", "0,3"}, {"Edit74", "0,1"}},
                "Label108",
                "0,2",
                Color::Black},
        RowCase{"EmbedMetricOutside",
                kEmbed,
                true,
                false,
                {{"Edit67", "0.5"}, {"Edit68", "0.3"}, {"Edit74", "0.1"}},
                "Label108",
                "0.5 Warning!",
                Color::Red},
        RowCase{"StriplineHalfOf2H", kStripline, false, false, {{"Edit68", "7.5"}}, "Label112", "7.5", Color::Black},
        RowCase{"StriplineHAtLimit", kStripline, false, false, {{"Edit68", "15"}}, "Label112", "15", Color::Black},
        RowCase{"StriplineTestsHNot2H",
                kStripline,
                false,
                false,
                {{"Edit68", "16"}},
                "Label112",
                "16.0 Warning!",
                Color::Red},
        RowCase{"StriplineMetricWarningInMm",
                kStripline,
                true,
                false,
                {{"Edit67", "0.127"}, {"Edit68", "0.05"}},
                "Label112",
                "0.1 Warning!",
                Color::Red},
        RowCase{"ImpedanceOutside",
                kStripline,
                false,
                false,
                {{"Edit67", "30"}},
                "Label261",
                "13.0136 Warning!",
                Color::Red},
        RowCase{"ImpedanceCaption", kStripline, false, false, {{"Edit67", "30"}}, "Label260", "Ohm = ", Color::Red},
        RowCase{"CoplanarLowEdgeIsRed",
                kCoplanar,
                false,
                false,
                {{"Edit67", "1"}, {"Edit68", "10"}},
                "Label108",
                "0.100",
                Color::Red},
        RowCase{"CoplanarHighEdgeIsRed",
                kCoplanar,
                false,
                false,
                {{"Edit67", "20"}, {"Edit68", "10"}},
                "Label108",
                "2.000",
                Color::Red},
        RowCase{"CoplanarMetric",
                kCoplanar,
                true,
                false,
                {{"Edit67", "0.2"}, {"Edit68", "0.1"}},
                "Label86",
                "T = 53um",
                Color::Default}),
    testing_support::NameField{});

// --- nothing non-finite on screen ------------------------------------------------------------

// "nan", "inf", "-INF" as a word of their own ("Information" is fine).
bool ShowsNonFinite(const std::string& text) {
    // Matches nan or inf in any case, with no letter directly before or after. So "-INF" and "nan"
    // match, but "Information" does not. Static, so the pattern is compiled once.
    static const std::regex nonFinite(R"((^|[^A-Za-z])(nan|inf)([^A-Za-z]|$))", std::regex::icase);
    return std::regex_search(text, nonFinite);
}

// Reads each edit's text and each captioned control's caption. Any other control keeps an empty
// string, which cannot match.
void ExpectNothingNonFinite(Headless& h, const std::string& context) {
    for (form::Control* control : h.form().controls()) {
        std::string text;
        if (auto* edit = dynamic_cast<form::Edit*>(control)) text = edit->text();
        else if (auto* captioned = dynamic_cast<form::CaptionedControl*>(control)) text = captioned->caption();
        EXPECT_FALSE(ShowsNonFinite(text)) << context << ": " << control->name() << " = " << text;
    }
}

TEST(ConductorImpedancePage, HostileGeometriesShowNoNonFiniteNumber) {
    // Each geometry is tried on a fresh page, in both unit systems and for all six structures,
    // which makes 84 pages. The cases push the values to 1e300 and 1e-300, give a huge Er, and
    // type a negative or huge value into Edit226.
    const std::vector<Fields> hostile = {
        {{"Edit67", "1e300"}, {"Edit68", "1e-300"}, {"Edit74", "1e300"}},
        {{"Edit67", "1e-300"}, {"Edit68", "1e300"}, {"Edit74", "1e-300"}},
        {{"Edit67", "3"}, {"Edit68", "0.1"}, {"Edit74", "10"}, {"Edit7", "1e300"}},
        {{"Edit226", "-100"}},
        {{"Edit226", "1e300"}},
        {{"Edit67", "0.7"}, {"Edit68", "10"}, {"Edit74", "8"}},  // square conductor in the asymmetric stripline
        {{"Edit67", "100"}, {"Edit68", "0.5"}, {"Edit74", "0.5"}},
    };
    for (bool metric : {false, true}) {
        for (int structure = kMicrostrip; structure <= kCoplanar; ++structure) {
            for (const Fields& fields : hostile) {
                ImpedancePage page(structure, metric);
                page.TypeAll(fields);
                ExpectNothingNonFinite(page.h, "structure " + std::to_string(structure));
            }
        }
    }
}

// W 100 over H 1 with spacing 1 makes Zo, Co and Lo red "Error". Edit77 still gets a value from
// the same input.
TEST(ConductorImpedancePage, ImpossibleLineConstantsReadError) {
    // A dual stripline whose logarithm falls below zero: no impedance, so Zo, Co and Lo read "Error".
    ImpedancePage page(kDual);
    page.TypeAll({{"Edit67", "100"}, {"Edit68", "1"}, {"Edit74", "1"}});
    EXPECT_EQ(page.h.text("Edit70"), "Error");
    EXPECT_EQ(page.color("Edit70"), form::Color::Red);
    EXPECT_EQ(page.h.text("Edit76"), "Error");
    EXPECT_EQ(page.h.text("Edit73"), "Error");
    EXPECT_EQ(page.color("Edit76"), form::Color::Red);
    EXPECT_NE(page.h.text("Edit77"), "Error");

    // A negative frequency leaves the dispersion undefined.
    ImpedancePage microstrip(kMicrostrip);
    // A negative Edit226 makes the dispersion, Zo and Edit77 read "Error". Typing 500 brings back
    // the default 83.6097 in navy, so the red state does not linger.
    microstrip.TypeAll({{"Edit226", "-1"}});
    EXPECT_EQ(microstrip.h.caption("Label290"), "Error");
    EXPECT_EQ(microstrip.h.text("Edit70"), "Error");
    EXPECT_EQ(microstrip.h.text("Edit77"), "Error");
    microstrip.TypeAll({{"Edit226", "500"}});
    EXPECT_EQ(microstrip.h.text("Edit70"), "83.6097 Ohms");
    EXPECT_EQ(microstrip.color("Edit70"), form::Color::Navy);
}

// Via figures are written before page 7 opens. The page must replace them with "N/A" in both
// labels.
TEST(ConductorImpedancePage, InformationPanelShowsNoViaFigures) {
    Headless h;
    h.form().viaThermalResistance.setCaption("1.234 C/W");
    h.form().viaThermalResistancePerVia.setCaption("10");
    h.Page(7);
    EXPECT_EQ(h.caption("Label110"), "N/A");
    EXPECT_EQ(h.caption("Label285"), "N/A");
}

// --- random geometries against the independent calculation ----------------------------------

TEST(ConductorImpedancePage, RandomGeometriesAgreeWithIndependentCalculation) {
    // A fixed seed keeps the geometries the same on every run. Each unit system gets 60 rounds,
    // ten for each structure.
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> mils(2, 40), er(1.5, 10), mhz(0, 10000);
    for (bool metric : {false, true}) {
        ImpedancePage page(kMicrostrip, metric);
        for (int i = 0; i < 60; ++i) {
            const int structure = i % 6;
            page.h.Select("RadioGroup3", structure);
            // Typed values with three decimals, in the page's unit.
            auto typed = [&](double value) { return form::Format("%.3f", metric ? value * 0.0254 : value); };
            const std::string w = typed(mils(rng)), h1 = typed(mils(rng)), h2 = typed(mils(rng));
            const std::string e = form::Format("%.2f", er(rng)), f = form::Format("%.0f", mhz(rng));
            page.TypeAll({{"Edit67", w}, {"Edit68", h1}, {"Edit74", h2}, {"Edit7", e}, {"Edit226", f}});
            // Only the embedded structure may report a message here: a random H2 can reach H1 plus
            // the copper.
            ASSERT_TRUE(page.h.TakeMessages().empty() || structure == kEmbed);

            const double W = std::stod(w), H1 = std::stod(h1), H2 = std::stod(h2), Er = std::stod(e);
            const double toMils = metric ? 1 / 0.0254 : 1;
            // The copper thickness in the page's unit: a 0.7-mil or 0.018-mm base, and a 2.1-mil
            // or 0.053-mm total with plating.
            const double base = metric ? 0.018 : 0.7, total = metric ? 0.053 : 2.1;
            std::string expected;
            switch (structure) {
                case kMicrostrip: {
                    // The microstrip and asymmetric models work in mils, so metric inputs are
                    // scaled by 1 / 0.0254. The other models take the page's own unit.
                    const double k = metric ? 1 / 0.0254 : 1;  // the model takes mils here
                    expected = form::Format(
                        "%.4f Ohms", reference::SurfaceMicrostripMils(W * k, H1 * k, total * k, Er, std::stod(f)).zo);
                    break;
                }
                case kEmbed: expected = form::Format("%.4f Ohms", reference::EmbeddedZo(W, H1, H2, base, Er)); break;
                case kStripline: expected = form::Format("%.3f Ohms", reference::StriplineZo(W, H1, base, Er)); break;
                case kAsym:
                    expected = form::Format("%.3f Ohms",
                                            reference::AsymZo(W * toMils, H1 * toMils, H2 * toMils, base * toMils, Er));
                    break;
                case kDual: expected = form::Format("%.3f Ohms", reference::DualZo(W, H1, H2, base, Er)); break;
                case kCoplanar: expected = form::Format("%.4f Ohms", reference::CoplanarZo(W, H1, H2, Er)); break;
            }
            // Not a number, or not a positive impedance: no answer.
            if (expected.find("nan") != std::string::npos || expected.front() == '-') expected = "Error";
            EXPECT_EQ(page.h.text("Edit70"), expected) << "structure " << structure << " metric " << metric << " W "
                                                       << w << " H " << h1 << " 2nd " << h2 << " Er " << e;
        }
    }
}

}  // namespace

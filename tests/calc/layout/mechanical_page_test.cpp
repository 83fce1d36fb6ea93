// Page 5: the wire gauge look-up, its unit handling and the charts, headless and through
// `kalvex-cli script`.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "calc/layout/drill_chart.hpp"
#include "calc/layout/mechanical_page.hpp"
#include "calc/layout/thread_charts.hpp"
#include "calc/layout/wire_gauges.hpp"
#include "support/case_names.hpp"
#include "support/headless.hpp"
#include "support/script_json.hpp"

namespace {

using testing_support::Headless;
using testing_support::PrintTo;

constexpr int kMechanical = 5;

calc::MechanicalPage& Page(Headless& h) {
    return dynamic_cast<calc::MechanicalPage&>(h.form().page(app::CalculatorPage::MechanicalInformation));
}

void SwitchUnits(Headless& h, int item) { h.Select("RadioGroup6", item); }

struct GaugeCase {
    const char* name;
    int item;
    bool metric;
    bool comma;
    const char* diameter;
    const char* ohms;
    const char* chassis;
    const char* powerTx;
};

class WireGaugeLookUp : public ::testing::TestWithParam<GaugeCase> {};

TEST_P(WireGaugeLookUp, ShowsTheRowOfTheChosenGauge) {
    const GaugeCase& c = GetParam();
    Headless h(c.comma ? form::DecimalStyle::Comma() : form::DecimalStyle::Point());
    if (c.metric) SwitchUnits(h, 1);
    h.Page(kMechanical);
    h.Select("ComboBox3", c.item);
    EXPECT_EQ(h.text("Edit41"), c.diameter);
    EXPECT_EQ(h.text("Edit95"), c.ohms);
    EXPECT_EQ(h.text("Edit102"), c.chassis);
    EXPECT_EQ(h.text("Edit141"), c.powerTx);
    EXPECT_TRUE(h.TakeMessages().empty());
}

// The table's texts stand as they are whatever the user's separator; the diameters and the
// power-transmission figure are printf results with a point.
INSTANTIATE_TEST_SUITE_P(
    Gauges, WireGaugeLookUp,
    ::testing::Values(
        GaugeCase{"FourOughtImperial", 0, false, false, "0.4600 Inches", "0.049 Ohms", "380 Amps", "302.286 Amps"},
        GaugeCase{"FourOughtMetric", 0, true, false, "11.6840 mm", "0.16072 Ohms", "380 Amps", "302.286 Amps"},
        GaugeCase{"Awg30Imperial", 33, false, false, "0.0100 Inches", "103.2 Ohms", "0.86 Amps", "0.143 Amps"},
        GaugeCase{"Awg30Metric", 33, true, false, "0.2540 mm", "338.496 Ohms", "0.86 Amps", "0.143 Amps"},
        GaugeCase{"Awg22Imperial", 25, false, false, "0.0254 Inches", "16.14 Ohms", "7 Amps", "0.922 Amps"},
        GaugeCase{"Awg40Metric", 43, true, false, "0.0787 mm", "3440 Ohms", "0.09 Amps", "0.014 Amps"},
        GaugeCase{"M1Imperial", 50, false, false, "0.0039 Inches", "670.2 Ohms", "0.126 Amps", "0.022 Amps"},
        GaugeCase{"M1Metric", 50, true, false, "0.1000 mm", "2198 Ohms", "0.126 Amps", "0.022 Amps"},
        GaugeCase{"M2CommaUserImperial", 44, false, true, "0.0079 Inches", "169.39 Ohms", "0.51 Amps", "0.088 Amps"},
        GaugeCase{"M1p8CommaUserMetric", 45, true, true, "0.1800 mm", "680.55 Ohms", "0.43 Amps", "0.072 Amps"}),
    testing_support::NameField{});

// Every gauge in both systems against the rule worked out here: the diameter in mils squared is
// the area in circular mils, 700 of them per ampere.
TEST(MechanicalPage, PowerTransmissionFollowsTheCircularMilRuleForEveryGauge) {
    Headless h;
    h.Page(kMechanical);
    for (const bool metric : {false, true}) {
        SwitchUnits(h, metric ? 1 : 0);
        for (int item = 0; item < static_cast<int>(std::size(calc::layout::kWireGauges)); ++item) {
            const calc::layout::WireGauge& row = calc::layout::kWireGauges[item];
            h.Select("ComboBox3", item);
            const double mils = metric ? row.diameterMm / 25.4 * 1000 : row.diameterInches * 1000;
            char expected[32];
            std::snprintf(expected, sizeof expected, "%0.3f Amps", mils * mils / 700);
            EXPECT_EQ(h.text("Edit141"), expected) << row.gauge << (metric ? " metric" : " imperial");
        }
    }
}

// The list used to show "4/0" with nothing chosen while every result read zero; it now starts on
// its first gauge, and a user can only pick from it.
TEST(MechanicalPage, StartsOnTheFirstGaugeWithItsResults) {
    Headless h;
    h.Page(kMechanical);
    const auto& combo = h.get<form::ComboBox>("ComboBox3");
    EXPECT_EQ(combo.itemIndex(), 0);
    EXPECT_EQ(combo.text(), "4/0");
    ASSERT_EQ(combo.items().size(), 51u);
    EXPECT_EQ(combo.items()[44], "M 2.0");
    EXPECT_EQ(combo.items().back(), "M 1");
    EXPECT_EQ(h.text("Edit41"), "0.4600 Inches");
    EXPECT_EQ(h.text("Edit141"), "302.286 Amps");
    EXPECT_EQ(Page(h).wireDiameter(), 0.46);
    EXPECT_TRUE(h.TakeMessages().empty());
}

TEST(MechanicalPage, CaptionsHintsAndLook) {
    Headless h;
    h.Page(kMechanical);
    EXPECT_EQ(h.caption("GroupBox11"), " Mechanical Info ");
    EXPECT_EQ(h.caption("GroupBox12"), " Wire Gauge ");
    EXPECT_EQ(h.caption("Label74"), "AWG");
    EXPECT_EQ(h.caption("Label75"), "Diameter");
    EXPECT_EQ(h.caption("Label200"), "Ohms per 1000 feet");
    EXPECT_EQ(h.caption("Label201"), "Max amps for wiring");
    EXPECT_EQ(h.caption("Label99"), "Max amps, power tx");
    EXPECT_EQ(h.get("ComboBox3").hint(), "Select the wire gauge.");
    EXPECT_EQ(h.edit("Edit141").hint(), "Maximum amps for power transmission. 700circular mils per amp rule.");
    for (const char* result : {"Edit41", "Edit95", "Edit102", "Edit141"}) {
        EXPECT_TRUE(h.edit(result).readOnly()) << result;
        EXPECT_EQ(h.edit(result).fontColor(), form::Color::Navy) << result;
    }
    EXPECT_EQ(h.caption("GroupBox14"), " Drill Chart ");
    EXPECT_EQ(h.caption("Label203"), "Dia(Inches)");
    EXPECT_EQ(h.caption("GroupBox19"), " Imperial Screw Thread Sizes ");
    EXPECT_EQ(h.caption("Label217"), "Major Diameter");
    EXPECT_EQ(h.caption("Label216"), "Max");
    EXPECT_EQ(h.caption("GroupBox46"), " Metric Screw Thread Sizes ");
    EXPECT_EQ(h.caption("Label300"), "Outside Diameter");
}

TEST(MechanicalPage, ChartsShowEveryLineInAFixedPitchPane) {
    Headless h;
    const auto& drill = h.get<form::Memo>("Memo1");
    const auto& imperial = h.get<form::Memo>("Memo2");
    const auto& metric = h.get<form::Memo>("Memo4");
    ASSERT_EQ(drill.lines().size(), 123u);
    EXPECT_EQ(drill.lines().front(), "97\t0.0059\t0.14986");
    EXPECT_EQ(drill.lines()[17], "80\t0.0135\t0.343");
    EXPECT_EQ(drill.lines().back(), "Z\t0.413\t10.49");
    EXPECT_EQ(imperial.lines().size(), std::size(calc::layout::kImperialThreadChart));
    EXPECT_EQ(imperial.lines()[35], calc::layout::kImperialThreadChart[35]);
    EXPECT_EQ(metric.lines().size(), 18u);
    EXPECT_EQ(metric.lines().back(), "M22     22mm     0.866\"");
    EXPECT_EQ(drill.hint(), "Drill chart / Diameter of drills.");
    EXPECT_EQ(imperial.hint(), "Imperial screw thread size chart.");
    EXPECT_EQ(metric.hint(), "Metric screw thread size chart.");
    EXPECT_FALSE(drill.wordWrap());
    for (const form::Memo* pane : {&drill, &imperial, &metric}) EXPECT_TRUE(pane->fixedPitch()) << pane->name();
}

// The switch shows one thread chart per system, sets the resistance caption and the next solve
// rewrites the wire results in the new units; and back.
TEST(MechanicalPage, UnitSwitchSwapsTheThreadChartAndRewritesTheResults) {
    Headless h;
    h.Page(kMechanical);
    h.Select("ComboBox3", 33);
    EXPECT_TRUE(h.get("GroupBox19").visible());
    EXPECT_FALSE(h.get("GroupBox46").visible());

    SwitchUnits(h, 1);
    EXPECT_FALSE(h.get("GroupBox19").visible());
    EXPECT_TRUE(h.get("GroupBox46").visible());
    EXPECT_EQ(h.caption("Label200"), "Ohms per km");
    EXPECT_EQ(h.text("Edit41"), "0.2540 mm");
    EXPECT_EQ(h.text("Edit95"), "338.496 Ohms");
    EXPECT_EQ(h.text("Edit141"), "0.143 Amps");

    SwitchUnits(h, 0);
    EXPECT_TRUE(h.get("GroupBox19").visible());
    EXPECT_FALSE(h.get("GroupBox46").visible());
    EXPECT_EQ(h.caption("Label200"), "Ohms per 1000'");
    EXPECT_EQ(h.text("Edit41"), "0.0100 Inches");
    EXPECT_EQ(h.text("Edit95"), "103.2 Ohms");
    EXPECT_TRUE(h.TakeMessages().empty());
}

// With no gauge chosen the page reads the diameter it keeps. The switch used to leave it in the
// old units, so 0.46 inches were read as 0.46 mm (0.469 Amps); it now follows the switch, on
// the page and off it, there and back.
TEST(MechanicalPage, HeldWireDiameterFollowsTheUnitSwitch) {
    for (const bool onThePage : {true, false}) {
        Headless h;
        h.Page(kMechanical);
        h.get<form::ComboBox>("ComboBox3").setItemIndex(-1);
        if (!onThePage) h.Page(11);
        SwitchUnits(h, 1);
        EXPECT_NEAR(Page(h).wireDiameter(), 11.684, 1e-12) << onThePage;
        h.Page(kMechanical);
        EXPECT_EQ(h.text("Edit141"), "302.286 Amps") << onThePage;
        EXPECT_EQ(h.text("Edit41"), "0.4600 Inches") << onThePage;  // kept: no gauge to show
        SwitchUnits(h, 0);
        EXPECT_NEAR(Page(h).wireDiameter(), 0.46, 1e-12) << onThePage;
        EXPECT_EQ(h.text("Edit141"), "302.286 Amps") << onThePage;
    }
}

// A switch stopped by an unreadable field elsewhere never reaches the pages' follow-up; the page
// still reads its held diameter in the system the selector shows.
TEST(MechanicalPage, HeldWireDiameterSurvivesASwitchStoppedByAnUnreadableField) {
    Headless h;
    h.Page(kMechanical);
    h.get<form::ComboBox>("ComboBox3").setItemIndex(-1);
    h.Type("Edit3", "1,2x");
    SwitchUnits(h, 1);
    ASSERT_TRUE(h.form().metric());
    h.TakeMessages();
    h.Solve();
    EXPECT_EQ(h.text("Edit141"), "302.286 Amps");
    EXPECT_NEAR(Page(h).wireDiameter(), 11.684, 1e-12);
}

// `kalvex-cli script` prints the published figures.
TEST(MechanicalScript, ShowsTheWireGaugeFiguresInBothSystems) {
    const char* only = "Edit41,Edit95,Edit102,Edit141,GroupBox19,GroupBox46,Label200,ComboBox3";
    auto controls = testing_support::RunScriptJson({"--only", only, "page:5"})["controls"];
    EXPECT_EQ(controls["ComboBox3"]["text"], "4/0");
    EXPECT_EQ(controls["Edit41"]["text"], "0.4600 Inches");
    EXPECT_EQ(controls["Edit141"]["text"], "302.286 Amps");

    controls = testing_support::RunScriptJson(
        {"--only", only, "page:5", "select:RadioGroup6=1", "select:ComboBox3=50"})["controls"];
    EXPECT_EQ(controls["Edit41"]["text"], "0.1000 mm");
    EXPECT_EQ(controls["Edit95"]["text"], "2198 Ohms");
    EXPECT_EQ(controls["Edit102"]["text"], "0.126 Amps");
    EXPECT_EQ(controls["Edit141"]["text"], "0.022 Amps");
    EXPECT_EQ(controls["Label200"]["caption"], "Ohms per km");
    EXPECT_EQ(controls["GroupBox19"]["visible"], false);
    EXPECT_EQ(controls["GroupBox46"]["visible"], true);
}

}  // namespace

// The conductor spacing page through the whole program: table look-ups and the extrapolation
// above 500 V in both unit systems, the voltage check, the device drawings.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "support/case_names.hpp"
#include "support/headless.hpp"
#include "support/script_json.hpp"

namespace {

using testing_support::Headless;
using testing_support::PrintTo;

constexpr int kAbove500V = 9;
constexpr const char* kVoltageMessage = "Voltage must be equal to or greater than 501V";

void Metric(Headless& h) { h.Select("RadioGroup6", 1); }

struct SpacingCase {
    const char* name;
    int band;
    int device;
    const char* volts;  // typed into the voltage field, "> 500V" only
    const char* imperial;
    const char* metric;
};

class SpacingLookUp : public ::testing::TestWithParam<SpacingCase> {};

TEST_P(SpacingLookUp, ShowsTheFigureOfEachUnitSystem) {
    const SpacingCase& c = GetParam();
    for (const bool metric : {false, true}) {
        Headless h;
        h.Page(6);
        if (metric) Metric(h);
        h.Select("RadioGroup10", c.device);
        h.Select("RadioGroup9", c.band);
        if (c.volts) h.TypeEnter("Edit79", c.volts);
        EXPECT_EQ(h.text("Edit51"), metric ? c.metric : c.imperial) << (metric ? "metric" : "imperial");
        EXPECT_TRUE(h.TakeMessages().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bands, SpacingLookUp,
    ::testing::Values(SpacingCase{"FormState", 0, 0, nullptr, "1.97 mils", "0.05 mm"},
                      SpacingCase{"B3At51To100V", 3, 2, nullptr, "59.06 mils", "1.50 mm"},
                      SpacingCase{"A6At51To100V", 3, 5, nullptr, "19.69 mils", "0.50 mm"},
                      SpacingCase{"A7At251To300V", 7, 6, nullptr, "31.50 mils", "0.80 mm"},
                      SpacingCase{"B3At301To500V", 8, 2, nullptr, "492.13 mils", "12.50 mm"},
                      SpacingCase{"B1At501V", kAbove500V, 0, "501", "9.9409 mils", "0.2525 mm"},
                      SpacingCase{"B3At1000V", kAbove500V, 2, "1000", "984.2520 mils", "25.0000 mm"},
                      SpacingCase{"A6At600V", kAbove500V, 5, "600", "71.0621 mils", "1.8050 mm"},
                      SpacingCase{"NoUpperLimit", kAbove500V, 1, "1e6", "196850.0002 mils", "5000.0000 mm"}),
    testing_support::NameField{});

TEST(SpacingPage, DefaultsCaptionsAndHints) {
    Headless h;
    h.Page(6);
    EXPECT_EQ(h.caption("GroupBox13"), " Minimum Conductor Spacing ");
    EXPECT_EQ(h.caption("RadioGroup9"), " Voltage Between Conductors ");
    EXPECT_EQ(h.get<form::RadioGroup>("RadioGroup9").items().back(), "> 500V");
    EXPECT_EQ(h.get<form::RadioGroup>("RadioGroup10").items()[4], "A5 - Assembly");
    EXPECT_EQ(h.text("Edit79"), "501");
    EXPECT_FALSE(h.edit("Edit79").enabled());
    EXPECT_FALSE(h.get("Label21").enabled());
    EXPECT_EQ(h.edit("Edit79").hint(), "Enter the voltage between the conductors.");
    EXPECT_EQ(h.caption("Label97"), "Minimum Conductor Spacing");
    EXPECT_TRUE(h.edit("Edit51").readOnly());
    EXPECT_EQ(h.caption("Label158"), "IPC-2221B Values");
    EXPECT_EQ(h.caption("Label93"), "B4 = External Conductors, with permanent polymer coating (any elevation)");
    EXPECT_TRUE(h.TakeMessages().empty());
}

TEST(SpacingPage, VoltageFieldIsAnInputOfTheTopBandOnly) {
    Headless h;
    h.Page(6);
    h.Select("RadioGroup9", kAbove500V);
    EXPECT_TRUE(h.edit("Edit79").enabled());
    EXPECT_TRUE(h.get("Label21").enabled());
    h.Select("RadioGroup9", 8);
    EXPECT_FALSE(h.edit("Edit79").enabled());
    EXPECT_FALSE(h.get("Label21").enabled());
}

// Whatever the disabled voltage field holds, a tabulated band neither reports nor resets it.
TEST(SpacingPage, TabulatedBandsIgnoreTheVoltageField) {
    for (const char* left : {"400", "x", ""}) {
        Headless h;
        h.Page(6);
        h.Select("RadioGroup9", kAbove500V);
        h.Type("Edit79", left);
        h.TakeMessages();
        h.Select("RadioGroup9", 2);
        h.Solve();
        EXPECT_EQ(h.TakeMessages(), std::vector<std::string>{}) << left;
        EXPECT_EQ(h.text("Edit79"), left);
        EXPECT_EQ(h.text("Edit51"), "3.94 mils") << left;
    }
}

struct LowVoltageCase {
    const char* name;
    bool comma;
    bool metric;
    const char* typed;
    const char* shown;
};

class LowVoltage : public ::testing::TestWithParam<LowVoltageCase> {};

// The reset re-runs the solve cycle, which shows the 501 V spacing; the pass that found the low
// voltage must not then write the spacing of the rejected one (0 at 400 V).
TEST_P(LowVoltage, IsResetTo501AndSolvedOnce) {
    const LowVoltageCase& c = GetParam();
    Headless h(c.comma ? form::DecimalStyle::Comma() : form::DecimalStyle::Point());
    h.Page(6);
    if (c.metric) Metric(h);
    h.Select("RadioGroup9", kAbove500V);
    h.TypeEnter("Edit79", c.typed);
    EXPECT_EQ(h.TakeMessages(), std::vector<std::string>{kVoltageMessage});
    EXPECT_EQ(h.text("Edit79"), "501");
    EXPECT_EQ(h.text("Edit51"), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Limits, LowVoltage,
                         ::testing::Values(LowVoltageCase{"Imperial400", false, false, "400", "9.9409 mils"},
                                           LowVoltageCase{"Metric400", false, true, "400", "0.2525 mm"},
                                           LowVoltageCase{"JustBelowInCommaStyle", true, true, "500,99", "0.2525 mm"},
                                           LowVoltageCase{"Negative", false, false, "-1000", "9.9409 mils"}),
                         testing_support::NameField{});

TEST(SpacingPage, JustAbove501IsAccepted) {
    Headless h(form::DecimalStyle::Comma());
    h.Page(6);
    h.Select("RadioGroup9", kAbove500V);
    h.TypeEnter("Edit79", "501,5");
    EXPECT_TRUE(h.TakeMessages().empty());
    EXPECT_EQ(h.text("Edit51"), "9.9901 mils");
}

TEST(SpacingPage, UnreadableVoltageStopsTheSolveAndKeepsTheResult) {
    Headless h;
    h.Page(6);
    h.Select("RadioGroup9", kAbove500V);
    h.TypeEnter("Edit79", "6OO");
    EXPECT_EQ(h.TakeMessages(), std::vector<std::string>{"'6OO' is not a valid floating point value"});
    EXPECT_EQ(h.text("Edit79"), "6OO");
    EXPECT_EQ(h.text("Edit51"), "9.9409 mils");
}

TEST(SpacingPage, UnitSwitchShowsTheOtherTable) {
    Headless h;
    h.Page(6);
    h.Select("RadioGroup9", 4);
    EXPECT_EQ(h.text("Edit51"), "7.87 mils");
    Metric(h);
    EXPECT_EQ(h.text("Edit51"), "0.20 mm");
    h.Select("RadioGroup6", 0);
    EXPECT_EQ(h.text("Edit51"), "7.87 mils");
}

TEST(SpacingPage, EachDeviceTypeShowsItsDrawing) {
    struct Drawing {
        const char* image;
        bool elevation;  // "+3050m" beside it
    };
    const Drawing drawings[] = {{"Image38", false}, {"Image39", false}, {"Image39", true}, {"Image37", false},
                                {"Image40", false}, {"Image41", false}, {"Image42", false}};
    const char* images[] = {"Image37", "Image38", "Image39", "Image40", "Image41", "Image42"};
    Headless h;
    h.Page(6);
    for (const int device : {2, 0, 1, 2, 3, 4, 5, 6}) {
        h.Select("RadioGroup10", device);
        for (const char* image : images)
            EXPECT_EQ(h.get(image).visible(), std::string(image) == drawings[device].image)
                << "device " << device << ", " << image;
        EXPECT_EQ(h.get("Label168").visible(), drawings[device].elevation) << "device " << device;
        EXPECT_EQ(h.caption("Label168"), "+3050m");
    }
}

// Above 500 V against base + (V - 500) * slope, with the figures of the standard.
TEST(SpacingPage, RandomVoltagesAgreeWithTheExtrapolation) {
    struct Line {
        double metricBase, metricSlope, imperialBase, imperialSlope;
    };
    const Line lines[] = {{0.25, 0.0025, 9.8425, 0.098425},   {2.5, 0.005, 98.42519, 0.19685},
                          {12.5, 0.025, 492.12598, 0.984252}, {0.8, 0.00305, 31.49606, 0.12007},
                          {0.8, 0.00305, 31.49606, 0.12007},  {1.5, 0.00305, 59.05512, 0.12007},
                          {0.8, 0.00305, 31.49606, 0.12007}};
    std::mt19937 random(6);
    std::uniform_int_distribution<int> anyDevice(0, 6);
    std::uniform_int_distribution<int> anyVolts(501, 40000);
    for (const bool metric : {false, true}) {
        Headless h;
        h.Page(6);
        if (metric) Metric(h);
        h.Select("RadioGroup9", kAbove500V);
        for (int i = 0; i < 25; ++i) {
            const int device = anyDevice(random);
            const int volts = anyVolts(random);
            h.Select("RadioGroup10", device);
            h.TypeEnter("Edit79", std::to_string(volts));
            const Line& l = lines[device];
            const double expected = metric ? l.metricBase + (volts - 500) * l.metricSlope
                                           : l.imperialBase + (volts - 500) * l.imperialSlope;
            char text[64];
            std::snprintf(text, sizeof text, metric ? "%.4f mm" : "%.4f mils", expected);
            EXPECT_EQ(h.text("Edit51"), text) << "device " << device << ", " << volts << " V";
        }
        EXPECT_TRUE(h.TakeMessages().empty());
    }
}

TEST(SpacingScript, ShowsTheExtrapolatedAndResetFigures) {
    const auto high =
        testing_support::RunScriptJson({"--only", "Edit51", "page:6", "select:RadioGroup6=1", "select:RadioGroup9=9",
                                        "select:RadioGroup10=2", "set:Edit79=1000", "enter:Edit79"});
    EXPECT_EQ(high["controls"]["Edit51"]["text"], "25.0000 mm");

    const auto low = testing_support::RunScriptJson(
        {"--only", "Edit51,Edit79", "page:6", "select:RadioGroup9=9", "set:Edit79=400", "enter:Edit79"});
    EXPECT_EQ(low["controls"]["Edit79"]["text"], "501");
    EXPECT_EQ(low["controls"]["Edit51"]["text"], "9.9409 mils");
    EXPECT_EQ(low["messages"], testing_support::ScriptJson::array({kVoltageMessage}));
}

}  // namespace

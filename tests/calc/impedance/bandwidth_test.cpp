// Bandwidth and maximum conductor length: the published figures, the two input methods, the
// Er check, degenerate rise times and frequencies, random inputs against a plain calculation.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "calc/impedance/bandwidth.hpp"
#include "form/format.hpp"
#include "support/headless.hpp"
#include "calc/shown_value.hpp"

namespace {

using testing_support::Headless;
using testing_support::ShowsValue;

// Every test here starts on page 2. Metric() switches the unit list to its second item and solves
// again, so the results are redone in centimetres.
struct BandwidthPage : ::testing::Test {
    Headless h;
    void SetUp() override { h.Page(2); }
    void Metric() {
        h.Select("RadioGroup6", 1);
        h.Solve();
    }
};

TEST_F(BandwidthPage, RiseTimeDefaultsShowThePublishedFigures) {
    EXPECT_EQ(h.text("Edit22"), "350.00000 MHz");
    EXPECT_EQ(h.text("Edit23"), "33.72244 Inches");
    EXPECT_EQ(h.text("Edit24"), "1.74632 Inches");
    EXPECT_EQ(h.text("Edit43"), "139778954.280 m/s");
    EXPECT_EQ(h.text("Edit45"), "4.81749 Inches");
    EXPECT_EQ(h.text("Edit44"), "0.25Sr");
    EXPECT_EQ(h.text("Edit47"), "1/7");
    EXPECT_TRUE(h.form().structureList.enabled());
}

// The stripline uses the bare 4.6: 0.29979 / sqrt(4.6) x 0.25 = 34.94 mm = 1.37578 in. The
// bandwidth, wavelength and speed do not use the structure, so they stay the same.
TEST_F(BandwidthPage, StriplineChangesOnlyTheIpcLength) {
    h.Select("RadioGroup3", 1);
    EXPECT_EQ(h.text("Edit24"), "1.37578 Inches");
    EXPECT_EQ(h.text("Edit22"), "350.00000 MHz");
    EXPECT_EQ(h.text("Edit23"), "33.72244 Inches");
    EXPECT_EQ(h.text("Edit43"), "139778954.280 m/s");
    EXPECT_EQ(h.text("Edit45"), "4.81749 Inches");
}

// These are the same lengths as the Imperial defaults, times 2.54.
TEST_F(BandwidthPage, MetricShowsCentimetres) {
    Metric();
    EXPECT_EQ(h.text("Edit23"), "85.65499 cm");
    EXPECT_EQ(h.text("Edit24"), "4.43565 cm");
    EXPECT_EQ(h.text("Edit45"), "12.23641 cm");
    EXPECT_EQ(h.text("Edit22"), "350.00000 MHz");
}

TEST_F(BandwidthPage, TrackBarsWriteTheirFactorAndSolve) {
    struct Stop {
        int position;
        const char* text;
    };
    for (const Stop stop : {Stop{0, "0.2Sr"}, Stop{3, "0.35Sr"}, Stop{6, "0.5Sr"}}) {
        h.form().Dispatch([&] { h.get<form::TrackBar>("TrackBar2").setPosition(stop.position); });
        EXPECT_EQ(h.text("Edit44"), stop.text);
    }
    // 0.5 Sr is twice the default 0.25 Sr.
    EXPECT_EQ(h.text("Edit24"), "3.49264 Inches");
    for (const Stop stop : {Stop{0, "1/4"}, Stop{2, "1/10"}, Stop{3, "1/20"}}) {
        h.form().Dispatch([&] { h.get<form::TrackBar>("TrackBar3").setPosition(stop.position); });
        EXPECT_EQ(h.text("Edit47"), stop.text);
    }
    EXPECT_EQ(h.text("Edit45"), "1.68612 Inches");  // 33.72244 / 20
}

// In frequency mode the input becomes 100 MHz, so the wavelength is c / 100 MHz = 2.99792 m =
// 118.02853 in, and Edit45 is that divided by 7. 100000 KHz and 100000000 Hz name the same
// frequency, so the results do not move.
TEST_F(BandwidthPage, FrequencyModeSwitchesTheFields) {
    h.Select("RadioGroup12", 1);
    EXPECT_EQ(h.text("Edit19"), "100");
    EXPECT_EQ(h.caption("Label30"), "Frequency");
    EXPECT_EQ(h.text("Edit279"), "MHz");
    EXPECT_EQ(h.edit("Edit19").hint(), "Enter the signal frequency.");
    EXPECT_TRUE(h.get("RadioGroup20").visible());
    EXPECT_FALSE(h.get("GroupBox41").visible());
    EXPECT_FALSE(h.form().structureList.enabled());
    EXPECT_EQ(h.text("Edit23"), "118.02853 Inches");
    EXPECT_EQ(h.text("Edit45"), "16.86120 Inches");

    h.Select("RadioGroup20", 1);
    EXPECT_EQ(h.text("Edit279"), "KHz");
    const int threeLetterWidth = h.edit("Edit279").bounds().width;
    h.TypeEnter("Edit19", "100000");
    EXPECT_EQ(h.text("Edit23"), "118.02853 Inches");
    h.Select("RadioGroup20", 2);
    EXPECT_EQ(h.text("Edit279"), "Hz");
    EXPECT_LT(h.edit("Edit279").bounds().width, threeLetterWidth);  // narrower, to stay beside the field
    h.TypeEnter("Edit19", "100000000");
    EXPECT_EQ(h.text("Edit45"), "16.86120 Inches");

    // Back to the rise time: its default returns, the frequency unit list hides.
    h.Select("RadioGroup12", 0);
    // Leaving frequency mode puts the 1 ns default back, not the last frequency typed, so the
    // results return to the rise-time defaults.
    EXPECT_EQ(h.text("Edit19"), "1");
    EXPECT_EQ(h.caption("Label30"), "Signal Risetime");
    EXPECT_EQ(h.text("Edit279"), "ns");
    EXPECT_EQ(h.edit("Edit19").hint(), "Enter the signal risetime.");
    EXPECT_FALSE(h.get("RadioGroup20").visible());
    EXPECT_TRUE(h.get("GroupBox41").visible());
    EXPECT_TRUE(h.form().structureList.enabled());
    EXPECT_EQ(h.text("Edit23"), "33.72244 Inches");
}

// Opening another page and coming back must not turn the structure list on again while frequency
// mode is still selected.
TEST_F(BandwidthPage, ReactivatingInFrequencyModeKeepsTheStructureListOff) {
    h.Select("RadioGroup12", 1);
    h.Page(11);
    h.Page(2);
    EXPECT_EQ(h.form().structureList.itemIndex(), 0);
    EXPECT_FALSE(h.form().structureList.enabled());
}

// TakeMessages first clears messages left over from opening the page. The Er check rejects only
// values below 1, resets the field to 1 and solves again, so Edit43 becomes c itself. In frequency
// mode no Er check is made. The air wavelength does not depend on Er, so it keeps the 100 MHz
// figure.
TEST_F(BandwidthPage, ErBelowOneIsResetAndSolvedAgainInRiseTimeModeOnly) {
    h.TakeMessages();
    h.TypeEnter("Edit7", "0.5");
    EXPECT_EQ(h.TakeMessages(), std::vector<std::string>{"Minimum dielectric constant value can't be less than 1"});
    EXPECT_EQ(h.text("Edit7"), "1");
    EXPECT_EQ(h.text("Edit43"), "299792458.000 m/s");  // the results for Er = 1

    h.TypeEnter("Edit7", "1");  // 1 itself is accepted
    EXPECT_TRUE(h.TakeMessages().empty());

    h.Select("RadioGroup12", 1);
    h.TypeEnter("Edit7", "0.5");
    EXPECT_TRUE(h.TakeMessages().empty());
    EXPECT_EQ(h.text("Edit7"), "0.5");
    EXPECT_EQ(h.text("Edit23"), "118.02853 Inches");
}

// A zero or negative rise time leaves no bandwidth, so every length reads a red "Error". Edit43
// depends only on Er and keeps its value. A valid input afterwards turns the colour back to navy.
TEST_F(BandwidthPage, NonPositiveRiseTimeOrFrequencyShowsError) {
    for (const char* typed : {"0", "-1"}) {
        SCOPED_TRACE(typed);
        h.TypeEnter("Edit19", typed);
        for (const char* field : {"Edit22", "Edit23", "Edit24", "Edit45"}) {
            EXPECT_EQ(h.text(field), "Error") << field;
            EXPECT_EQ(h.edit(field).effectiveColor(), form::Color::Red) << field;
        }
        EXPECT_EQ(h.text("Edit43"), "139778954.280 m/s");
    }
    h.Select("RadioGroup12", 1);
    h.TypeEnter("Edit19", "0");
    EXPECT_EQ(h.text("Edit23"), "Error");
    EXPECT_EQ(h.text("Edit45"), "Error");
    h.TypeEnter("Edit19", "100");
    EXPECT_EQ(h.text("Edit23"), "118.02853 Inches");
    EXPECT_EQ(h.edit("Edit23").effectiveColor(), form::Color::Navy);
}

// With the comma style, "0,5" ns gives 0.35 / 0.5 ns = 700 MHz, and point text is rejected with a
// message.
TEST(BandwidthPageComma, ReadsTheUsersSeparator) {
    Headless h(form::DecimalStyle::Comma());
    h.Page(2);
    h.TypeEnter("Edit19", "0,5");
    EXPECT_EQ(h.text("Edit22"), "700.00000 MHz");
    h.TypeEnter("Edit19", "0.5");
    EXPECT_EQ(h.TakeMessages().back(), "'0.5' is not a valid floating point value");
}

// Random rise times, Er, structures, factors and unit systems against a plain calculation.
TEST(BandwidthRandom, AgreesWithAPlainCalculation) {
    // Every input is rounded to the decimals it is typed with, so the plain calculation and the
    // page read the same numbers.
    Headless h;
    h.Page(2);
    std::mt19937 random(2251);
    std::uniform_real_distribution<double> riseTime(0.01, 20), er(1, 12);
    const double kSr[] = {0.2, 0.25, 0.3, 0.35, 0.4, 0.45, 0.5};
    // The divisors are listed in track-bar order. The program's 1/7 is taken as 0.142857, which is
    // close enough for five decimals of these lengths.
    const double kLambda[] = {0.25, 0.142857, 0.1, 0.05};
    for (int i = 0; i < 200; ++i) {
        const double tr = std::round(riseTime(random) * 1000) / 1000;
        const double e = std::round(er(random) * 100) / 100;
        const int structure = static_cast<int>(random() % 2), sr = static_cast<int>(random() % 7);
        const int lambda = static_cast<int>(random() % 4);
        const bool metric = random() % 2 == 1;
        h.Select("RadioGroup6", metric ? 1 : 0);
        h.Select("RadioGroup3", structure);
        h.form().Dispatch([&] {
            h.get<form::TrackBar>("TrackBar2").setPosition(sr);
            h.get<form::TrackBar>("TrackBar3").setPosition(lambda);
        });
        h.Type("Edit7", form::Format("%.2f", e));
        h.TypeEnter("Edit19", form::Format("%.3f", tr));
        SCOPED_TRACE(form::Format("tr %.3f Er %.2f structure %d metric %d", tr, e, structure, metric));

        const double c = 299792458;
        const double bandwidthHz = 0.35 / (tr * 1e-9);
        const double wavelengthM = c / bandwidthHz;
        // Structure 0 is microstrip, which uses the mixed value 0.475 Er + 0.67. Structure 1 uses
        // Er as typed.
        const double riseDistanceM = c * tr * 1e-9 / std::sqrt(structure == 0 ? 0.475 * e + 0.67 : e);
        // Converts metres to the shown unit: centimetres when metric, otherwise inches at 0.0254 m
        // each.
        const double perMetre = metric ? 100 : 1 / 0.0254;
        EXPECT_TRUE(ShowsValue(h.text("Edit22"), bandwidthHz / 1e6, 5));
        EXPECT_TRUE(ShowsValue(h.text("Edit23"), wavelengthM * perMetre, 5));
        EXPECT_TRUE(ShowsValue(h.text("Edit24"), riseDistanceM * kSr[sr] * perMetre, 5));
        EXPECT_TRUE(ShowsValue(h.text("Edit43"), c / std::sqrt(e), 3));
        EXPECT_TRUE(ShowsValue(h.text("Edit45"), wavelengthM * perMetre * kLambda[lambda], 5));
        const std::string unit = metric ? " cm" : " Inches";
        // The unit suffix must follow the unit list picked at random in this round.
        EXPECT_TRUE(h.text("Edit24").ends_with(unit));
    }
    EXPECT_TRUE(h.TakeMessages().empty());
}

TEST(BandwidthFormulas, RiseDistanceUsesTheMixedDielectricForMicrostrip) {
    // E = 0.475 x 4.6 + 0.67 = 2.855 for microstrip; the bare 4.6 for stripline.
    EXPECT_NEAR(calc::RiseDistanceM(1, 4.6, calc::PassiveCircuit::Microstrip), 0.299792458 / std::sqrt(2.855), 1e-15);
    EXPECT_NEAR(calc::RiseDistanceM(1, 4.6, calc::PassiveCircuit::Stripline), 0.299792458 / std::sqrt(4.6), 1e-15);
    // A zero rise time, negative rise time or zero frequency gives NaN, not an infinity. The page
    // shows that NaN as "Error".
    EXPECT_TRUE(std::isnan(calc::RiseDistanceM(0, 4.6, calc::PassiveCircuit::Stripline)));
    EXPECT_TRUE(std::isnan(calc::SignalBandwidthMHz(-1)));
    EXPECT_TRUE(std::isnan(calc::WavelengthInAirCm(0)));
}

}  // namespace

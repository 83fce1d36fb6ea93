// Wavelength calculator: fractions, input methods and units, both unit systems, degenerate
// inputs, the hand-over to the Er effective page, random inputs against a plain calculation.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>

#include "calc/shown_value.hpp"
#include "form/format.hpp"
#include "support/headless.hpp"

namespace {

using testing_support::Headless;
using testing_support::ShowsValue;

// Each test starts on page 16 with the default inputs. Fraction moves the trackbar inside
// Dispatch, so the page reacts as it would to the user's own change.
struct WavelengthPage : ::testing::Test {
    Headless h;
    void SetUp() override { h.Page(16); }
    void Fraction(int position) {
        h.form().Dispatch([&] { h.get<form::TrackBar>("TrackBar4").setPosition(position); });
    }
};

TEST_F(WavelengthPage, DefaultsInBothUnitSystems) {
    // The default inputs give a full wave of 59.01426 inches, and item 1 of RadioGroup6 shows the
    // same length in centimetres: 59.01426 × 2.54 = 149.89623.
    EXPECT_EQ(h.text("Edit104"), "59.01426 Inches");
    EXPECT_EQ(h.caption("Label222"), "Full Wave Length");
    h.Select("RadioGroup6", 1);
    h.Solve();
    EXPECT_EQ(h.text("Edit104"), "149.89623 cm");
}

TEST_F(WavelengthPage, FractionsNameThemselvesScaleTheResultAndPictureThemselves) {
    struct Stop {
        int position;
        const char* name;
        const char* shown;
        const char* picture;
    };
    // Each stop pairs a trackbar position with its caption, result and picture, and each result is
    // the full 59.01426 inches times the fraction; for example, 5/8 gives 36.88391. Position 0
    // comes last, so the loop ends back on the full wave.
    const Stop stops[] = {
        {1, "3/4 Wave Length", "44.26070 Inches", "wavelength_fraction_3_4"},
        {2, "5/8 Wave Length", "36.88391 Inches", "wavelength_fraction_5_8"},
        {3, "1/2 Wave Length", "29.50713 Inches", "wavelength_fraction_1_2"},
        {4, "1/4 Wave Length", "14.75357 Inches", "wavelength_fraction_1_4"},
        {5, "1/10 Wave Length", "5.90143 Inches", "wavelength_fraction_1_10"},
        {6, "1/15 Wave Length", "3.93389 Inches",
         "wavelength_fraction_1_15"},  // the program's 0.06666, not 1/15 (3.93428)
        {7, "1/16 Wave Length", "3.68839 Inches", "wavelength_fraction_1_16"},
        {8, "1/20 Wave Length", "2.95071 Inches", "wavelength_fraction_1_20"},
        {0, "Full Wave Length", "59.01426 Inches", "wavelength_fraction_full"},
    };
    // Before any move the full-wave picture is shown, so the trackbar starts at position 0.
    EXPECT_EQ(h.get<form::Image>("Image32").picture(), "wavelength_fraction_full");
    for (const Stop& stop : stops) {
        Fraction(stop.position);
        EXPECT_EQ(h.caption("Label222"), stop.name);
        EXPECT_EQ(h.text("Edit104"), stop.shown) << stop.name;
        EXPECT_EQ(h.get<form::Image>("Image32").picture(), stop.picture) << stop.name;
    }
}

// Item 1 of RadioGroup22 makes the input a frequency; the typed 10 stays but is now read as 10
// MHz, which gives ten times the default length.
TEST_F(WavelengthPage, InputMethodKeepsTheNumberAndChangesTheUnits) {
    h.Select("RadioGroup22", 1);
    EXPECT_EQ(h.text("Edit103"), "10");
    EXPECT_EQ(h.caption("Label220"), "Frequency");
    EXPECT_EQ(h.get<form::RadioGroup>("RadioGroup21").items(), (std::vector<std::string>{"MHz", "KHz", "Hz"}));
    EXPECT_EQ(h.get("RadioGroup21").hint(), "Select units for frequency.");
    EXPECT_EQ(h.edit("Edit103").hint(), "Enter the signal frequency.");
    EXPECT_EQ(h.text("Edit280"), "MHz");
    EXPECT_EQ(h.text("Edit104"), "590.14263 Inches");  // 10 MHz

    // 100 MHz, 100000 KHz and 100000000 Hz all describe the default 10 ns wave, so each unit must
    // produce the same 59.01426 inches.
    h.TypeEnter("Edit103", "100");
    EXPECT_EQ(h.text("Edit104"), "59.01426 Inches");  // same as a 10 ns period
    h.Select("RadioGroup21", 1);
    EXPECT_EQ(h.text("Edit280"), "KHz");
    h.TypeEnter("Edit103", "100000");
    EXPECT_EQ(h.text("Edit104"), "59.01426 Inches");
    h.Select("RadioGroup21", 2);
    h.TypeEnter("Edit103", "100000000");
    EXPECT_EQ(h.text("Edit104"), "59.01426 Inches");

    // Back on period input, the unit list returns to ns and ps and resets to ns.
    h.Select("RadioGroup22", 0);
    EXPECT_EQ(h.caption("Label220"), "Period");
    EXPECT_EQ(h.get<form::RadioGroup>("RadioGroup21").items(), (std::vector<std::string>{"ns", "ps"}));
    EXPECT_EQ(h.get<form::RadioGroup>("RadioGroup21").itemIndex(), 0);
    EXPECT_EQ(h.get("RadioGroup21").hint(), "Select units for time.");
    EXPECT_EQ(h.edit("Edit103").hint(), "Enter the signal period.");
    EXPECT_EQ(h.text("Edit280"), "ns");
    // The 10000 is typed while ns is still selected, and choosing ps then reinterprets the same
    // text.
    h.TypeEnter("Edit103", "10000");
    h.Select("RadioGroup21", 1);  // 10000 ps = 10 ns
    EXPECT_EQ(h.text("Edit280"), "ps");
    EXPECT_EQ(h.text("Edit104"), "59.01426 Inches");
}

TEST_F(WavelengthPage, ErEffOfOneIsTheWavelengthInAir) {
    // The default Er effective is 4: the length scales with one over its square root, so an Er
    // effective of 1 doubles it, 59.01426 × 2 = 118.02853.
    h.TypeEnter("Edit150", "1");
    EXPECT_EQ(h.text("Edit104"), "118.02853 Inches");  // the bandwidth page's 100 MHz in air
}

TEST_F(WavelengthPage, NonPositiveInputsShowError) {
    struct Case {
        const char* field;
        const char* typed;
    };
    // Zero and negative periods and Er effective values each show Error in red, and retyping the
    // default 10 or 4 must bring back the default result.
    for (const Case c : {Case{"Edit103", "0"}, Case{"Edit103", "-10"}, Case{"Edit150", "0"}, Case{"Edit150", "-4"}}) {
        SCOPED_TRACE(std::string(c.field) + "=" + c.typed);
        h.TypeEnter(c.field, c.typed);
        EXPECT_EQ(h.text("Edit104"), "Error");
        EXPECT_EQ(h.edit("Edit104").effectiveColor(), form::Color::Red);
        h.TypeEnter(c.field, c.field == std::string("Edit103") ? "10" : "4");
        EXPECT_EQ(h.text("Edit104"), "59.01426 Inches");
    }
    // A zero frequency is checked as well, and none of these errors may raise a message.
    h.Select("RadioGroup22", 1);
    h.TypeEnter("Edit103", "0");
    EXPECT_EQ(h.text("Edit104"), "Error");
    EXPECT_TRUE(h.TakeMessages().empty());
}

// The Er effective page is built on its own; where it is not there yet, a stand-in field
// carries its identifier.
struct ErEffectiveHandOver : WavelengthPage {
    // standIn owns an Edit224 built here when the form has none, and keeps it alive as long as the
    // fixture.
    std::unique_ptr<form::Edit> standIn;
    form::Edit& Edit224() {
        // The field is created only when Find reports none, so the form's own Edit224 is used
        // whenever it exists; either way, h.edit looks it up by name.
        if (!h.form().Find("Edit224")) standIn = std::make_unique<form::Edit>(h.form(), "Edit224", nullptr);
        return h.edit("Edit224");
    }
    void Send() {
        // The click on Button4 runs inside Dispatch, like any user event.
        h.form().Dispatch([&] { h.get<form::Button>("Button4").onClick(); });
    }
};

TEST_F(ErEffectiveHandOver, SendsTheFrequencyInMHzAndOpensTheErEffectivePage) {
    Edit224();
    // The default 10 ns period is sent as 100, the frequency in MHz, and the form moves to page
    // 17.
    Send();  // 10 ns
    EXPECT_EQ(h.text("Edit224"), "100");
    EXPECT_EQ(h.form().currentPageNumber(), 17);

    // Sending leaves the form on page 17, so each round goes back to page 16 before changing
    // inputs.
    h.Page(16);
    h.Select("RadioGroup22", 1);
    h.Select("RadioGroup21", 1);
    h.TypeEnter("Edit103", "2500");  // KHz
    Send();
    // 2500 KHz arrives as 2.5, converted to MHz.
    EXPECT_EQ(h.text("Edit224"), "2.5");

    h.Page(16);
    h.Select("RadioGroup21", 0);
    h.Type("Edit103", "750");  // MHz already: the text goes over as typed
    Send();
    EXPECT_EQ(h.text("Edit224"), "750");
}

TEST(ErEffectiveHandOverComma, WritesTheConvertedFrequencyInTheUsersStyle) {
    // In the comma style, 0,4 ns is read as 0.4 ns and gives 2500 MHz, and a converted value with
    // decimals is written with a comma: 1 / 3 ns gives 333,333333333333.
    Headless h(form::DecimalStyle::Comma());
    h.Page(16);
    std::unique_ptr<form::Edit> standIn;
    if (!h.form().Find("Edit224")) standIn = std::make_unique<form::Edit>(h.form(), "Edit224", nullptr);
    h.TypeEnter("Edit103", "0,4");  // ns
    h.form().Dispatch([&] { h.get<form::Button>("Button4").onClick(); });
    EXPECT_EQ(h.text("Edit224"), "2500");
    h.Page(16);
    h.TypeEnter("Edit103", "3");
    h.form().Dispatch([&] { h.get<form::Button>("Button4").onClick(); });
    EXPECT_EQ(h.text("Edit224"), "333,333333333333");
}

TEST(WavelengthComma, ReadsAnErEffectiveWrittenWithAComma) {
    Headless h(form::DecimalStyle::Comma());
    h.Page(16);
    // With the comma style, 2,9022 must be read as an Er effective of 2.9022 and not rejected.
    h.TypeEnter("Edit150", "2,9022");
    EXPECT_EQ(h.text("Edit104"), "69.28246 Inches");
}

TEST(WavelengthRandom, AgreesWithAPlainCalculation) {
    Headless h;
    h.Page(16);
    // The seed repeats the 200 random cases on every run.
    std::mt19937 random(1516);
    std::uniform_real_distribution<double> magnitude(-2, 4), erEff(1, 12);
    const double fractions[] = {1, 0.75, 0.625, 0.5, 0.25, 0.1, 0.06666, 0.0625, 0.05};
    for (int i = 0; i < 200; ++i) {
        // Period input offers two units and frequency input three, so the unit draw depends on the
        // method drawn first.
        const int method = static_cast<int>(random() % 2);
        h.Select("RadioGroup22", method);
        const int unit = static_cast<int>(random() % (method == 0 ? 2 : 3));
        h.Select("RadioGroup21", unit);
        const int fraction = static_cast<int>(random() % 9);
        h.form().Dispatch([&] { h.get<form::TrackBar>("TrackBar4").setPosition(fraction); });
        const bool metric = random() % 2 == 1;
        h.Select("RadioGroup6", metric ? 1 : 0);
        // Values from 10^-2 to 10^4 are written to four significant digits, and the expected value
        // is parsed from that same text, so both sides use the rounded number.
        const std::string typed = form::Format("%.4g", std::pow(10.0, magnitude(random)));
        const std::string er = form::Format("%.3f", erEff(random));
        // Er effective is typed without Enter, and the Enter on Edit103 then solves with both
        // values.
        h.Type("Edit150", er);
        h.TypeEnter("Edit103", typed);
        SCOPED_TRACE("method " + std::to_string(method) + " unit " + std::to_string(unit) + " value " + typed + " Er " +
                     er);

        const double value = std::stod(typed);
        // A period in ns or ps is inverted, and a frequency is scaled from MHz, KHz or Hz; for
        // example, 10 ns gives 1e8 Hz.
        const double hertz = method == 0 ? 1 / (value * (unit == 0 ? 1e-9 : 1e-12))
                                         : value * (unit == 0   ? 1e6
                                                    : unit == 1 ? 1e3
                                                                : 1);
        // Metres are c / f / sqrt(Er eff) × fraction, with the table in trackbar order and 0.06666
        // for 1/15; the result is shown in cm, or in inches of 0.0254 m each.
        const double metres = 299792458 / hertz / std::sqrt(std::stod(er)) * fractions[fraction];
        EXPECT_TRUE(ShowsValue(h.text("Edit104"), metric ? metres * 100 : metres / 0.0254, 5));
    }
}

}  // namespace

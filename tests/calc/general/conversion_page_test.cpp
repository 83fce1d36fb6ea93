/*
 * Drives the conversion page of a headless form by typing into its inputs, setting the two
 * direction check boxes, solving and reading back result texts. Parameterised cases pin the
 * published figures and edge cases such as quadrants, the origin and the program's own
 * slightly-off constants. Further tests check five more behaviours: results update as each field
 * is typed, emptied inputs are refilled, a non-number stops the solve at its field, the check
 * boxes swap captions and hints, and the send button carries an angle across in the user's
 * separator. The last two tests show that extreme inputs give red "Error" instead of non-finite
 * text, and that random inputs match the formulas written out with the program's constants.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "calc/general/conversion_page.hpp"
#include "form/format.hpp"
#include "page_actions.hpp"
#include "support/case_names.hpp"
#include "support/headless.hpp"
#include "support/page_text.hpp"

namespace {

using general_test::Check;
using general_test::Click;
using general_test::Printf;
using general_test::Typed;
using testing_support::Headless;
using testing_support::PrintTo;
using Texts = std::vector<std::pair<std::string, std::string>>;

// The index passed to Headless::Page to show the conversion page.
constexpr int kConversionPage = 8;

// Each case fixes units and both direction boxes. It types its fields in order, solves once and
// compares every listed field's text exactly.
struct ConversionCase {
    const char* name;
    bool metric;
    bool polar;    // complexSwap: polar to rectangular
    bool radians;  // angleSwap: radians to degrees
    Texts typed;
    Texts shown;
};

class ConversionEdgeCases : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(ConversionEdgeCases, ShowsTheExpectedTexts) {
    const ConversionCase& c = GetParam();
    Headless h;
    general_test::Units(h, c.metric);
    h.Page(kConversionPage);
    Check(h, "CheckBox3", c.polar);
    Check(h, "CheckBox2", c.radians);
    // The fields are typed in list order before a single explicit Solve.
    for (const auto& [field, text] : c.typed) h.Type(field, text);
    h.Solve();
    for (const auto& [field, text] : c.shown) EXPECT_EQ(h.text(field), text) << field;
    // None of these cases may raise a message, including the origin and the vertical axis.
    EXPECT_TRUE(h.TakeMessages().empty());
}

// The figures trace through the page formulas. Ten mils times 0.001 times 25.4 gives 0.254 mm,
// 0.01 in and 254 um; in metric, 10 mm gives 393.7008 mils. 72 F gives (72-32)*0.5555 = 22.22 C,
// and 72 C gives 72*1.8+32 = 161.60 F. A dB value becomes 10^(dB/20), so 6 dB shows 1.9953 and 20
// dB shows 10. Rectangular -3+4j shows -53.1301 degrees because only atan(j/real) is taken. 10000
// degrees shows 174.5328, where pi/180 would give 174.5329.
INSTANTIATE_TEST_SUITE_P(
    Converters, ConversionEdgeCases,
    ::testing::Values(
        ConversionCase{"TenMils",
                       false,
                       false,
                       false,
                       {{"Edit80", "10"}},
                       {{"Edit81", "0.2540"},
                        {"Edit142", "0.0100"},
                        {"Edit143", "254.0000"},
                        {"Edit82", "mils"},
                        {"Edit83", "mm"},
                        {"Edit144", "in"},
                        {"Edit145", "um"}}},
        ConversionCase{"TenMillimetres",
                       true,
                       false,
                       false,
                       {{"Edit80", "10"}},
                       {{"Edit81", "393.7008"},
                        {"Edit142", "10000.0000"},
                        {"Edit143", "0.3937"},
                        {"Edit82", "mm"},
                        {"Edit83", "mils"},
                        {"Edit144", "um"},
                        {"Edit145", "in"}}},
        ConversionCase{"Fahrenheit",
                       false,
                       false,
                       false,
                       {{"Edit85", "72"}},
                       {{"Edit84", "22.22"}, {"Edit86", "\u00B0F"}, {"Edit87", "\u00B0C"}}},
        ConversionCase{"Celsius",
                       true,
                       false,
                       false,
                       {{"Edit85", "72"}},
                       {{"Edit84", "161.60"}, {"Edit86", "\u00B0C"}, {"Edit87", "\u00B0F"}}},
        // The program's five-ninths (0.55555555555) shows in the last digit of large values.
        ConversionCase{
            "ProgramFiveNinths", false, false, false, {{"Edit85", "1000000000"}}, {{"Edit84", "555555537.77"}}},
        ConversionCase{"OneDecibel",
                       false,
                       false,
                       false,
                       {{"Edit167", "1"}, {"Edit174", "0"}, {"Edit176", "1"}},
                       {{"Edit166", "1.1220"}, {"Edit175", "1"}, {"Edit177", "1.1220"}}},
        ConversionCase{"SixDecibels", false, false, false, {{"Edit167", "6"}}, {{"Edit166", "1.9953"}}},
        ConversionCase{"MinusThreeDecibels",
                       false,
                       false,
                       false,
                       {{"Edit167", "-3"}, {"Edit174", "0.5"}},
                       {{"Edit166", "0.7079"}, {"Edit175", "-2.5"}}},
        ConversionCase{"TwentyDecibels", false, false, false, {{"Edit167", "20"}}, {{"Edit166", "10.0000"}}},
        ConversionCase{"RectangularThreeFour",
                       false,
                       false,
                       false,
                       {{"Edit215", "3"}, {"Edit216", "4"}},
                       {{"Edit217", "5.0000"}, {"Edit218", "53.1301"}}},
        ConversionCase{"RectangularDefaults", false, false, false, {}, {{"Edit217", "50.0000"}, {"Edit218", "0.0000"}}},
        ConversionCase{"QuadrantNotResolved",
                       false,
                       false,
                       false,
                       {{"Edit215", "-3"}, {"Edit216", "4"}},
                       {{"Edit217", "5.0000"}, {"Edit218", "-53.1301"}}},
        ConversionCase{"ImaginaryAxisUp",
                       false,
                       false,
                       false,
                       {{"Edit215", "0"}, {"Edit216", "5"}},
                       {{"Edit217", "5.0000"}, {"Edit218", "90.0000"}}},
        ConversionCase{"ImaginaryAxisDown",
                       false,
                       false,
                       false,
                       {{"Edit215", "0"}, {"Edit216", "-5"}},
                       {{"Edit217", "5.0000"}, {"Edit218", "-90.0000"}}},
        ConversionCase{"Origin",
                       false,
                       false,
                       false,
                       {{"Edit215", "0"}, {"Edit216", "0"}},
                       {{"Edit217", "0.0000"}, {"Edit218", "0.0000"}}},
        ConversionCase{"PolarTenNinety",
                       false,
                       true,
                       false,
                       {{"Edit215", "10"}, {"Edit216", "90"}},
                       {{"Edit217", "0.0000"}, {"Edit218", "10.0000"}}},
        ConversionCase{"OneDegree", false, false, false, {{"Edit219", "1"}}, {{"Edit220", "0.0175"}}},
        ConversionCase{"HalfTurn", false, false, false, {{"Edit219", "180"}}, {{"Edit220", "3.1416"}}},
        // The program's degree factors sit slightly off pi/180 and 180/pi; large angles show it.
        ConversionCase{"ProgramDegreeFactor", false, false, false, {{"Edit219", "10000"}}, {{"Edit220", "174.5328"}}},
        ConversionCase{"OneRadian", false, false, true, {{"Edit219", "1"}}, {{"Edit220", "57.2958"}}},
        ConversionCase{"ProgramRadianFactor", false, false, true, {{"Edit219", "1000"}}, {{"Edit220", "57295.8279"}}}),
    testing_support::NameField{});

// Typing alone, with no Solve call, already updates the results: 2, 25 and 254 mils become 0.0508,
// 0.6350 and 6.4516 mm, and 212 F becomes 100.00 C.
TEST(ConversionPage, DistanceAndTemperatureSolveOnEveryKeystroke) {
    Headless h;
    h.Page(kConversionPage);
    for (const auto& [typed, mm] : Texts{{"2", "0.0508"}, {"25", "0.6350"}, {"254", "6.4516"}}) {
        h.Type("Edit80", typed);
        EXPECT_EQ(h.text("Edit81"), mm);
    }
    h.Type("Edit85", "212");
    EXPECT_EQ(h.text("Edit84"), "100.00");
    // Each result change solves once more and finds nothing left to change; a runaway chain
    // would end in the depth guard's message.
    EXPECT_TRUE(h.TakeMessages().empty());
}

// Clearing a field puts "0" back in it before the solve reads it. So 0 mils shows 0.0000 um, and 0
// F shows (0-32)*0.5555 = -17.78 C.
TEST(ConversionPage, EmptiedInputsAreRefilledBeforeTheyAreRead) {
    Headless h;
    h.Page(kConversionPage);
    h.Type("Edit80", "");
    EXPECT_EQ(h.text("Edit80"), "0");
    EXPECT_EQ(h.text("Edit143"), "0.0000");
    h.Type("Edit85", "");
    EXPECT_EQ(h.text("Edit85"), "0");
    EXPECT_EQ(h.text("Edit84"), "-17.78");
    EXPECT_TRUE(h.TakeMessages().empty());
}

// The distance result is written before the temperature field is read. So 20 mils already shows
// 0.5080 mm, while Celsius keeps the figure from the solve before "7x" was typed.
TEST(ConversionPage, TextThatIsNoNumberStopsAtItsField) {
    Headless h;
    h.Page(kConversionPage);
    h.Type("Edit80", "20");
    h.Type("Edit85", "7x");
    EXPECT_EQ(h.TakeMessages(), std::vector<std::string>{"'7x' is not a valid floating point value"});
    EXPECT_EQ(h.text("Edit81"), "0.5080");  // written before the field that stopped it
    EXPECT_EQ(h.text("Edit84"), "22.22");   // left from the last full solve
}

// Toggling CheckBox3 solves at once. The same 10 and 90 read as polar give j = 10.0000, and read
// as rectangular give atan(9) = 83.6599 degrees with the program's factor.
TEST(ConversionPage, DirectionCheckBoxesSwapCaptionsHintsAndSolve) {
    Headless h;
    h.Page(kConversionPage);
    EXPECT_EQ(h.caption("GroupBox21"), " Rectangular to Polar Conversion ");
    h.Type("Edit215", "10");
    h.Type("Edit216", "90");
    Check(h, "CheckBox3", true);
    EXPECT_EQ(h.caption("GroupBox21"), " Polar to Rectangular Conversion ");
    EXPECT_EQ(h.caption("Label178"), "Magnitude");
    EXPECT_EQ(h.caption("Label179"), "Angle (Degrees)");
    EXPECT_EQ(h.caption("Label180"), "Real Value");
    EXPECT_EQ(h.caption("Label181"), "j Value");
    EXPECT_EQ(h.edit("Edit216").hint(), "Enter the angle, in degrees, to be converted.");
    EXPECT_EQ(h.edit("Edit218").hint(), "Converted j value in rectangular form.");
    EXPECT_EQ(h.text("Edit218"), "10.0000");
    Check(h, "CheckBox3", false);
    EXPECT_EQ(h.caption("Label178"), "Real Value");
    EXPECT_EQ(h.edit("Edit216").hint(), "Enter the j vlaue of the complex number.");
    EXPECT_EQ(h.text("Edit218"), "83.6599");

    // With the radian box checked, 2 radians becomes 2 * 57.2958279 = 114.5917 degrees.
    h.Type("Edit219", "2");
    Check(h, "CheckBox2", true);
    EXPECT_EQ(h.caption("Label184"), "Radians");
    EXPECT_EQ(h.caption("Label185"), "Degrees");
    EXPECT_EQ(h.edit("Edit219").hint(), "Enter the radian value to be converted to degrees.");
    EXPECT_EQ(h.edit("Edit220").hint(), "Converted angle in degrees from radians.");
    EXPECT_EQ(h.text("Edit220"), "114.5917");
    EXPECT_TRUE(h.TakeMessages().empty());
}

// angle is the text typed into Edit216; sent is what must appear in Edit219 after the send;
// radians is the expected Edit220 text.
struct SendCase {
    const char* name;
    form::DecimalStyle style;
    bool polar;
    const char* angle;  // typed into complexSecond
    const char* sent;   // what arrives in angle
    const char* radians;
};

class SendAngle : public ::testing::TestWithParam<SendCase> {};

// The angle sent by "→" reads back in the user's own style, so the next solve goes through.
TEST_P(SendAngle, ArrivesReadableAndSolved) {
    const SendCase& c = GetParam();
    Headless h(c.style);
    h.Page(kConversionPage);
    h.TakeMessages();  // start-up on the via page cannot read the point-spelled Er for other separators
    Check(h, "CheckBox2", true);
    Check(h, "CheckBox3", c.polar);
    h.Type("Edit215", "3");
    h.Type("Edit216", c.angle);
    h.Solve();
    // The send clears the radian box so the arriving angle reads as degrees. The computed 53.1301
    // degrees for 3+4j shows as 0.9273 radians, and in polar mode the typed 45.5 gives 0.7941.
    Click(h, "SpeedButton2");
    EXPECT_FALSE(h.get<form::CheckBox>("CheckBox2").checked());
    EXPECT_EQ(h.caption("Label184"), "Degrees");
    EXPECT_EQ(h.text("Edit219"), c.sent);
    EXPECT_EQ(h.text("Edit220"), c.radians);
    EXPECT_TRUE(h.TakeMessages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Styles, SendAngle,
    ::testing::Values(SendCase{"ComputedPoint", form::DecimalStyle::Point(), false, "4", "53.1301", "0.9273"},
                      SendCase{"ComputedComma", form::DecimalStyle::Comma(), false, "4", "53,1301", "0.9273"},
                      SendCase{"ComputedOther", form::DecimalStyle::Other(), false, "4",
                               "53\xD9\xAB"
                               "1301",
                               "0.9273"},
                      SendCase{"TypedComma", form::DecimalStyle::Comma(), true, "45,5", "45,5", "0.7941"}),
    testing_support::NameField{});

// Whatever is typed, a result is a finite number or "Error" in red.
TEST(ConversionPage, ExtremeInputsNeverShowNonFiniteNumbers) {
    // One set holds values near the double range's top, and the other holds its negative end plus
    // a denormal real part. Together they are meant to drive several results to overflow, division
    // by zero or NaN.
    const Texts extremes[] = {
        {{"Edit80", "1e307"},
         {"Edit167", "1e6"},
         {"Edit174", "1e308"},
         {"Edit176", "0"},
         {"Edit215", "1e200"},
         {"Edit216", "1e200"},
         {"Edit219", "1e308"}},
        {{"Edit80", "-1.7e308"},
         {"Edit167", "-1e6"},
         {"Edit174", "-1e308"},
         {"Edit176", "1e308"},
         {"Edit215", "1e-320"},
         {"Edit216", "-1e308"},
         {"Edit219", "-1e308"}},
    };
    const char* results[] = {"Edit81",  "Edit142", "Edit143", "Edit84",  "Edit166",
                             "Edit175", "Edit177", "Edit217", "Edit218", "Edit220"};
    // Each extreme set runs in both unit systems, with both direction boxes off and then both on,
    // in a fresh form each time.
    for (bool metric : {false, true}) {
        for (bool swapped : {false, true}) {
            for (const Texts& typed : extremes) {
                Headless h;
                general_test::Units(h, metric);
                h.Page(kConversionPage);
                Check(h, "CheckBox3", swapped);
                Check(h, "CheckBox2", swapped);
                for (const auto& [field, text] : typed) h.Type(field, text);
                h.Solve();
                // Extreme values must not raise a message, and no control on the form may show nan
                // or inf text.
                EXPECT_TRUE(h.TakeMessages().empty());
                testing_support::ExpectNoNonFiniteText(h.form());
                int errors = 0;
                for (const char* field : results) {
                    const form::Edit& edit = h.edit(field);
                    // A result that cannot be shown as a finite number reads "Error" and must be
                    // coloured red.
                    if (edit.text() == "Error") {
                        ++errors;
                        EXPECT_EQ(edit.effectiveColor(), form::Color::Red) << field;
                    }
                }
                // Each combination is expected to push at least one result into "Error".
                EXPECT_GT(errors, 0);
            }
        }
    }
}

// Every result against the formulas written out plainly, for random inputs in both unit
// systems and both decimal styles.
TEST(ConversionPage, RandomInputsAgreeWithThePlainFormulas) {
    // A fixed seed keeps the 40 rounds per style repeatable.
    std::mt19937 random(20240508);
    std::uniform_real_distribution<double> any(-5000, 5000);
    std::uniform_real_distribution<double> decibels(-60, 60);
    for (bool comma : {false, true}) {
        const form::DecimalStyle style = comma ? form::DecimalStyle::Comma() : form::DecimalStyle::Point();
        Headless h(style);
        h.Page(kConversionPage);
        // The switches cycle at different periods: metric on odd rounds, polar when round % 4 is 2
        // or 3, and radians every third round. Over 40 rounds this mixes all combinations.
        for (int round = 0; round < 40; ++round) {
            const bool metric = round % 2 == 1;
            const bool polar = round % 4 >= 2;
            const bool radians = round % 3 == 0;
            general_test::Units(h, metric);
            Check(h, "CheckBox3", polar);
            Check(h, "CheckBox2", radians);
            const std::string typed[] = {Typed(any(random), 3, comma),      Typed(any(random), 2, comma),
                                         Typed(decibels(random), 2, comma), Typed(any(random), 1, comma),
                                         Typed(any(random), 4, comma),      Typed(any(random), 3, comma),
                                         Typed(any(random), 3, comma),      Typed(any(random), 5, comma)};
            const char* inputs[] = {"Edit80",  "Edit85",  "Edit167", "Edit174",
                                    "Edit176", "Edit215", "Edit216", "Edit219"};
            // The inputs are typed in the order listed; typed[i] goes to inputs[i].
            for (int i = 0; i < 8; ++i) h.Type(inputs[i], typed[i]);
            h.Solve();
            ASSERT_TRUE(h.TakeMessages().empty());

            double v[8];
            // Each typed text is read back in the same style, so the expected values use what the
            // page read, not the unrounded random draw.
            for (int i = 0; i < 8; ++i) v[i] = form::ReadNumber(typed[i], style);
            const double x = v[0];
            if (metric) {
                // Metric input is millimetres, converted to mils through inches times 1000, to
                // micrometres times 1000, and to inches. Celsius converts to Fahrenheit.
                EXPECT_EQ(h.text("Edit81"), Printf("%.4f", x * 0.039370078740157482516 * 1000));
                EXPECT_EQ(h.text("Edit142"), Printf("%.4f", x * 1000));
                EXPECT_EQ(h.text("Edit143"), Printf("%.4f", x * 0.039370078740157482516));
                EXPECT_EQ(h.text("Edit84"), Printf("%0.2f", v[1] * 1.8 + 32));
            } else {
                // Mil input converts to millimetres through 0.001 inch times 25.4, to inches, and
                // to micrometres. Fahrenheit uses the program's 0.55555555555 rather than 5/9.
                EXPECT_EQ(h.text("Edit81"), Printf("%.4f", x * 0.001 * 25.4));
                EXPECT_EQ(h.text("Edit142"), Printf("%.4f", x * 0.001));
                EXPECT_EQ(h.text("Edit143"), Printf("%.4f", x * 0.001 * 25.4 * 1000));
                EXPECT_EQ(h.text("Edit84"), Printf("%0.2f", (v[1] - 32) * 0.55555555555));
            }
            // The dB-to-ratio factor is 10^(dB/20), written as times 0.05. It also scales Edit176
            // into Edit177.
            const double gain = std::pow(10, v[2] * 0.05);
            EXPECT_EQ(h.text("Edit166"), Printf("%.4f", gain));
            // The dB sum is formatted in the general style with the user's separator, not with
            // four fixed decimals.
            EXPECT_EQ(h.text("Edit175"), form::FormatGeneral(v[3] + v[2], style));
            EXPECT_EQ(h.text("Edit177"), Printf("%.4f", v[4] * gain));
            if (polar) {
                // The polar inputs are magnitude and degrees, converted with the program's degree
                // factor rather than pi/180.
                EXPECT_EQ(h.text("Edit217"), Printf("%.4f", v[5] * std::cos(v[6] * 0.017453277777777776)));
                EXPECT_EQ(h.text("Edit218"), Printf("%.4f", v[5] * std::sin(v[6] * 0.017453277777777776)));
            } else {
                EXPECT_EQ(h.text("Edit217"), Printf("%.4f", std::sqrt(v[5] * v[5] + v[6] * v[6])));
                // The angle uses plain atan of j over real, so the left half-plane lands in the
                // wrong quadrant, as the parameterised cases pin.
                EXPECT_EQ(h.text("Edit218"), Printf("%.4f", std::atan(v[6] / v[5]) * 57.295827908797776));
            }
            EXPECT_EQ(h.text("Edit220"),
                      Printf("%.4f", radians ? v[7] * 57.295827908797776 : v[7] * 0.017453277777777776));
        }
    }
}

}  // namespace

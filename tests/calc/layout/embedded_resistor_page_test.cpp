// The embedded resistor page through the headless program: the three types' layout, the figures
// in both unit systems and decimal styles, the resistors that cannot exist, and the unit switch.
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "calc/layout/embedded_resistor_page.hpp"
#include "support/case_names.hpp"
#include "support/finite_texts.hpp"
#include "support/headless.hpp"
#include "support/script_json.hpp"

namespace {

using calc::EmbeddedResistorPage;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_support::Headless;
using testing_support::PrintTo;

// This is the annular type's item in RadioGroup11; items 0 and 1 are the two rectangular types.
constexpr int kAnnular = 2;

class ResistorPage : public ::testing::Test {
protected:
    // Every test opens page 13 and drains the messages raised while opening, so later TakeMessages
    // checks see only what the test itself caused.
    explicit ResistorPage(form::DecimalStyle style = form::DecimalStyle::Point()) : h(std::move(style)) {
        h.Page(13);
        h.TakeMessages();
    }
    // After each test the form must have no text left in the NonFiniteTexts list, whatever was
    // typed.
    void TearDown() override { EXPECT_THAT(testing_support::NonFiniteTexts(h.form()), IsEmpty()); }
    void Metric() { h.Select("RadioGroup6", 1); }
    void Type(int item) { h.Select("RadioGroup11", item); }
    Headless h;
};

// --- the types ------------------------------------------------------------------------------

struct TypeCase {
    const char* name;
    int item;
    const char* drawing;  // the one image shown
    const char* overlap;  // overlapLegend, or "" when hidden
    int resistorRow;      // the row of the resistor's swatch
    const char* captions
        [4];  // lengthOrInsideDiameterCaption, widthOrTargetCaption, ohmsOrOuterDiameterCaption, ringThicknessCaption
    const char* widthHint;
};

// Combining the fixture with the parameter gives each type case a freshly opened page 13.
class ResistorType : public ResistorPage, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(ResistorType, ShowsItsFieldsDrawingAndLegend) {
    const TypeCase& c = GetParam();
    Type(c.item);
    // Only the annular type hides the overlap label and its swatch and shows Edit162 and Label254;
    // the rectangular types show the overlap legend instead.
    const bool ring = c.item == kAnnular;
    for (const char* image : {"Image25", "Image26", "Image27"})
        EXPECT_EQ(h.get(image).visible(), std::string(image) == c.drawing) << image;
    EXPECT_EQ(h.get("Label248").visible(), !ring);
    EXPECT_EQ(h.get("Shape4").visible(), !ring);
    if (!ring) {
        EXPECT_EQ(h.caption("Label248"), c.overlap);
    }
    // The resistor row lies at kLegendTop plus row × kLegendPitch, and its swatch sits
    // kSwatchOffset lower. The annular type uses row 1, where the rectangular types use row 2.
    const int rowTop = EmbeddedResistorPage::kLegendTop + c.resistorRow * EmbeddedResistorPage::kLegendPitch;
    EXPECT_EQ(h.get("Label249").bounds().top, rowTop);
    EXPECT_EQ(h.get("Shape5").bounds().top, rowTop + EmbeddedResistorPage::kSwatchOffset);

    EXPECT_EQ(h.caption("Label251"), c.captions[0]);
    EXPECT_EQ(h.caption("Label252"), c.captions[1]);
    EXPECT_EQ(h.caption("Label255"), c.captions[2]);
    EXPECT_EQ(h.caption("Label254"), c.captions[3]);
    EXPECT_EQ(h.get("Edit162").visible(), ring);
    EXPECT_EQ(h.get("Label254").visible(), ring);
    EXPECT_EQ(h.edit("Edit158").hint(), c.widthHint);
    // The unit beside the second input reads Ohms for the annular target and mils otherwise, and
    // the box width changes with it.
    EXPECT_EQ(h.text("Edit165"), ring ? "Ohms" : "mils");
    EXPECT_EQ(h.get("Edit165").bounds().width,
              ring ? EmbeddedResistorPage::kOhmsUnitWidth : EmbeddedResistorPage::kLengthUnitWidth);
    // Types 0 and 1 differ only in the drawing and the legend.
    if (!ring) {
        // The defaults of 25 ohms per square, length 100 and width 50 give 100 / 50 × 25 = 50 ohms
        // and 100 × 50 = 5000 square mils.
        EXPECT_EQ(h.text("Edit163"), "50.000 Ohms");
        EXPECT_EQ(h.text("Edit161"), "5000.00 Sq.mils");
    }
}

INSTANTIATE_TEST_SUITE_P(Types, ResistorType,
                         ::testing::Values(TypeCase{"AdditiveScreened",
                                                    0,
                                                    "Image25",
                                                    "Material overlap area",
                                                    2,
                                                    {"Length (L)", "Width (W)", "Ohms", "Power"},
                                                    "Enter the width of the resistive material."},
                                           TypeCase{"SubtractiveCopperNickel",
                                                    1,
                                                    "Image26",
                                                    "Soldermask overlap area",
                                                    2,
                                                    {"Length (L)", "Width (W)", "Ohms", "Power"},
                                                    "Enter the width of the resistive material."},
                                           TypeCase{"Annular",
                                                    2,
                                                    "Image27",
                                                    "",
                                                    1,
                                                    {"Inside Diameter", "Target Resistance", "Outer Diameter",
                                                     "Resistor Thickness"},
                                                    "Enter the target resistor value in ohms."}),
                         testing_support::NameField{});

TEST_F(ResistorPage, StartsAsTheFormDefaults) {
    // The group box caption is compared with its padding spaces included.
    EXPECT_EQ(h.form().page(app::CalculatorPage::EmbeddedResistors).groupBox().caption(), "  PTF Embedded Resistors  ");
    EXPECT_EQ(h.get<form::RadioGroup>("RadioGroup11").itemIndex(), 0);
    EXPECT_EQ(h.text("Edit154"), "25");
    EXPECT_EQ(h.text("Edit157"), "100");
    EXPECT_EQ(h.text("Edit158"), "50");
    EXPECT_EQ(h.text("Edit164"), "mils");
    EXPECT_EQ(h.text("Edit163"), "50.000 Ohms");
    EXPECT_EQ(h.text("Edit161"), "5000.00 Sq.mils");
    EXPECT_EQ(h.caption("Label256"), "Refer to IPC-2316 for more information on embedded resistors");
    EXPECT_EQ(h.get("Shape3").fontColor(), form::Color::ContactBlue);
    EXPECT_EQ(h.get("Shape4").fontColor(), form::Color::OverlapBrown);
    EXPECT_EQ(h.get("Shape5").fontColor(), form::Color::ResistorGray);
    // 2.54 / 50 × 25 = 1.270 Ohms, written to three decimals.
    h.TypeEnter("Edit157", "2.54");
    EXPECT_EQ(h.text("Edit163"), "1.270 Ohms");
}

// --- the annular type's via, in both systems and styles ---------------------------------------

struct AnnularCase {
    const char* name;
    bool comma;
    bool metric;
    const char* insideDiameter;  // what the type writes
    const char* outer;
    const char* thickness;
    const char* area;  // the ring's area
};

class AnnularVia : public ::testing::TestWithParam<AnnularCase> {};

// Selecting the annular type writes its own via into the length and width fields: an inside
// diameter of 20 mils, or 0.508 mm, and a target of 10 ohms.
TEST_P(AnnularVia, WritesTheSameViaInEitherSystem) {
    const AnnularCase& c = GetParam();
    Headless h(c.comma ? form::DecimalStyle::Comma() : form::DecimalStyle::Point());
    h.Page(13);
    if (c.metric) h.Select("RadioGroup6", 1);
    h.Select("RadioGroup11", kAnnular);
    EXPECT_EQ(h.text("Edit157"), c.insideDiameter);
    EXPECT_EQ(h.text("Edit158"), "10");
    // The outer diameter is D × exp(R / Rs × 6.28318), so 20 × exp(10 / 25 × 6.28318) = 246.905
    // mils, and the thickness is 246.905 − 20 = 226.905.
    EXPECT_EQ(h.text("Edit163"), c.outer);
    EXPECT_EQ(h.text("Edit162"), c.thickness);
    EXPECT_EQ(h.text("Edit161"), c.area);
    EXPECT_THAT(h.TakeMessages(), IsEmpty());
}

// Results keep the program's printf formats (a point) whatever the style.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnnularVia,
    ::testing::Values(
        AnnularCase{"ImperialPoint", false, false, "20", "246.905 mils", "226.905 mils", "47565.4 Sq.mils"},
        AnnularCase{"ImperialComma", true, false, "20", "246.905 mils", "226.905 mils", "47565.4 Sq.mils"},
        AnnularCase{"MetricPoint", false, true, "0.508", "6.271 mm", "5.763 mm", "30.69 Sq.mm"},
        AnnularCase{"MetricComma", true, true, "0,508", "6.271 mm", "5.763 mm", "30.69 Sq.mm"}),
    testing_support::NameField{});

// Back on a rectangular type the via's texts stay: 20 by 10 is two squares.
TEST_F(ResistorPage, RectangularAfterAnnularKeepsTheViaTexts) {
    Type(kAnnular);
    Type(1);
    EXPECT_EQ(h.text("Edit157"), "20");
    EXPECT_EQ(h.text("Edit158"), "10");
    EXPECT_EQ(h.text("Edit163"), "50.000 Ohms");
    // 20 / 10 × 25 = 50 ohms and 20 × 10 = 200 square mils.
    EXPECT_EQ(h.text("Edit161"), "200.00 Sq.mils");
}

TEST_F(ResistorPage, MetricRectangle) {
    Metric();
    h.Type("Edit157", "2.54");
    h.TypeEnter("Edit158", "1.27");
    EXPECT_EQ(h.text("Edit163"), "50.000 Ohms");
    // 2.54 mm by 1.27 mm is two squares, so 50 ohms, and the area 2.54 × 1.27 = 3.2258 shows as
    // 3.226.
    EXPECT_EQ(h.text("Edit161"), "3.226 Sq.mm");
}

// --- resistors that cannot exist ---------------------------------------------------------------

struct NoResistorCase {
    const char* name;
    int type;
    const char* field;
    const char* text;
    const char* area;  // what the area shows: a number where it still has one
};

class NoResistor : public ResistorPage, public ::testing::WithParamInterface<NoResistorCase> {};

// Each case types one bad value and expects Error in red. It then retypes the saved text and
// expects both outputs back in navy.
TEST_P(NoResistor, ShowsErrorInRedThenRecovers) {
    const NoResistorCase& c = GetParam();
    Type(c.type);
    const std::string before = h.text(c.field);
    h.TypeEnter(c.field, c.text);
    EXPECT_EQ(h.text("Edit163"), "Error");
    EXPECT_EQ(h.edit("Edit163").effectiveColor(), form::Color::Red);
    // The area still shows a number when only the resistance fails: width 0 gives 0.00, and a bad
    // sheet resistance leaves 5000.00. The annular area comes from the outer diameter, so it fails
    // together with it.
    EXPECT_EQ(h.text("Edit161"), c.area);
    if (c.type == kAnnular) {
        EXPECT_EQ(h.text("Edit162"), "Error");
    }
    EXPECT_THAT(h.TakeMessages(), IsEmpty());

    h.TypeEnter(c.field, before);
    EXPECT_NE(h.text("Edit163"), "Error");
    EXPECT_EQ(h.edit("Edit163").effectiveColor(), form::Color::Navy);
    EXPECT_EQ(h.edit("Edit161").effectiveColor(), form::Color::Navy);
}

// 100 / 1e-310 × 25 exceeds the largest double while the area 100 × 1e-310 rounds to 0.00. A
// target of 4000 makes the exponent 4000 / 25 × 6.28318 ≈ 1005, beyond what exp can return as a
// finite double.
INSTANTIATE_TEST_SUITE_P(
    Cases, NoResistor,
    ::testing::Values(NoResistorCase{"ZeroWidth", 0, "Edit158", "0", "0.00 Sq.mils"},
                      NoResistorCase{"ZeroSheetResistance", 1, "Edit154", "0", "5000.00 Sq.mils"},
                      NoResistorCase{"NegativeSheetResistance", 0, "Edit154", "-25", "5000.00 Sq.mils"},
                      NoResistorCase{"QuotientOverflows", 0, "Edit158", "1e-310", "0.00 Sq.mils"},
                      NoResistorCase{"AnnularZeroSheetResistance", kAnnular, "Edit154", "0", "Error"},
                      NoResistorCase{"AnnularNegativeSheetResistance", kAnnular, "Edit154", "-1", "Error"},
                      NoResistorCase{"AnnularExponentOverflows", kAnnular, "Edit158", "4000", "Error"}),
    testing_support::NameField{});

TEST_F(ResistorPage, TextThatIsNotANumberStopsTheSolve) {
    h.TypeEnter("Edit154", "abc");
    // Text that does not parse raises exactly one message and leaves the previous result in place;
    // the last line then restores the default 25.
    EXPECT_THAT(h.TakeMessages(), ElementsAre("'abc' is not a valid floating point value"));
    EXPECT_EQ(h.text("Edit163"), "50.000 Ohms");
    h.TypeEnter("Edit154", "25");
}

// --- random inputs against the formulas written out -------------------------------------------

double Shown(const std::string& text) { return std::stod(text); }

TEST_F(ResistorPage, RandomResistorsAgreeWithTheFormulas) {
    std::mt19937 random(13);
    // Every value is typed to three decimals, and the expected figures are computed from the
    // parsed text, so both sides use the same rounded inputs.
    std::uniform_real_distribution<double> sheet(1, 10000), length(1, 2000), ohms(0.1, 40);
    const auto typed = [](double value) {
        char text[32];
        std::snprintf(text, sizeof text, "%.3f", value);
        return std::string(text);
    };
    for (int trial = 0; trial < 40; ++trial) {
        const bool metric = trial % 2 == 1;
        h.Select("RadioGroup6", metric ? 1 : 0);
        const std::string rs = typed(sheet(random)), a = typed(length(random)), b = typed(length(random));
        Type(0);
        h.Type("Edit154", rs);
        h.Type("Edit157", a);
        h.TypeEnter("Edit158", b);
        const double Rs = std::stod(rs), L = std::stod(a), W = std::stod(b);
        // mm to inches is 1/25.4; square mils to square mm 1/1550
        const double area = metric ? 1e6 * (L / 25.4) * (W / 25.4) / 1550 : L * W;
        // The resistance is written to three decimals, so the allowance is half a unit there plus
        // a relative 1e-12 for large values.
        EXPECT_NEAR(Shown(h.text("Edit163")), L / W * Rs, 0.0005 + 1e-12 * L / W * Rs) << rs << " " << a << " " << b;
        EXPECT_NEAR(Shown(h.text("Edit161")), area, (metric ? 0.0005 : 0.005) + 1e-12 * area) << a << " " << b;

        Type(kAnnular);
        // Metric inside diameters are drawn 100 times smaller, from 0.01 to 20 mm, against 1 to
        // 2000 mils.
        const std::string target = typed(ohms(random)), inside = typed(length(random) / (metric ? 100 : 1));
        const double R = std::stod(target), D = std::stod(inside);
        h.Type("Edit157", inside);
        h.TypeEnter("Edit158", target);
        // With Rs at least 1 and R at most 40, the exponent stays below 40 × 6.28318 ≈ 251, so the
        // outer diameter never overflows here.
        const double outer = D * std::exp(R / Rs * 6.28318);
        EXPECT_NEAR(Shown(h.text("Edit163")), outer, 0.0005 + 1e-12 * outer) << rs << " " << inside << " " << target;
        EXPECT_NEAR(Shown(h.text("Edit162")), outer - D, 0.0005 + 1e-12 * outer);
        const double ring = 3.14159 / 4 * (outer * outer - D * D);
        // The ring area is written to one decimal in square mils and two in square mm, which gives
        // the tolerances of 0.05 and 0.005.
        EXPECT_NEAR(Shown(h.text("Edit161")), ring, (metric ? 0.005 : 0.05) + 1e-12 * ring);
    }
    EXPECT_THAT(h.TakeMessages(), IsEmpty());
}

// --- the unit switch on this page -------------------------------------------------------------

struct SwitchCase {
    const char* name;
    int type;
    const char* widthMetric;  // widthOrTarget after switching to Metric
    const char* widthUnit;
    int unitWidth;
};

class ResistorUnits : public ResistorPage, public ::testing::WithParamInterface<SwitchCase> {};

// Only the rectangular width is a length: it goes from 50 mils to 1.27 mm, while the annular
// target of 10 ohms stays 10. Switching back must restore each text exactly.
TEST_P(ResistorUnits, ConvertsTheWidthOnlyWhereItIsALength) {
    const SwitchCase& c = GetParam();
    Type(c.type);
    const std::string length = h.text("Edit157"), width = h.text("Edit158"), result = h.text("Edit163");
    Metric();
    EXPECT_EQ(h.text("Edit158"), c.widthMetric);
    EXPECT_EQ(h.text("Edit164"), "mm");
    EXPECT_EQ(h.text("Edit165"), c.widthUnit);
    EXPECT_EQ(h.get("Edit165").bounds().width, c.unitWidth);
    h.Select("RadioGroup6", 0);
    EXPECT_EQ(h.text("Edit157"), length);
    EXPECT_EQ(h.text("Edit158"), width);
    EXPECT_EQ(h.text("Edit163"), result);
    EXPECT_THAT(h.TakeMessages(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Types, ResistorUnits,
    ::testing::Values(SwitchCase{"Rectangular", 0, "1.27", "mm", EmbeddedResistorPage::kLengthUnitWidth},
                      SwitchCase{"Annular", kAnnular, "10", "Ohms", EmbeddedResistorPage::kOhmsUnitWidth}),
    testing_support::NameField{});

// --- through the command line ---------------------------------------------------------------

TEST(ResistorScript, EdgeCasesShowAsTheUserReadsThem) {
    // Each run starts afresh from its steps, so each one selects page 13 itself, and --only limits
    // the JSON to the listed controls.
    const auto imperial = testing_support::RunScriptJson(
        {"--only", "Edit157,Edit161,Edit162,Edit163", "page:13", "select:RadioGroup11=2"});
    EXPECT_EQ(imperial["controls"]["Edit157"]["text"], "20");
    EXPECT_EQ(imperial["controls"]["Edit163"]["text"], "246.905 mils");
    EXPECT_EQ(imperial["controls"]["Edit162"]["text"], "226.905 mils");
    EXPECT_EQ(imperial["controls"]["Edit161"]["text"], "47565.4 Sq.mils");

    const auto metric = testing_support::RunScriptJson({"--decimal", "comma", "--only", "Edit157,Edit161,Edit163",
                                                        "page:13", "select:RadioGroup6=1", "select:RadioGroup11=2"});
    EXPECT_EQ(metric["controls"]["Edit157"]["text"], "0,508");
    EXPECT_EQ(metric["controls"]["Edit163"]["text"], "6.271 mm");
    EXPECT_EQ(metric["controls"]["Edit161"]["text"], "30.69 Sq.mm");

    const auto metricRectangle =
        testing_support::RunScriptJson({"--only", "Edit161,Edit163", "page:13", "select:RadioGroup6=1",
                                        "set:Edit157=2.54", "set:Edit158=1.27", "enter:Edit158"});
    EXPECT_EQ(metricRectangle["controls"]["Edit163"]["text"], "50.000 Ohms");
    EXPECT_EQ(metricRectangle["controls"]["Edit161"]["text"], "3.226 Sq.mm");

    const auto rectangle =
        testing_support::RunScriptJson({"--only", "Edit161,Edit163", "page:13", "set:Edit158=0", "enter:Edit158"});
    EXPECT_EQ(rectangle["controls"]["Edit163"]["text"], "Error");
    // The colour comes back as the lowercase name "red".
    EXPECT_EQ(rectangle["controls"]["Edit163"]["color"], "red");
    EXPECT_EQ(rectangle["controls"]["Edit161"]["text"], "0.00 Sq.mils");
}

}  // namespace

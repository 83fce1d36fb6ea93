/*
 * Checks the crosstalk page and the calc functions behind it. It drives a headless form, types
 * into fields by their form names, and compares the dB and volt texts with literal strings or with
 * ExpectedCrosstalk, a plain rewrite of the estimate. Formula tests call the calc functions
 * directly. Page tests open page 15, pick the layer in RadioGroup3 (0 microstrip, 1 stripline),
 * and read Edit205 for dB and Edit207 for volts. They also check that out-of-range heights and Er
 * are reset with one message, that degenerate inputs show Error rather than non-finite numbers,
 * and that random boards match the oracle in mils and mm.
 */
#include "calc/impedance/crosstalk.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "calc/impedance/crosstalk_page.hpp"
#include "form/format.hpp"
#include "support/case_names.hpp"
#include "support/headless.hpp"
#include "support/page_text.hpp"

namespace {

using testing_support::Headless;
using testing_support::PrintTo;

// The crosstalk estimate written out plainly, lengths in inches.
struct CrosstalkOracle {
    // Coupling in decibels, 20·log10 of the coefficient; volts is that coefficient times the
    // driving voltage.
    double db;
    double volts;
};

// Takes all lengths in inches and the rise time in ns. The delay grows with the length and with
// the square root of the effective constant. The coefficient scales with delay / rise until the
// delay reaches the rise time, then holds at the geometry factor k0.
CrosstalkOracle ExpectedCrosstalk(bool stripline, double er, double riseNs, double volts, double length, double h,
                                  double h1, double h2, double s) {
    // Microstrip uses a constant blended from Er, while stripline uses Er as it is.
    const double e = stripline ? er : 0.475 * er + 0.67;
    const double delay = 2 * (1.017 / 12) * std::sqrt(e) * length;
    double k0;
    if (!stripline) {
        // Microstrip coupling falls with the square of spacing over height, so a spacing equal to
        // the height halves it.
        k0 = 1 / (1 + (s / h) * (s / h));
    } else {
        // d is the straight distance between the two conductors, taken from their spacing and
        // their height difference; a1 and a2 shrink to zero as a conductor nears either plane.
        const double d = std::sqrt(s * s + (h1 - h2) * (h1 - h2));
        const double a1 = (h - h1) * h1 / h;
        const double a2 = (h - h2) * h2 / h;
        k0 = 1 / (1 + d * d / (a1 * a2));
    }
    // Example: the default microstrip at 250 mils has a delay of 0.0716 against a 1 ns edge, so k
    // = 0.9 × 0.0716 = 0.0644, which gives -23.82 dB and 0.322 V at 5 V. At 5000 mils the delay
    // exceeds 1 ns, so k stays 0.9, giving -0.915 dB and 4.5 V.
    const double k = delay / riseNs <= 1 ? k0 * delay / riseNs : k0;
    // A zero coefficient gives -infinity dB and a negative one gives NaN; the degenerate page
    // cases expect both to appear as Error.
    return {20 * std::log10(k), k * volts};
}

// --- formulas ------------------------------------------------------------------------------------

TEST(CrosstalkFormulas, GeometryFactorsOfTheDefaultBoard) {
    // With spacing 10 and height 30, s/h is 1/3, so the factor is 1 / (1 + 1/9) = 0.9.
    EXPECT_DOUBLE_EQ(calc::MicrostripCouplingFactor(10, 30), 0.9);
    // d = 14.142, a1 = a2 = 6.667: 1 / 5.5
    EXPECT_NEAR(calc::StriplineCouplingFactor(10, 30, 20, 10), 1 / 5.5, 1e-15);
    // Derived as 2 × (1.017 / 12) × sqrt(0.475 × 4.6 + 0.67) × 0.25, which is 0.1695 × 1.690 ×
    // 0.25 ≈ 0.0716.
    EXPECT_NEAR(calc::CoupledSectionDelay(0.25, 4.6, calc::CrosstalkLayer::Microstrip), 0.0716, 5e-5);
}

// Below a delay/rise ratio of 1 the coefficient is k0 × ratio (0.9 × 0.5 = 0.45). At exactly 1
// both branches give 0.9, so the curve is continuous.
TEST(CrosstalkFormulas, ShortSectionScalesWithDelayAndJoinsAtOne) {
    EXPECT_DOUBLE_EQ(calc::CrosstalkCoefficient(0.9, 0.5, 1), 0.45);
    EXPECT_DOUBLE_EQ(calc::CrosstalkCoefficient(0.9, 1, 1), 0.9);
    EXPECT_DOUBLE_EQ(calc::CrosstalkCoefficient(0.9, 3, 1), 0.9);
}

TEST(CrosstalkFormulas, MeaninglessGeometriesGiveNoNumber) {
    // A conductor outside the planes, a negative rise time, nothing coupled at all.
    EXPECT_TRUE(std::isnan(calc::StriplineCouplingFactor(10, 30, -5, 10)));
    // A negative rise time makes the ratio negative, which would give a negative coefficient; the
    // function returns NaN instead.
    EXPECT_TRUE(std::isnan(calc::CrosstalkCoefficient(0.9, 0.5, -1)));
    // A zero coefficient has no decibel value; log10(0) is -infinity.
    EXPECT_FALSE(std::isfinite(calc::CrosstalkDb(0)));
}

// --- the page ------------------------------------------------------------------------------------

struct PageCase {
    const char* name;
    int layer;
    const char* length;
    const char* db;
    const char* volts;
};

class CrosstalkDefaults : public ::testing::TestWithParam<PageCase> {};

// Types the length with Enter, so the page solves once, and expects no messages on the default
// board.
TEST_P(CrosstalkDefaults, ShowTheKnownCoupling) {
    const PageCase& c = GetParam();
    Headless h;
    h.Page(15);
    h.Select("RadioGroup3", c.layer);
    h.TypeEnter("Edit195", c.length);
    EXPECT_EQ(h.text("Edit205"), c.db);
    EXPECT_EQ(h.text("Edit207"), c.volts);
    EXPECT_TRUE(h.TakeMessages().empty());
}

// The stripline rows end at 5 / 5.5 = 0.90909 V and 20·log10(1/5.5) = -14.807 dB, where the
// coupling is saturated at the default factor 1/5.5.
INSTANTIATE_TEST_SUITE_P(Board, CrosstalkDefaults,
                         ::testing::Values(PageCase{"Microstrip250Mils", 0, "250", "-23.81689 dB", "0.32220 Volts"},
                                           PageCase{"Microstrip5000Mils", 0, "5000", "-0.91515 dB", "4.50000 Volts"},
                                           PageCase{"Stripline250Mils", 1, "250", "-35.63748 dB", "0.08262 Volts"},
                                           PageCase{"Stripline5000Mils", 1, "5000", "-14.80725 dB", "0.90909 Volts"}),
                         testing_support::NameField{});

// The H1, H2 and S fields and their labels are stripline-only, and the drawing and the hint of
// Edit197 swap with the layer. Selecting stripline must flip every one of them.
TEST(CrosstalkPage, StructureShowsItsFieldsDrawingAndHint) {
    Headless h;
    h.Page(15);
    EXPECT_EQ(h.caption("RadioGroup3"), " Conductor Layer ");
    const char* striplineOnly[] = {"Edit199", "Edit200", "Edit201", "Edit202", "Label152", "Label153"};
    for (const char* name : striplineOnly) EXPECT_FALSE(h.get(name).visible()) << name;
    EXPECT_TRUE(h.get("Image29").visible());
    EXPECT_FALSE(h.get("Image30").visible());
    EXPECT_EQ(h.edit("Edit197").hint(), "Enter the conductor distance from the plane.");

    h.Select("RadioGroup3", 1);
    for (const char* name : striplineOnly) EXPECT_TRUE(h.get(name).visible()) << name;
    EXPECT_FALSE(h.get("Image29").visible());
    EXPECT_TRUE(h.get("Image30").visible());
    EXPECT_EQ(h.edit("Edit197").hint(), "Enter the total distance between the two planes.");
}

// H1 is typed as 20,5 with H2 left at 10, then H is entered as 15. H is below H1, so the expected
// reset is H1 + H2 = 30,5, written in the comma style, and the solve uses 0.0305 in.
TEST(CrosstalkPage, StriplineHeightBelowAConductorIsResetToTheirSum) {
    Headless h(form::DecimalStyle::Comma());
    h.Page(15);
    h.Select("RadioGroup3", 1);
    h.TakeMessages();
    h.Type("Edit199", "20,5");
    h.TypeEnter("Edit197", "15");
    EXPECT_EQ(h.TakeMessages(), std::vector<std::string>{"Conductor height (H) can't be less than others (H1 or H2)"});
    EXPECT_EQ(h.text("Edit197"), "30,5");
    const CrosstalkOracle expected = ExpectedCrosstalk(true, 4.6, 1, 5, 0.25, 0.0305, 0.0205, 0.01, 0.01);
    EXPECT_EQ(h.text("Edit205"), form::Format("%.5f dB", expected.db));
    // H equal to H2 is caught too.
    h.TypeEnter("Edit197", "10");
    EXPECT_EQ(h.TakeMessages().size(), 1u);
    EXPECT_EQ(h.text("Edit197"), "30,5");
}

// Er 1 is accepted silently. Er 0.99 is reset to 1, and the solve uses the reset value, so the dB
// text equals the one seen at 1.
TEST(CrosstalkPage, ErBelowOneIsResetAndThePassUsesOne) {
    Headless h;
    h.Page(15);
    h.TypeEnter("Edit7", "1");
    EXPECT_TRUE(h.TakeMessages().empty());
    const std::string atOne = h.text("Edit205");
    h.TypeEnter("Edit7", "0.99");
    EXPECT_EQ(h.TakeMessages(), std::vector<std::string>{"Minimum dielectric constant value can't be less than 1"});
    EXPECT_EQ(h.text("Edit7"), "1");
    EXPECT_EQ(h.text("Edit205"), atOne);
}

struct DegenerateCase {
    const char* name;
    int layer;
    const char* field;
    const char* text;
    const char* db;
    const char* volts;
};

class CrosstalkDegenerate : public ::testing::TestWithParam<DegenerateCase> {};

// Besides the two result texts, no field anywhere on the form may show a non-finite number.
TEST_P(CrosstalkDegenerate, ShowsNoNonFiniteNumber) {
    const DegenerateCase& c = GetParam();
    Headless h;
    h.Page(15);
    h.Select("RadioGroup3", c.layer);
    h.TypeEnter(c.field, c.text);
    EXPECT_EQ(h.text("Edit205"), c.db);
    EXPECT_EQ(h.text("Edit207"), c.volts);
    testing_support::ExpectNoNonFiniteText(h.form());
}

// A zero rise time makes delay / rise infinite, so the coefficient takes the saturated branch:
// 0.9, which is -0.915 dB and 4.5 V. A zero length gives a coefficient of 0, so the volts read 0
// but the dB reads Error.
INSTANTIATE_TEST_SUITE_P(Inputs, CrosstalkDegenerate,
                         ::testing::Values(
                             // An edge of no rise time couples fully.
                             DegenerateCase{"NoRiseTime", 0, "Edit146", "0", "-0.91515 dB", "4.50000 Volts"},
                             // No coupled length: nothing coupled, and no decibel figure for nothing.
                             DegenerateCase{"NoCoupledLength", 0, "Edit195", "0", "Error", "0.00000 Volts"},
                             DegenerateCase{"NegativeRiseTime", 0, "Edit146", "-1", "Error", "Error"},
                             DegenerateCase{"ConductorOnThePlane", 0, "Edit197", "0", "Error", "0.00000 Volts"},
                             // A conductor on a plane is not coupled; one beyond it has no meaning.
                             DegenerateCase{"StriplineH1OnThePlane", 1, "Edit199", "0", "Error", "0.00000 Volts"},
                             DegenerateCase{"StriplineH2BeyondThePlane", 1, "Edit201", "-5", "Error", "Error"}),
                         testing_support::NameField{});

// Sixty boards per unit system alternate the layer. The values are typed without Enter and solved
// once, and the oracle is fed the field texts read back, so rounding in the typed strings is not
// counted against the page.
TEST(CrosstalkPage, RandomGeometriesAgreeWithTheFormulasInBothUnitSystems) {
    std::mt19937 random(15);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int metric = 0; metric <= 1; ++metric) {
        Headless h;
        h.Page(15);
        h.Select("RadioGroup6", metric);
        // Converts the lengths read back into inches: thousandths for mils, 1/25.4 for mm.
        const double toInches = metric ? 1 / 25.4 : 0.001;
        const double scale = metric ? 0.0254 : 1;  // typed values of a similar board in mm
        for (int i = 0; i < 60; ++i) {
            const int layer = i % 2;
            h.Select("RadioGroup3", layer);
            const std::string er = form::Format("%.2f", 1 + 9 * unit(random));
            const std::string rise = form::Format("%.3f", 0.05 + 3 * unit(random));
            const std::string volts = form::Format("%.2f", 0.5 + 12 * unit(random));
            const std::string length = form::Format("%.4g", (100 + 8000 * unit(random)) * scale);
            const double h2Typed = (2 + 30 * unit(random)) * scale;
            const double h1Typed = (2 + 30 * unit(random)) * scale;
            // H is kept at least one unit above both H1 and H2, so the stripline height reset
            // never fires; the empty-message assertion depends on this.
            const double hTyped = std::max(h1Typed, h2Typed) + (1 + 30 * unit(random)) * scale;
            const std::string s = form::Format("%.4g", (2 + 40 * unit(random)) * scale);
            h.Type("Edit7", er);
            h.Type("Edit146", rise);
            h.Type("Edit148", volts);
            h.Type("Edit195", length);
            h.Type("Edit197", form::Format("%.4g", hTyped));
            h.Type("Edit199", form::Format("%.4g", h1Typed));
            h.Type("Edit201", form::Format("%.4g", h2Typed));
            h.Type("Edit203", s);
            h.Solve();
            ASSERT_TRUE(h.TakeMessages().empty());
            auto inches = [&](const char* field) { return std::stod(h.text(field)) * toInches; };
            const CrosstalkOracle expected =
                ExpectedCrosstalk(layer == 1, std::stod(er), std::stod(rise), std::stod(volts), inches("Edit195"),
                                  inches("Edit197"), inches("Edit199"), inches("Edit201"), inches("Edit203"));
            // A tolerance of 6e-6 allows for the five decimals the page shows.
            EXPECT_NEAR(std::stod(h.text("Edit205")), expected.db, 6e-6) << i;
            EXPECT_NEAR(std::stod(h.text("Edit207")), expected.volts, 6e-6) << i;
        }
    }
}

}  // namespace

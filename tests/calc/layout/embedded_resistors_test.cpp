/*
 * Checks the embedded-resistor formulas against fixed figures: a rectangular resistor's ohms and
 * area in both unit systems, an annular ring sized for a target resistance, and the inputs that
 * must give NaN. The expected values are printed texts, so they fix the rounding as well as the
 * value.
 */
#include "calc/layout/embedded_resistors.hpp"

#include <cmath>

#include <gtest/gtest.h>

#include "calc/layout/test_support.hpp"
#include "support/case_names.hpp"

namespace {

using calc::UnitSystem;
using layout_testing::Printed;

TEST(RectangularResistor, FormDefaultsAndTheirMetricEquivalent) {
    // Ohms are sheet resistance times squares, 25 × 100 / 50 = 50, and the area is length times
    // width, 100 × 50 = 5000.
    const auto imperial = calc::layout::RectangularResistorValue(25, 100, 50, UnitSystem::Imperial);
    EXPECT_EQ(Printed("%.3f", imperial.ohms), "50.000");
    EXPECT_EQ(Printed("%.2f", imperial.area), "5000.00");

    // Squares have no unit, so the same shape in millimetres gives the same 50 ohms, while the
    // area becomes 2.54 × 1.27 = 3.2258.
    const auto metric = calc::layout::RectangularResistorValue(25, 2.54, 1.27, UnitSystem::Metric);
    EXPECT_EQ(Printed("%.3f", metric.ohms), "50.000");
    EXPECT_EQ(Printed("%.3f", metric.area), "3.226");
}

TEST(RectangularResistor, NoResistanceWithoutWidthOrSheetResistance) {
    const auto noWidth = calc::layout::RectangularResistorValue(25, 100, 0, UnitSystem::Imperial);
    EXPECT_TRUE(std::isnan(noWidth.ohms));
    EXPECT_EQ(noWidth.area, 0);
    EXPECT_TRUE(std::isnan(calc::layout::RectangularResistorValue(0, 100, 50, UnitSystem::Imperial).ohms));
    EXPECT_TRUE(std::isnan(calc::layout::RectangularResistorValue(-25, 100, 50, UnitSystem::Metric).ohms));
}

struct AnnularCase {
    const char* name;
    double insideDiameter;
    const char* lengthFormat;
    const char* outerDiameter;
    const char* thickness;
    const char* areaFormat;
    const char* area;
    double formerArea;  // pi D^2 per circle, as shown before the area was the ring's
};

class AnnularResistor : public ::testing::TestWithParam<AnnularCase> {};

// The outer diameter follows D = d·e^(2πR/Rs): e^(2π × 10 / 25) ≈ 12.345, so 20 mils gives
// 246.905. The thickness is D − d, here 226.905.
TEST_P(AnnularResistor, TargetOfTenOhmsOnTwentyFiveOhmsPerSquare) {
    const AnnularCase& c = GetParam();
    const auto ring = calc::layout::AnnularResistorForTarget(25, c.insideDiameter, 10);
    EXPECT_EQ(Printed(c.lengthFormat, ring.outerDiameter), c.outerDiameter);
    EXPECT_EQ(Printed(c.lengthFormat, ring.thickness), c.thickness);
    EXPECT_EQ(Printed(c.areaFormat, ring.area), c.area);
    // The ring area is π/4 (D² − d²), so four times it is π × (246.905² − 20²) ≈ 190261.5.
    EXPECT_NEAR(ring.area * 4, c.formerArea, 0.05 * 4);
}

INSTANTIATE_TEST_SUITE_P(
    Units, AnnularResistor,
    ::testing::Values(AnnularCase{"ImperialMils", 20, "%.3f", "246.905", "226.905", "%.1f", "47565.4", 190261.5},
                      AnnularCase{"MetricMillimetres", 0.508, "%.3f", "6.271", "5.763", "%.2f", "30.69", 122.75}),
    testing_support::NameField{});

struct NoRingCase {
    const char* name;
    double ohmsPerSquare, insideDiameter, target;
};

class NoAnnularResistor : public ::testing::TestWithParam<NoRingCase> {};

TEST_P(NoAnnularResistor, EveryResultIsNotANumber) {
    const NoRingCase& c = GetParam();
    const auto ring = calc::layout::AnnularResistorForTarget(c.ohmsPerSquare, c.insideDiameter, c.target);
    EXPECT_TRUE(std::isnan(ring.outerDiameter));
    EXPECT_TRUE(std::isnan(ring.thickness));
    EXPECT_TRUE(std::isnan(ring.area));
}

// A 4000-ohm target makes the exponent 2π × 4000 / 25 ≈ 1005, past what a double can hold.
INSTANTIATE_TEST_SUITE_P(Cases, NoAnnularResistor,
                         ::testing::Values(NoRingCase{"ZeroSheetResistance", 0, 20, 10},
                                           NoRingCase{"NegativeSheetResistance", -25, 20, 10},
                                           NoRingCase{"ExponentOverflows", 25, 20, 4000}),
                         testing_support::NameField{});

TEST(AnnularResistor, AnAreaTooLargeToRepresentIsNotANumber) {
    // The outer diameter stays finite, near 1.23e201, but its square overflows, and the area must
    // then come back NaN.
    const auto ring = calc::layout::AnnularResistorForTarget(25, 1e200, 10);
    EXPECT_TRUE(std::isfinite(ring.outerDiameter));
    EXPECT_TRUE(std::isnan(ring.area));
}

}  // namespace

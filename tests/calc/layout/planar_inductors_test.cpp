#include "calc/layout/planar_inductors.hpp"

#include <cmath>

#include <gtest/gtest.h>

#include "calc/layout/test_support.hpp"
#include "support/case_names.hpp"

namespace {

using calc::layout::InductorGeometry;
using calc::layout::SpiralStatus;
using layout_testing::Printed;

// The form defaults in micrometres: 5 turns, w = s = 10 mils, dout = 350 mils.
constexpr double kMil = 25.4;

struct GeometryCase {
    const char* name;
    InductorGeometry geometry;
    const char* inductance;
};

class WheelerInductance : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(WheelerInductance, DefaultSpiralOfEachGeometry) {
    const auto spiral = calc::layout::PlanarSpiralInductor(GetParam().geometry, 5, 10 * kMil, 10 * kMil, 350 * kMil);
    EXPECT_EQ(spiral.status, SpiralStatus::Real);
    EXPECT_EQ(Printed("%.3f", spiral.innerDiameterUm / kMil), "170.000");
    EXPECT_EQ(Printed("%.4f", spiral.fillFactor), "0.3462");
    EXPECT_EQ(Printed("%.4f", spiral.inductanceNh), GetParam().inductance);
}

INSTANTIATE_TEST_SUITE_P(Geometries, WheelerInductance,
                         ::testing::Values(GeometryCase{"Square", InductorGeometry::Square, "248.5936"},
                                           GeometryCase{"Hexagonal", InductorGeometry::Hexagonal, "208.0525"},
                                           GeometryCase{"Octagonal", InductorGeometry::Octagonal, "209.3337"},
                                           GeometryCase{"Circular", InductorGeometry::Circular, "210.8410"}),
                         testing_support::NameField{});

struct ImpossibleCase {
    const char* name;
    double turns, width, spacing, outer;
    SpiralStatus status;
    double innerDiameter;
};

class ImpossibleSpiral : public ::testing::TestWithParam<ImpossibleCase> {};

TEST_P(ImpossibleSpiral, KeepsTheInnerDiameterButNoFurtherResults) {
    const ImpossibleCase& c = GetParam();
    const auto spiral =
        calc::layout::PlanarSpiralInductor(InductorGeometry::Square, c.turns, c.width, c.spacing, c.outer);
    EXPECT_EQ(spiral.status, c.status);
    EXPECT_DOUBLE_EQ(spiral.innerDiameterUm, c.innerDiameter);
    EXPECT_TRUE(std::isnan(spiral.fillFactor));
    EXPECT_TRUE(std::isnan(spiral.inductanceNh));
}

INSTANTIATE_TEST_SUITE_P(Geometries, ImpossibleSpiral,
                         ::testing::Values(
                             // 20 turns of 10 + 10 mils need more than 350 mils: din = -430 mils.
                             ImpossibleCase{"TooManyTurns", 20, 10 * kMil, 10 * kMil, 350 * kMil,
                                            SpiralStatus::InnerDiameterTooSmall, -430 * kMil},
                             ImpossibleCase{"TurnsExactlyFill", 5, 254, 254, 4572, SpiralStatus::InnerDiameterTooSmall,
                                            0},
                             ImpossibleCase{"ZeroWidth", 5, 0, 254, 8890, SpiralStatus::NotReal, 6858},
                             ImpossibleCase{"InnerWiderThanOuter", 5, 254, -1000, 8890, SpiralStatus::NotReal, 14350},
                             ImpossibleCase{"OneTurnOfNoWidth", 1, 0, 254, 8890, SpiralStatus::NotReal, 8890}),
                         testing_support::NameField{});

TEST(WheelerInductance, FractionalTurnsAreUsedAsGiven) {
    const auto half = calc::layout::PlanarSpiralInductor(InductorGeometry::Square, 4.5, 254, 254, 8890);
    const auto five = calc::layout::PlanarSpiralInductor(InductorGeometry::Square, 5, 254, 254, 8890);
    const auto four = calc::layout::PlanarSpiralInductor(InductorGeometry::Square, 4, 254, 254, 8890);
    ASSERT_EQ(half.status, SpiralStatus::Real);
    EXPECT_DOUBLE_EQ(half.innerDiameterUm, 8890 - (2 * 3.5 * 254 + 2 * 4.5 * 254));
    EXPECT_GT(half.inductanceNh, four.inductanceNh);
    EXPECT_LT(half.inductanceNh, five.inductanceNh);
}

}  // namespace

// Cross-sections, resistance, skin depth and fusing current: the pure formulas of the
// conductor and fusing pages.
#include <cmath>

#include <gtest/gtest.h>

#include "calc/current/conductor_cross_section.hpp"
#include "calc/current/conductor_resistance.hpp"
#include "calc/current/fusing_current.hpp"
#include "calc/current/skin_depth.hpp"
#include "support/case_names.hpp"

namespace {

using calc::EtchFactor;
using testing_support::PrintTo;

// One expected cross-section per width, thickness, etch profile and count. The cases give (width −
// thickness) × thickness × count for 1:1 and width × thickness × count for None, e.g. (10 − 2.8) ×
// 2.8 = 20.16 and 10 × 2.8 = 28.
struct CrossSectionCase {
    const char* name;
    double width;
    double thickness;
    EtchFactor etch;
    double count;
    double area;
};

class ConductorCrossSectionTest : public ::testing::TestWithParam<CrossSectionCase> {};

TEST_P(ConductorCrossSectionTest, MatchesTheEtchProfile) {
    const CrossSectionCase& c = GetParam();
    // The absolute 1e-9 tolerance is far finer than the two decimals the page shows, so each area
    // is pinned except for floating-point rounding.
    EXPECT_NEAR(calc::ConductorCrossSection(c.width, c.thickness, c.etch, c.count), c.area, 1e-9) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ConductorCrossSectionTest,
    ::testing::Values(CrossSectionCase{"1:1 single, 10 mils on 2.8", 10, 2.8, EtchFactor::OneToOne, 1, 20.16},
                      CrossSectionCase{"none single, 10 mils on 2.8", 10, 2.8, EtchFactor::None, 1, 28},
                      CrossSectionCase{"1:1 sixteen parallel", 10, 2.8, EtchFactor::OneToOne, 16, 322.56},
                      CrossSectionCase{"none sixteen parallel", 10, 2.8, EtchFactor::None, 16, 448},
                      CrossSectionCase{"metric 1:1", 0.254, 0.07, EtchFactor::OneToOne, 1, (0.254 - 0.07) * 0.07}),
    testing_support::NameField{});

// Converting width to area and back must return each width within 1e-12 of itself, for both
// profiles and for widths from below the 2.8 thickness up to 250.
TEST(ConductorWidthForCrossSection, InvertsASingleConductor) {
    for (EtchFactor etch : {EtchFactor::OneToOne, EtchFactor::None})
        for (double width : {0.3, 4.2, 10.0, 250.0}) {
            const double area = calc::ConductorCrossSection(width, 2.8, etch);
            EXPECT_NEAR(calc::ConductorWidthForCrossSection(area, 2.8, etch), width, 1e-12 * width);
        }
    // No copper at all: a 1:1 conductor still has its thickness as width.
    EXPECT_DOUBLE_EQ(calc::ConductorWidthForCrossSection(0, 1.4, EtchFactor::OneToOne), 1.4);
}

// Resistivity scales by ((T − 20) × 0.00393 + 1). At 20 °C it is exactly the base value, which is
// why EXPECT_EQ is used. At 42 °C it is ×1.08646, so the mm base 0.0265 becomes 0.02879119, and
// below 20 °C it is smaller.
TEST(CopperResistivity, FollowsTheTemperatureCoefficient) {
    EXPECT_EQ(calc::CopperResistivity(calc::kCopperResistivityMils, 20), 0.0006787);
    EXPECT_NEAR(calc::CopperResistivity(calc::kCopperResistivityMils, 42), (22 * 0.00393 + 1) * 0.0006787, 1e-15);
    EXPECT_NEAR(calc::CopperResistivity(calc::kCopperResistivityMm, 42), 0.02879119, 1e-8);
    EXPECT_LT(calc::CopperResistivity(calc::kCopperResistivityMils, -60), 0.0006787);
}

TEST(ConductorResistance, OneOfTheParallelConductors) {
    const double rho = calc::CopperResistivity(calc::kCopperResistivityMils, 42);
    // This is ρ × length / area: 0.0006787 × 1.08646 × 1000 / 20.16 ≈ 0.0365764 ohms.
    EXPECT_NEAR(calc::ConductorResistance(rho, 1000, 20.16), 0.0365764, 5e-7);
    // Sixteen conductors of 20.16 square mils together: each has the single one's resistance.
    EXPECT_DOUBLE_EQ(calc::ConductorResistance(rho, 1000, 16 * 20.16, 16), calc::ConductorResistance(rho, 1000, 20.16));
    // A zero cross-section divides to infinity rather than failing.
    EXPECT_TRUE(std::isinf(calc::ConductorResistance(rho, 1000, 0)));
}

TEST(PowerDissipation, WattsAndDbm) {
    // Power is current² × resistance (2² × 0.5 = 2). dBm is 10·log10(watts × 1000), so 1 W is 30
    // and 1 mW is 0, while zero watts has no finite dBm.
    EXPECT_DOUBLE_EQ(calc::PowerDissipation(2, 0.5), 2);
    EXPECT_DOUBLE_EQ(calc::PowerInDbm(1), 30);
    EXPECT_DOUBLE_EQ(calc::PowerInDbm(0.001), 0);
    EXPECT_FALSE(std::isfinite(calc::PowerInDbm(0)));
}

TEST(SkinDepth, OfCopper) {
    // 1 MHz: about 66.0 um or 2.598 mils; a hundred times the frequency gives a tenth the depth.
    const double oneMHz = calc::SkinDepthMetres(1);
    EXPECT_NEAR(calc::MetresToMicrometres(oneMHz), 66.0, 0.05);
    EXPECT_NEAR(calc::MetresToMils(oneMHz), 2.59867, 5e-6);
    EXPECT_NEAR(calc::SkinDepthMetres(100), oneMHz / 10, 1e-15);
    // At 100 MHz, the 0.259867-mil depth against half of the 2.8 mils gives 0.259867 / 1.4 × 100 ≈
    // 18.56 %.
    EXPECT_NEAR(calc::SkinDepthPercentage(calc::MetresToMils(calc::SkinDepthMetres(100)), 2.8), 18.56, 0.005);
    EXPECT_FALSE(std::isfinite(calc::SkinDepthMetres(0)));
    EXPECT_FALSE(std::isfinite(calc::SkinDepthMetres(-1)));
}

TEST(FusingCurrent, ReducedOnderdonkEquation) {
    // The fusing cross-section is width × thickness with no etch profile. The current falls as one
    // over the square root of the second argument, so 4 halves it, and 0.01778 × 1550 is that mm²
    // area in square mils.
    EXPECT_DOUBLE_EQ(calc::FusingCrossSection(10, 2.8), 28);
    EXPECT_NEAR(calc::FusingCurrent(28, 1), 5.264, 1e-12);
    EXPECT_NEAR(calc::FusingCurrent(28, 4), 5.264 / 2, 1e-12);
    EXPECT_NEAR(calc::FusingCurrent(0.01778 * 1550, 1), 5.1811, 5e-5);
    EXPECT_FALSE(std::isfinite(calc::FusingCurrent(28, 0)));
    EXPECT_FALSE(std::isfinite(calc::FusingCurrent(28, -1)));
}

}  // namespace

#include "calc/general/plane_pdn.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <limits>

namespace {

TEST(PlanePdn, TargetImpedanceOfTheUsualBudget) {
    EXPECT_DOUBLE_EQ(calc::TargetImpedance(5, 5, 5, 80, 50), 0.08);
    EXPECT_DOUBLE_EQ(calc::TargetImpedance(1.2, 10, 3, 100, 100), 0.0036);
    EXPECT_FALSE(std::isfinite(calc::TargetImpedance(5, 0, 5, 80, 50)));
}

TEST(PlanePdn, BothUnitSystemsDescribeTheSamePlanes) {
    // 64 square inches at 2 mils is 41290 square millimetres at 0.0508 mm, up to the
    // program's rounded square-millimetre factor.
    EXPECT_NEAR(calc::PlaneCapacitanceImperial(4.6, 64, 2), 33120, 1e-9);
    EXPECT_NEAR(calc::PlaneCapacitanceMetric(4.6, 41290, 0.0508), 33119.74, 5e-3);
    EXPECT_NEAR(calc::PlaneCapacitanceMetric(4.6, 64 / 0.00155, 0.0508), 33120, 1e-6);
}

TEST(PlanePdn, ReactanceWithTheProgramsTwoPi) {
    EXPECT_NEAR(calc::PlaneReactance(1, 33120), 1 / (1e6 * 6.28318 * 33120e-12), 1e-12);
    EXPECT_GT(calc::PlaneReactance(1, 33120), 1 / (1e6 * 2 * std::numbers::pi * 33120e-12));
    EXPECT_FALSE(std::isfinite(calc::PlaneReactance(0, 33120)));
    EXPECT_FALSE(std::isfinite(calc::PlaneReactance(1, 0)));
    // Touching planes: no capacitance, so no reactance either (not a zero).
    EXPECT_FALSE(std::isfinite(calc::PlaneReactance(1, std::numeric_limits<double>::infinity())));
}

}  // namespace

/*
 * Checks the calc conversion functions against fixed answers. A parameterised suite feeds points
 * to RectangularToPolar, with the suite's name field naming each case. Plain tests pin the
 * program's own degree and Fahrenheit factors with exact equality, and the round values for mils,
 * millimetres, decibel voltage gain and temperature.
 */
#include "calc/general/conversions.hpp"
#include "support/case_names.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using testing_support::PrintTo;

struct PolarCase {
    const char* name;
    double real;
    double imaginary;
    double magnitude;
    double angle;
};

class RectangularToPolarTest : public ::testing::TestWithParam<PolarCase> {};

// The expected angles are atan(imaginary/real) in degrees, with no quadrant correction. So (-3,
// -4) gives atan(4/3) ≈ 53.13, the same as (3, 4). A zero real part, negative zero included, must
// still give +90 or -90 by the sign of the imaginary part.
TEST_P(RectangularToPolarTest, PlainArctangentWithExactAxis) {
    const PolarCase& c = GetParam();
    const calc::Polar polar = calc::RectangularToPolar(c.real, c.imaginary);
    EXPECT_DOUBLE_EQ(polar.magnitude, c.magnitude);
    // The expected angles carry five decimals, so the tolerance is half of the last one.
    EXPECT_NEAR(polar.angleDegrees, c.angle, 5e-5);
}

INSTANTIATE_TEST_SUITE_P(Points, RectangularToPolarTest,
                         ::testing::Values(PolarCase{"FirstQuadrant", 3, 4, 5, 53.13014},
                                           PolarCase{"SecondQuadrant", -3, 4, 5,
                                                     -53.13014},  // the quadrant is not resolved
                                           PolarCase{"ThirdQuadrant", -3, -4, 5, 53.13014},
                                           PolarCase{"StraightUp", 0, 5, 5, 90},  // no division by zero
                                           PolarCase{"StraightUpFromNegativeZero", -0.0, 5, 5, 90},
                                           PolarCase{"StraightDown", 0, -2, 2, -90}, PolarCase{"Origin", 0, 0, 0, 0}),
                         testing_support::NameField{});

TEST(Conversions, ProgramFactorsRatherThanPi) {
    // The program's degree factors are off pi/180 and 180/pi in the seventh digit.
    EXPECT_EQ(calc::DegreesToRadians(10000), 10000 * 0.017453277777777776);
    // Over 10000 degrees the difference from pi/180 passes 1e-4, so a result built from
    // std::numbers::pi fails here.
    EXPECT_GT(std::abs(calc::DegreesToRadians(10000) - 10000 * std::numbers::pi / 180), 1e-4);
    EXPECT_EQ(calc::RadiansToDegrees(1000), 1000 * 57.295827908797776);
    EXPECT_EQ(calc::FahrenheitToCelsius(1e9), (1e9 - 32) * 0.55555555555);
    // Ninety degrees through the program's factor is not exactly pi/2, so the real part is only
    // near zero.
    const calc::Rectangular up = calc::PolarToRectangular(10, 90);
    EXPECT_NEAR(up.real, 0, 5e-5);
    EXPECT_NEAR(up.imaginary, 10, 5e-5);
}

// Ten mils is 0.01 inch, 0.254 mm and 254 µm. The gain is 10^(dB/20): 20 dB gives 10 and -40 dB
// gives 0.01. -40 is where Celsius and Fahrenheit meet.
TEST(Conversions, DistanceAndGainRoundValues) {
    const calc::DistanceFromMils mils = calc::ConvertMils(10);
    EXPECT_DOUBLE_EQ(mils.millimetres, 0.254);
    EXPECT_DOUBLE_EQ(mils.inches, 0.01);
    EXPECT_DOUBLE_EQ(mils.micrometres, 254);
    const calc::DistanceFromMillimetres mm = calc::ConvertMillimetres(25.4);
    EXPECT_NEAR(mm.mils, 1000, 1e-9);
    EXPECT_DOUBLE_EQ(mm.micrometres, 25400);
    EXPECT_NEAR(mm.inches, 1, 1e-12);
    EXPECT_DOUBLE_EQ(calc::VoltageGain(20), 10);
    EXPECT_DOUBLE_EQ(calc::VoltageGain(-40), 0.01);
    EXPECT_DOUBLE_EQ(calc::CelsiusToFahrenheit(-40), -40);
}

}  // namespace

#include "calc/general/conversions.hpp"

#include <cmath>

#include "calc/units.hpp"

namespace calc {

DistanceFromMils ConvertMils(double mils) {
    return {mils * kInchesPerMil * kMmPerInch, mils * kInchesPerMil,
            mils * kInchesPerMil * kMmPerInch * kMicrometresPerMm};
}

DistanceFromMillimetres ConvertMillimetres(double millimetres) {
    return {millimetres * kInchesPerMm * kMilsPerInch, millimetres * kMicrometresPerMm, millimetres * kInchesPerMm};
}

double FahrenheitToCelsius(double fahrenheit) { return (fahrenheit - 32) * kFiveNinths; }

double CelsiusToFahrenheit(double celsius) { return celsius * 1.8 + 32; }

double VoltageGain(double decibels) { return std::pow(10.0, decibels * 0.05); }

Polar RectangularToPolar(double real, double imaginary) {
    const double magnitude = std::sqrt(real * real + imaginary * imaginary);
    // On the imaginary axis the quotient has no value; the number points straight up or down
    // (the origin is given angle 0), so the angle is exact there rather than a division by zero.
    if (real == 0) return {magnitude, imaginary > 0 ? 90.0 : imaginary < 0 ? -90.0 : 0.0};
    return {magnitude, std::atan(imaginary / real) * kRadiansToDegrees};
}

Rectangular PolarToRectangular(double magnitude, double angleDegrees) {
    const double radians = angleDegrees * kDegreesToRadians;
    return {magnitude * std::cos(radians), magnitude * std::sin(radians)};
}

double DegreesToRadians(double degrees) { return degrees * kDegreesToRadians; }

double RadiansToDegrees(double radians) { return radians * kRadiansToDegrees; }

}  // namespace calc

#include "calc/unit_system_conversion.hpp"

#include <cmath>

#include "calc/units.hpp"

namespace calc {

namespace {
double RoundToHundredths(double value) { return std::round(value * 100) / 100; }
}  // namespace

double MilsToMillimetres(double mils) { return mils * kMmPerInch * kInchesPerMil; }
double MillimetresToMils(double millimetres) { return millimetres / kMmPerInch * kMilsPerInch; }

// Mils stand to micrometres as inches to millimetres.
double MilsToMicrometres(double mils) { return mils * kMmPerInch; }
double MicrometresToMils(double micrometres) { return micrometres / kMmPerInch; }

double SquareInchesToSquareMillimetres(double squareInches) {
    return RoundToHundredths(squareInches * kSquareMmPerSquareInch);
}
double SquareMillimetresToSquareInches(double squareMillimetres) {
    return RoundToHundredths(squareMillimetres * kSquareInchesPerSquareMm);
}

}  // namespace calc

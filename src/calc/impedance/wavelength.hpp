#pragma once

#include "calc/units.hpp"

namespace calc {

// Fractions of a wavelength offered by the wavelength calculator, by track bar position.
struct WaveFraction {
    const char* name;
    double factor;
};

inline constexpr WaveFraction kWaveFractions[] =
    {
        // clang-format off
    // name                  factor
    {"Full Wave Length",     1},
    {"3/4 Wave Length",      0.75},
    {"5/8 Wave Length",      0.625},
    {"1/2 Wave Length",      0.5},
    {"1/4 Wave Length",      0.25},
    {"1/10 Wave Length",     0.1},
    {"1/15 Wave Length",     0.06666},  // the program's rounded 1/15
    {"1/16 Wave Length",     0.0625},
    {"1/20 Wave Length",     0.05},
        // clang-format on
};

enum class PeriodUnit { Nanoseconds = 0, Picoseconds = 1 };

inline constexpr const char* kPeriodUnitTexts[] = {"ns", "ps"};

// The frequency in MHz of a signal with the given period. A period of zero or less has no
// frequency: NaN.
double FrequencyFromPeriodMHz(double period, PeriodUnit unit);

// Wavelength in cm of a signal of `frequencyMHz` in a medium of effective dielectric constant
// `erEffective` (1 for air). NaN when the frequency or the dielectric constant is zero or less.
double WavelengthCm(double frequencyMHz, double erEffective);

// cm to inches, as the signal pages convert their lengths.
inline double InchesFromCm(double cm) { return cm / kCmPerInch; }

}  // namespace calc

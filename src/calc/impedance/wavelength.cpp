/*
 * Converts a period to a frequency and a frequency to a wavelength, returning NaN for non-positive
 * inputs.
 */
#include "calc/impedance/wavelength.hpp"

#include <cmath>
#include <limits>

namespace calc {

namespace {
constexpr double kSpeedOfLightMPerS = 299792458;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
}  // namespace

double FrequencyFromPeriodMHz(double period, PeriodUnit unit) {
    if (!(period > 0)) return kNaN;
    const double seconds = unit == PeriodUnit::Picoseconds ? period * 0.000000000001 : period * 0.000000001;
    // Example: 10 ns is 1e-8 s, which gives 1e8 Hz, or 100 MHz.
    return 1 / seconds * 0.000001;
}

double WavelengthCm(double frequencyMHz, double erEffective) {
    if (!(frequencyMHz > 0) || !(erEffective > 0)) return kNaN;
    // Example: 100 MHz at er effective 4 gives 299792458 / 200 × 0.0001, about 149.9 cm.
    return kSpeedOfLightMPerS / (std::sqrt(erEffective) * frequencyMHz) * 0.0001;
}

}  // namespace calc

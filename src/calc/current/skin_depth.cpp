#include "calc/current/skin_depth.hpp"

#include <cmath>

namespace calc {

namespace {
constexpr double kSkinDepthResistivity = 1.72e-8;  // ohm-metres
constexpr double kPi = 3.14159;
// The permeability of free space with a frequency scale of 100000 per MHz: their product is
// 4π·10⁻⁷ H/m times the frequency in hertz.
constexpr double kMu0 = 1.256636e-05;
constexpr double kFrequencyScale = 100000;
}  // namespace

double SkinDepthMetres(double frequencyMHz) {
    const double f = frequencyMHz * kFrequencyScale;
    return std::sqrt(kSkinDepthResistivity / (kPi * kMu0 * f));
}

}  // namespace calc

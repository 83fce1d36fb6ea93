/*
 * Evaluates crosstalk between parallel conductors: the coupled section's round-trip delay, a
 * geometry factor for one or two planes, a coefficient combining them, and its value in dB.
 */
#include "calc/impedance/crosstalk.hpp"

#include <cmath>
#include <limits>

namespace calc {

namespace {
// 1.017 ns per foot over 12 inches, about 0.08475 ns per inch.
constexpr double kNsPerInchPerRootEr = 1.017 / 12;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
}  // namespace

double CoupledSectionDelay(double lengthInches, double er, CrosstalkLayer layer) {
    // With Er 4 over a plane and 0.25 in: effective 2.57, delay ≈ 2 × 0.08475 × 1.603 × 0.25 ≈
    // 0.0679 ns.
    const double effective = layer == CrosstalkLayer::Microstrip ? 0.475 * er + 0.67 : er;
    return 2 * kNsPerInchPerRootEr * std::sqrt(effective) * lengthInches;
}

double MicrostripCouplingFactor(double spacing, double height) {
    const double ratio = spacing / height;
    // S 10 and H 30: 1 / (1 + 1/9) = 0.9.
    return 1 / (1 + ratio * ratio);
}

double StriplineCouplingFactor(double spacing, double height, double height1, double height2) {
    const double offset = height1 - height2;
    const double distanceSquared = spacing * spacing + offset * offset;
    // Each conductor's distances to the two planes in parallel.
    const double a1 = (height - height1) * height1 / height;
    const double a2 = (height - height2) * height2 / height;
    // True only when exactly one conductor lies outside the planes.
    if (a1 * a2 < 0) return kNaN;
    return 1 / (1 + distanceSquared / (a1 * a2));
}

double CrosstalkCoefficient(double geometryFactor, double delayNs, double riseTimeNs) {
    // Factor 0.9, delay 0.0679 ns, rise 1 ns: K ≈ 0.0611.
    const double k = delayNs / riseTimeNs <= 1 ? geometryFactor * delayNs / riseTimeNs : geometryFactor;
    return k < 0 ? kNaN : k;
}

double CrosstalkDb(double coefficient) { return 20 * std::log10(coefficient); }

}  // namespace calc

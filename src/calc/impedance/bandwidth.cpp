#include "calc/impedance/bandwidth.hpp"

#include <cmath>
#include <limits>

#include "calc/impedance/wavelength.hpp"

namespace calc {

namespace {
constexpr double kSpeedOfLightMPerS = 299792458;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
}  // namespace

double SignalBandwidthMHz(double riseTimeNs) {
    if (!(riseTimeNs > 0)) return kNaN;
    return 0.35 / riseTimeNs * 1000;
}

double WavelengthInAirCm(double frequencyMHz) { return WavelengthCm(frequencyMHz, 1); }

double RiseDistanceM(double riseTimeNs, double er, PassiveCircuit circuit) {
    if (!(riseTimeNs > 0)) return kNaN;
    const double e = circuit == PassiveCircuit::Microstrip ? 0.475 * er + 0.67 : er;
    return riseTimeNs * 0.000000001 * kSpeedOfLightMPerS / std::sqrt(e);
}

double PropagationSpeedMPerS(double er) { return kSpeedOfLightMPerS / std::sqrt(er); }

}  // namespace calc

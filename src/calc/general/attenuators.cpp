/*
 * Computes the resistors of matching PI and T attenuator pads. Both share the validity test and
 * the terms derived from the dB value, and both order the end resistors by which impedance is
 * larger.
 */
#include "calc/general/attenuators.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace calc {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct PadTerms {
    double k;     // voltage ratio 10^(dB / 20)
    double k2;    // its square
    double zmax;  // Zin when the two are equal
    double zmin;
};

bool Realisable(double attenuationDb, double zin, double zout) { return attenuationDb != 0 && zin > 0 && zout > 0; }

PadTerms Terms(double attenuationDb, double zin, double zout) {
    // 0.05 is 1/20, so 6 dB gives k ≈ 1.995 and k2 ≈ 3.981.
    const double k = std::pow(10.0, attenuationDb * 0.05);
    // On a tie zmin takes zout, so with equal impedances zmax and zmin are the same value.
    return {k, std::pow(k, 2), std::max(zin, zout), zin >= zout ? zout : zin};
}

}  // namespace

PadResistors PiPad(double attenuationDb, double zin, double zout) {
    if (!Realisable(attenuationDb, zin, zout)) return {kNaN, kNaN, kNaN};
    const auto [k, k2, zmax, zmin] = Terms(attenuationDb, zin, zout);
    const double ratio = std::sqrt(zmax / zmin);
    return {
        (k2 - 1) / (k2 - 2 * k * ratio + 1) * zmax,
        (k2 - 1) / (k2 - 2 * k / ratio + 1) * zmin,
        std::sqrt(zmax * zmin) * 0.5 * ((k2 - 1) / k),
    };
}

PadResistors TPad(double attenuationDb, double zin, double zout) {
    if (!Realisable(attenuationDb, zin, zout)) return {kNaN, kNaN, kNaN};
    const auto [k, k2, zmax, zmin] = Terms(attenuationDb, zin, zout);
    // For 50 ohms at both ends and 6 dB, shunt = 50·2·1.995/2.981 ≈ 66.9 ohms, and each series end
    // is 50·4.981/2.981 − 66.9 ≈ 16.6 ohms.
    const double shunt = std::sqrt(zmax * zmin) * 2 * (k / (k2 - 1));
    return {
        (k2 + 1) / (k2 - 1) * zmax - shunt,
        (k2 + 1) / (k2 - 1) * zmin - shunt,
        shunt,
    };
}

}  // namespace calc

#include "fieldsolver/line_constants.hpp"

#include <cmath>

namespace fieldsolver {

namespace {

double Impedance(double c, double c0) { return 1 / (kSpeedOfLight * std::sqrt(c * c0)); }

struct ModeCapacitances {
    double differential, common;
};

ModeCapacitances Modes(const std::array<double, 4>& m) {
    const double mutual = -0.5 * (m[1] + m[2]);
    const double ground0 = m[0] - mutual, ground1 = m[3] - mutual;
    const double series = ground0 + ground1 > 0 ? ground0 * ground1 / (ground0 + ground1) : 0;
    return {mutual + series, ground0 + ground1};
}

}  // namespace

LineValues SingleLine(double c, double c0) {
    LineValues line{};
    line.zo = Impedance(c, c0);
    line.erEffective = c / c0;
    line.capacitance = c;
    line.inductance = 1 / (kSpeedOfLight * kSpeedOfLight * c0);
    line.delay = std::sqrt(line.erEffective) / kSpeedOfLight;
    return line;
}

PairValues CoupledPair(const std::array<double, 4>& c, const std::array<double, 4>& c0) {
    const ModeCapacitances with = Modes(c), without = Modes(c0);
    PairValues pair{};
    pair.zdiff = Impedance(with.differential, without.differential);
    pair.zcommon = Impedance(with.common, without.common);
    pair.zodd = pair.zdiff / 2;
    pair.zeven = 2 * pair.zcommon;
    pair.erOdd = with.differential / without.differential;
    pair.erEven = with.common / without.common;
    return pair;
}

}  // namespace fieldsolver

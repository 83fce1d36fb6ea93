/*
 * Computes padstack geometry as stateless functions. Each takes lengths already in one unit system
 * and picks that system's constant or table column from padstack.hpp, so nothing is converted
 * here.
 */
#include "calc/layout/padstack.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace calc::layout {

namespace {

// Comparisons of lengths that went through a few additions allow this much relative difference,
// so values equal in decimal are equal here.
constexpr double kRoundingAllowance = 1e-9;

// x rounded to a multiple of 10^-decimals, ties to the even neighbour, in extended precision.
double RoundToDecimals(double x, int decimals) {
    const long double scale = std::pow(10.0L, decimals);
    // Scaling is done in long double, and nearbyint uses the current rounding mode (ties to even
    // by default), so 52.5 at 0 decimals gives 52.
    return static_cast<double>(std::nearbyint(static_cast<long double>(x) * scale) / scale);
}

}  // namespace

DrillCheck CheckThruHoleDrill(double drill, UnitSystem units) {
    const DrillRange range = units == UnitSystem::Imperial ? kImperialThruHoleDrill : kMetricThruHoleDrill;
    if (drill < range.minimum) return DrillCheck::BelowMinimum;
    if (drill > range.maximum) return DrillCheck::AboveMaximum;
    return DrillCheck::InRange;
}

PlatedPad PlatedThruHolePad(double drill, double annularRing, double isolation) {
    const double pad = drill + 2 * annularRing;
    // E.g. drill 32, ring 10 and isolation 8 mils give a pad of 52 and a relief outer diameter of
    // 68.
    return {pad, 2 * isolation + pad};
}

NonPlatedPad NonPlatedThruHolePad(double drill, double annularRing, double isolation, UnitSystem units) {
    if (units == UnitSystem::Metric)
        return {drill, drill + kNonPlatedMetricClearance, drill + kNonPlatedMetricClearance};
    return {drill, drill + 2 * annularRing, drill + 2 * annularRing + isolation};
}

double ThermalSpokeWidth(double drill, UnitSystem units) {
    const bool imperial = units == UnitSystem::Imperial;
    for (const SpokeWidthBand& band : kSpokeWidthBands) {
        // Bands rise in order, so the first limit that holds wins: a 30 mil drill passes 22 and
        // stops at 45, giving 10 mils.
        if (drill <= (imperial ? band.drillUpToMils : band.drillUpToMm))
            return imperial ? band.spokeMils : band.spokeMm;
    }
    // Reached only for a NaN drill, since the last band's limit is infinity.
    const SpokeWidthBand& widest = kSpokeWidthBands[std::size(kSpokeWidthBands) - 1];
    return imperial ? widest.spokeMils : widest.spokeMm;
}

PadForConductorResult PadForConductor(double padDistance, double conductorWidth, double spacing, double drill,
                                      double minimumRing) {
    const double maximumPad = padDistance - (2 * spacing + conductorWidth);
    const double needed = 2 * minimumRing + drill;
    // Scaled by the largest magnitude, at least 1, so the tolerance is relative for large values
    // and absolute near zero.
    const double allowance = kRoundingAllowance * std::max({1.0, std::fabs(needed), std::fabs(maximumPad)});
    // E.g. distance 100, width 10 and spacing 10 give a 70 pad; a drill of 40 leaves a ring of 15,
    // and a minimum ring of 15 needs exactly 70, so it is not flagged.
    return {maximumPad, (maximumPad - drill) * 0.5, needed > maximumPad + allowance};
}

double ConductorBetweenBgaLands(double landPitch, double landDiameter, double spacing) {
    return landPitch - landDiameter - 2 * spacing;
}

PinDiagonal CornerToCorner(double sideA, double sideB, UnitSystem units) {
    const double diagonal = std::hypot(sideA, sideB);
    if (units == UnitSystem::Imperial)
        return {diagonal, RoundToDecimals(diagonal + 2, 0), RoundToDecimals(diagonal + 11, 0)};
    return {diagonal, RoundToDecimals(diagonal + 0.0508, 3), RoundToDecimals(diagonal + 0.2794, 3)};
}

}  // namespace calc::layout

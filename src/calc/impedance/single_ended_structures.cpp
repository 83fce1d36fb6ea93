/*
 * Wraps the transmission-line models for the conductor impedance page. Each Solve function scales
 * the typed lengths into the unit its formula expects and calls the model. It then packs the
 * impedance, the effective dielectric constant, the per-length constants and any range checks into
 * one result. LengthRangeCheck and ImpedanceRangeCheck supply the fitted bounds that the page
 * paints.
 */
#include "calc/impedance/single_ended_structures.hpp"

#include "calc/units.hpp"

namespace calc {

namespace {

struct LengthLimits {
    double low;
    double high;
};
// Inclusive bounds for typed widths and heights; the mm pair is used instead when metric.
constexpr LengthLimits kMilsLimits = {5, 15};
constexpr LengthLimits kMmLimits = {0.1269, 0.3811};
constexpr double kLowestZo = 40;
constexpr double kHighestZo = 90;

// Factor from the typed unit to mils: kMilsPerMm for mm, 1 when the value is already in mils.
double ToMils(bool metric) { return metric ? kMilsPerMm : 1.0; }

}  // namespace

RangeCheck LengthRangeCheck(double length, bool metric) {
    const LengthLimits limits = metric ? kMmLimits : kMilsLimits;
    return {length, limits.low, limits.high};
}

RangeCheck ImpedanceRangeCheck(double zo) { return {zo, kLowestZo, kHighestZo}; }

MicrostripSolution SolveMicrostrip(double width, double height, double thickness, double er, double frequencyMHz,
                                   bool metric) {
    const double toMm = metric ? 1.0 : kMmPerMil;
    // Microstrip wants mm and GHz; frequencyMHz * 0.001 turns 500 MHz into 0.5 GHz.
    const MicrostripResult line = Microstrip(width * toMm, height * toMm, thickness * toMm, er, frequencyMHz * 0.001);
    return {line.zo, line.erEffective, PerLength(line.zo, MicrostripDelayPsPerInch(line.erEffective), metric)};
}

EmbeddedMicrostripSolution SolveEmbeddedMicrostrip(double width, double height1, double height2, double thickness,
                                                   double er, bool metric) {
    const double toInches = metric ? kInchesPerMm : kInchesPerMil;
    const double w = width * toInches;
    const double h1 = height1 * toInches;
    const double h2 = height2 * toInches;
    const double t = thickness * toInches;
    const EmbeddedMicrostripResult line = EmbeddedMicrostrip(w, h1, h2, t, er);
    // The checks convert back from inches to the typed unit: 10 mils becomes 0.01 inch, then 10
    // mils again.
    const double shown = metric ? kMmPerInch : kMilsPerInch;
    // buried is true when T + H2 < H1, and also when any of them is NaN, because the >= test then
    // fails.
    return {line.zo,
            line.erEffective,
            PerLength(line.zo, EmbeddedMicrostripDelayPsPerInch(line.erEffective), metric),
            LengthRangeCheck(w * shown, metric),
            LengthRangeCheck(h1 * shown, metric),
            ImpedanceRangeCheck(line.zo),
            !(t + h2 >= h1)};
}

StriplineSolution SolveStripline(double width, double height, double thickness, double er, bool metric) {
    // Lengths go in as typed with no scaling, and the range checks test those same typed values.
    const double zo = Stripline(width, height, thickness, er);
    return {zo, PerLength(zo, StriplineDelayPsPerInch(er), metric), LengthRangeCheck(width, metric),
            LengthRangeCheck(height, metric), ImpedanceRangeCheck(zo)};
}

double ThicknessThroughMils(double thickness, bool metric) {
    const double t = thickness * ToMils(metric);
    return metric ? t * kMmPerInch * kInchesPerMil : t;
}

OffsetStriplineSolution SolveOffsetStripline(double width, double height1, double height2, double thickness, double er,
                                             bool metric) {
    const double toMils = ToMils(metric);
    const double h1 = height1 * toMils;
    const double h2 = height2 * toMils;
    const OffsetStriplineResult line = OffsetStripline(width * toMils, h1, h2, thickness * toMils, er);
    // centred compares the scaled heights exactly, so heights of 5 and 5.0001 give false.
    return {line.zo, line.model, PerLength(line.zo, StriplineDelayPsPerInch(er), metric), h1 == h2};
}

DualStriplineSolution SolveDualStripline(double width, double height, double spacing, double thickness, double er,
                                         bool metric) {
    const double toMils = ToMils(metric);
    const double zo = DualStripline(width * toMils, height * toMils, spacing * toMils, thickness * toMils, er);
    return {zo, PerLength(zo, StriplineDelayPsPerInch(er), metric)};
}

CoplanarWaveguideSolution SolveCoplanarWaveguide(double width, double height, double gap, double er) {
    const CoplanarResult line = GroundedCoplanarWaveguide(width, height, gap, er);
    const double ratio = width / height;
    // Both bounds are exclusive: W = 10 and H = 5 give 2.0, which is not inside.
    return {line.zo, line.erEffective, ratio, 0.1 < ratio && ratio < 2.0};
}

}  // namespace calc

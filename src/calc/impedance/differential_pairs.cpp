/*
 * Computes the odd-mode and differential impedance of six coupled-pair cross-sections from
 * closed-form fits. Each edge-coupled function first rejects impossible geometry with Buildable.
 * It then derives a single-conductor Zo and scales it by a microstrip or stripline coupling term.
 * The broadside functions give Zdiff alone. SolvePair picks the function for a structure, converts
 * typed lengths to mils where a formula was fitted in mils, and packs the result with the W and S
 * ratios the page checks.
 */
#include "calc/impedance/differential_pairs.hpp"

#include <cmath>
#include <initializer_list>
#include <limits>

#include "calc/impedance/transmission_lines.hpp"
#include "calc/units.hpp"

namespace calc {

namespace {

// Zdiff of an edge-coupled pair from its single-conductor impedance: microstrip and stripline
// coupling fits of IPC-2141, over the height that governs the coupling.
double MicrostripPairZdiff(double zo, double s, double h) { return 2 * zo * (1 - 0.48 * std::exp(-0.96 * s / h)); }
// Both coupling terms shrink 2·Zo as the gap closes. At S equal to the governing height the
// microstrip factor is 1 − 0.48·e^−0.96 ≈ 0.816 and the stripline factor is 1 − 0.374·e^−2.9 ≈
// 0.979, so Zdiff ≈ 1.63·Zo or 1.96·Zo.
double StriplinePairZdiff(double zo, double s, double b) { return 2 * zo * (1 - 0.374 * std::exp(-2.9 * s / b)); }

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// NaN rather than zero carries through every later product and ratio, and the page treats any
// Zdiff that is not positive as no answer.
constexpr PairImpedance kNoPair = {kNaN, kNaN};

// A pair whose widths, spacing or heights are not positive, or whose copper is thinner than
// nothing, does not exist: it gets no impedance rather than a number that means nothing.
bool Buildable(std::initializer_list<double> lengths, double t) {
    // Written as !(length > 0) so that a NaN length also fails, which a plain length <= 0 test
    // would let through; a NaN T likewise fails t >= 0.
    for (double length : lengths)
        if (!(length > 0)) return false;
    return t >= 0;
}

// Effective width of a conductor with thickness, as the IPC-2141 formulas take it.
double EffectiveWidth(double w, double t) { return 0.8 * w + t; }

}  // namespace

PairImpedance EdgeCoupledMicrostrip(double w, double s, double h, double t, double er) {
    if (!Buildable({w, s, h}, t)) return kNoPair;
    // Example: W = 10 and T = 1.4 give an effective width of 9.4, so with H = 15 the log argument
    // is 5.98·15/9.4 ≈ 9.54.
    const double zo = (87 / std::sqrt(er + 1.41)) * std::log(5.98 * h / EffectiveWidth(w, t));
    return {zo, MicrostripPairZdiff(zo, s, h)};
}

PairImpedance EdgeCoupledStripline(double w, double s, double h, double t, double er, bool metricForm) {
    if (!Buildable({w, s, h}, t)) return kNoPair;
    // SolvePair passes its metric flag as metricForm, so mm input takes the 1.9 constant and mils
    // input takes 4/(0.67π), about 1.9004; the two arguments differ only in that constant.
    const double argument =
        metricForm ? 1.9 * h / EffectiveWidth(w, t) : 4 * h / (2.1048653 * EffectiveWidth(w, t));  // 0.67 x 3.14159
    const double zo = (60 / std::sqrt(er)) * std::log(argument);
    return {zo, StriplinePairZdiff(zo, s, h)};
}

PairImpedance EdgeCoupledOffCentreStripline(double w, double s, double h1, double h2, double t, double er) {
    if (!Buildable({w, s, h1, h2}, t)) return kNoPair;
    // Zo comes from the single off-centre stripline, which does not read S; only the coupling term
    // reads S, over the full plane spacing.
    const double zo = OffsetStripline(w, h1, h2, t, er).zo;
    return {zo, StriplinePairZdiff(zo, s, OffCentrePlaneSpacing(h1, h2, t))};
}

PairImpedance EdgeCoupledEmbeddedMicrostrip(double w, double s, double h1, double h2, double t, double er) {
    if (!Buildable({w, s, h1, h2}, t)) return kNoPair;
    // Er is lowered for a conductor near the dielectric's top. With H2 = H1 the factor is 1 −
    // e^−1.55 ≈ 0.788, and it tends to 1 as H2 grows over H1.
    const double erBuried = er * (1 - std::exp(-1.55 * h2 / h1));
    const double zo = (60 / std::sqrt(erBuried)) * std::log(5.98 * h1 / EffectiveWidth(w, t));
    return {zo, MicrostripPairZdiff(zo, s, h2)};
}

double BroadsideCoupledShieldedZdiff(double w, double s, double h, double t, double er) {
    if (!Buildable({w, s, h}, t)) return kNaN;
    // This is the gap from each conductor to its plane: half the height left after two coppers and
    // the spacing. H = 20, T = 1.4 and S = 5 give 6.1 and a shielding factor of 1 − e^−3.66 ≈
    // 0.974. A stack no taller than 2T + S makes this gap zero or negative, and the factor zero or
    // below.
    const double toPlane = (h - 2 * t - s) / 2;
    return BroadsideCoupledUnshieldedZdiff(w, s, t, er) * (1 - std::exp(-0.6 * toPlane));
}

double BroadsideCoupledUnshieldedZdiff(double w, double s, double t, double er) {
    if (!Buildable({w, s}, t)) return kNaN;
    // The spacing S stands where a height would, since neither conductor has a plane.
    return (82.2 / std::sqrt(er)) * std::log(5.98 * s / EffectiveWidth(w, t));
}

ToleranceBand ToleranceBandAround(double zdiff, int position) {
    // Example: position 3 gives a step of 0.1, so a Zdiff of 100 yields plus 110 and minus 90; a
    // NaN Zdiff gives a NaN band.
    const double step = 0.025 * (position + 1);
    return {zdiff * (1 + step), zdiff * (1 - step)};
}

namespace {

PairSolution Over(PairImpedance pair, double width, double spacing, double referenceHeight) {
    // centred starts false; only the off-centre case in SolvePair sets it.
    return {pair, width / referenceHeight, spacing / referenceHeight, false};
}

}  // namespace

PairSolution SolvePair(DiffPairStructure structure, const PairLengths& lengths, double er, bool metric) {
    const double w = lengths.width;
    const double s = lengths.spacing;
    const double h = lengths.height;
    const double t = lengths.thickness;
    const double toMils = metric ? kMilsPerMm : 1.0;
    switch (structure) {
        case DiffPairStructure::EdgeCpldExt: return Over(EdgeCoupledMicrostrip(w, s, h, t, er), w, s, h);
        case DiffPairStructure::EdgeCpldIntSym: return Over(EdgeCoupledStripline(w, s, h, t, er, metric), w, s, h);
        case DiffPairStructure::EdgeCpldIntAsym: {
            // Lengths and T go to mils because this formula was fitted in mils; the ratios use the
            // converted W and S over the plane spacing H1 + H2 + T.
            const double h1 = h * toMils;
            const double h2 = lengths.height2 * toMils;
            const double tMils = t * toMils;
            PairSolution pair = Over(EdgeCoupledOffCentreStripline(w * toMils, s * toMils, h1, h2, tMils, er),
                                     w * toMils, s * toMils, OffCentrePlaneSpacing(h1, h2, tMils));
            // This is an exact comparison of the typed heights, made before conversion.
            pair.centred = h == lengths.height2;
            return pair;
        }
        case DiffPairStructure::EdgeCpldEmbed: {
            const double h2 = lengths.height2 * toMils;
            return Over(EdgeCoupledEmbeddedMicrostrip(w * toMils, s * toMils, h * toMils, h2, t * toMils, er),
                        w * toMils, s * toMils, h2);
        }
        case DiffPairStructure::BroadCpldShld:
            // Lengths are converted to mils for the shielding term, but the ratios use the typed
            // lengths; a common unit factor cancels, so the quotients are the same.
            return Over({0, BroadsideCoupledShieldedZdiff(w * toMils, s * toMils, h * toMils, t * toMils, er)}, w, s,
                        h);
        case DiffPairStructure::BroadCpldNShld: return Over({0, BroadsideCoupledUnshieldedZdiff(w, s, t, er)}, w, s, h);
    }
    // This line is reached only for a value outside the six enumerators, and gives the NaN pair
    // with the typed ratios.
    return Over(kNoPair, w, s, h);
}

}  // namespace calc

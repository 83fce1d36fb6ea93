#pragma once

namespace calc {

// The six coupled cross-sections of the differential pair page, in list order.
enum class DiffPairStructure {
    EdgeCpldExt = 0,
    EdgeCpldIntSym = 1,
    EdgeCpldIntAsym = 2,
    EdgeCpldEmbed = 3,
    BroadCpldShld = 4,
    BroadCpldNShld = 5,
};

// Odd-mode impedance of one conductor and the differential impedance of the pair, ohms.
struct PairImpedance {
    double zo;
    double zdiff;
};

// Unless a function says otherwise, lengths may be in any one unit: the formulas use ratios only.
// W conductor width, S spacing, T copper thickness, Er the substrate's dielectric constant.
// A width, spacing or height that is not positive, or a negative T, gives NaN: no such pair.

// Surface microstrip pair at height H over its plane (IPC-2141).
PairImpedance EdgeCoupledMicrostrip(double w, double s, double h, double t, double er);

// Stripline pair centred between two planes H apart (IPC-2141). The imperial form writes
// 4 / (0.67 pi) where the metric form writes 1.9; both are kept.
PairImpedance EdgeCoupledStripline(double w, double s, double h, double t, double er, bool metricForm);

// Stripline pair off the centre line, H1 and H2 from the two planes; lengths in mils. The single
// conductor is the off-centre stripline; the coupling uses the plane spacing H1 + H2 + T.
PairImpedance EdgeCoupledOffCentreStripline(double w, double s, double h1, double h2, double t, double er);
inline double OffCentrePlaneSpacing(double h1, double h2, double t) { return h1 + h2 + t; }

// Microstrip pair buried in the dielectric: H1 the conductors' height over the plane, H2 the
// dielectric's total thickness.
PairImpedance EdgeCoupledEmbeddedMicrostrip(double w, double s, double h1, double h2, double t, double er);

// Broadside pair (one conductor above the other, S apart) between two planes H apart; lengths
// in mils, because the shielding term is fitted in mils.
double BroadsideCoupledShieldedZdiff(double w, double s, double h, double t, double er);

// Broadside pair with no planes; the substrate thickness does not enter.
double BroadsideCoupledUnshieldedZdiff(double w, double s, double t, double er);

// The two broadside pairs have no single-conductor impedance of their own.
inline bool IsBroadside(DiffPairStructure structure) {
    return structure == DiffPairStructure::BroadCpldShld || structure == DiffPairStructure::BroadCpldNShld;
}

// A broadside stack needs room for both conductors and the gap between them.
inline bool BroadsideHeightTooSmall(double h, double t, double s) { return h <= 2 * t + s; }
inline double BroadsideCorrectedHeight(double t, double s) { return 4 * t + s; }

// Zdiff plus and minus 2.5 % per track bar step above 0 (position 0 is 2.5 %, 9 is 25 %).
struct ToleranceBand {
    double plus;
    double minus;
};
ToleranceBand ToleranceBandAround(double zdiff, int position);
// The band's edges count as inside.
inline bool WithinBand(double target, ToleranceBand band) { return band.minus <= target && target <= band.plus; }

// The formula restrictions of the page: width and spacing over the reference height.
inline bool RatioWithinRestriction(double ratio) { return 0.1 <= ratio && ratio <= 3; }

// --- the six pairs as the page and the designer solve them -------------------------------------

// A pair's lengths as the user types them: mils, or mm when metric. `height2` is read by the
// off-centre and embedded pairs only.
struct PairLengths {
    double width;
    double spacing;
    double height;
    double height2;
    double thickness;
};

// Only the external pair is plated: it carries base plus plating, the others base copper.
inline bool IsPlated(DiffPairStructure structure) { return structure == DiffPairStructure::EdgeCpldExt; }
inline double PairThickness(DiffPairStructure structure, double base, double plating) {
    return IsPlated(structure) ? base + plating : base;
}

struct PairSolution {
    PairImpedance impedance;  // zo is 0 for the broadside pairs
    // W and S over the height that governs the pair's coupling, in the unit its formula was
    // fitted in (mils for the off-centre and embedded pairs).
    double widthRatio;
    double spacingRatio;
    bool centred;  // the off-centre pair with H1 = H2: the symmetric pair is the better formula
};

// Each formula in the unit it was fitted in: the off-centre, embedded and shielded broadside pairs
// in mils, the others in the typed unit (the symmetric pair's metric form when `metric`).
PairSolution SolvePair(DiffPairStructure structure, const PairLengths& lengths, double er, bool metric);

}  // namespace calc

#pragma once

// Transmission-line models of the impedance pages: plain numbers in, plain numbers out, with the
// program's own constants. Lengths are in any one unit unless a function names its unit (every
// closed formula here depends on ratios of lengths only). A geometry outside a model's domain
// gives a quiet NaN, which the pages show as "Error", never as a number.

namespace calc {

// --- surface microstrip ----------------------------------------------------------------------

struct MicrostripResult {
    double zo;                 // ohms, at the frequency
    double zoStatic;           // ohms, static
    double erEffective;        // at the frequency
    double erEffectiveStatic;  // static
};

// Hammerstad and Jensen static model with Kirschning and Jansen dispersion. Width, height above
// the plane and copper thickness in millimetres, frequency in GHz. Defined for width > 0,
// height > 0, thickness >= 0 (a bare conductor takes the thin-strip limit), frequency >= 0 and
// er > 1.
MicrostripResult Microstrip(double widthMm, double heightMm, double thicknessMm, double er, double frequencyGHz);

// Propagation delay of a line of the given effective dielectric constant, 11.8 inches per ns in
// air: ps per inch.
double MicrostripDelayPsPerInch(double erEffective);

// --- embedded microstrip (IPC-2141) ----------------------------------------------------------

struct EmbeddedMicrostripResult {
    double zo;           // ohms
    double erEffective;  // Er' = Er (1 - exp(-1.55 dielectric / height))
};

// A conductor buried in a dielectric of the given total thickness, at `conductorHeight` above
// its plane.
EmbeddedMicrostripResult EmbeddedMicrostrip(double width, double dielectricThickness, double conductorHeight,
                                            double thickness, double er);

// 0.08457 ns per inch per root of Er': ps per inch.
double EmbeddedMicrostripDelayPsPerInch(double erEffective);

// --- striplines ------------------------------------------------------------------------------

// Centred stripline (IPC-2141): `height` from the conductor to each plane.
double Stripline(double width, double height, double thickness, double er);

// 1.017 ns per foot per root of Er, the delay of every line fully inside the dielectric: ps per
// inch.
double StriplineDelayPsPerInch(double er);

enum class OffsetStriplineModel { Narrow, Wide };

// Off-centre stripline between two planes, `height1` and `height2` from the conductor (the model
// is symmetric in them). The narrow model holds while width / (height1 + height2) < 0.35.
OffsetStriplineModel OffsetStriplineModelFor(double width, double height1, double height2);
// Narrow strip: an equivalent round conductor between the planes.
double OffsetStriplineNarrow(double width, double height1, double height2, double thickness, double er);
// Wide strip: two parallel plates with fringing.
double OffsetStriplineWide(double width, double height1, double height2, double thickness, double er);

struct OffsetStriplineResult {
    double zo;
    OffsetStriplineModel model;
};
// Whichever model the geometry selects; the two do not join at the boundary.
OffsetStriplineResult OffsetStripline(double width, double height1, double height2, double thickness, double er);

// Dual stripline (IPC-2141): `height` from each conductor to its plane, `spacing` between them.
double DualStripline(double width, double height, double spacing, double thickness, double er);

// --- grounded coplanar waveguide -------------------------------------------------------------

// Complete elliptic integral of the first kind of modulus m, by exactly seven steps of the
// arithmetic-geometric mean.
double EllipticK(double modulus);

struct CoplanarResult {
    double zo;
    double erEffective;
};

// Conductor of `width` at `height` over a plane, with coplanar ground `gap` away on each side;
// the copper thickness does not enter.
CoplanarResult GroundedCoplanarWaveguide(double width, double height, double gap, double er);

// --- per-length outputs ----------------------------------------------------------------------

struct LineConstants {
    double tpd;  // ps per inch, or per cm
    double co;   // pF per inch, or per cm
    double lo;   // nH per inch, or per cm
};

// Delay, capacitance and inductance per length from Zo and the delay per inch; per cm when
// `perCentimetre`.
LineConstants PerLength(double zo, double tpdPsPerInch, bool perCentimetre);

}  // namespace calc

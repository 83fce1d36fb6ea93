/*
 * Implements the impedance models: a dispersive surface microstrip, the IPC-2141 embedded
 * microstrip and the centred and dual striplines. It also covers narrow and wide off-centre
 * striplines and a grounded coplanar waveguide built on a seven-step elliptic integral. Delay
 * helpers give ps per inch for each kind of line, and PerLength turns a delay and an impedance
 * into capacitance and inductance.
 */
#include "calc/impedance/transmission_lines.hpp"

#include <cmath>
#include <limits>

#include "calc/units.hpp"

namespace calc {

namespace {

// The program's constants, as it uses them (not in full precision).
constexpr double kPi = 3.14159;
constexpr double kTwoPi = 6.28318;
constexpr double kFreeSpaceImpedance = 376.9908;  // ohms
constexpr double kE = 2.7182818;                  // the microstrip air-impedance fit only
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// x ln x, with its limit 0 at x = 0 (a bare or a square conductor in the wide stripline model).
double XLogX(double x) { return x == 0 ? 0 : x * std::log(x); }

// Hammerstad and Jensen impedance of a microstrip in air for a normalised width x.
double AirImpedance(double x) {
    // f runs from 6 for a narrow strip toward kTwoPi for a wide one, because the exponential term
    // goes from 0 to 1 as x grows.
    const double f = 6 + (kTwoPi - 6) * std::pow(kE, -std::pow(30.666 / x, 0.7528));
    return (kFreeSpaceImpedance / kTwoPi) * std::log(f / x + std::sqrt(1 + 4 / (x * x)));
}

}  // namespace

MicrostripResult Microstrip(double widthMm, double heightMm, double thicknessMm, double er, double frequencyGHz) {
    // The test is a negated conjunction, so NaN inputs fail it as well as out-of-range ones; er
    // itself is not checked.
    if (!(widthMm > 0 && heightMm > 0 && thicknessMm >= 0 && frequencyGHz >= 0)) return {kNaN, kNaN, kNaN, kNaN};

    const double u = widthMm / heightMm;
    const double t = thicknessMm / heightMm;

    // Width corrected for thickness in air; a strip of no thickness needs no correction (limit).
    const double tanhTerm = std::tanh(std::sqrt(6.517 * u));
    // A zero thickness would divide by zero inside the log, so u is used as the limit.
    const double u1 = t == 0 ? u : u + (t / kPi) * std::log(1 + 10.8731272 * tanhTerm * tanhTerm / t);
    // ... and in the dielectric.
    const double ur = u + 0.5 * (1 + 1 / std::cosh(std::sqrt(er - 1))) * (u1 - u);

    const double ur2 = ur * ur;
    const double ur4 = ur2 * ur2;
    const double a = 1 + (1 / 49.0) * std::log((ur4 + ur2 / 2704) / (ur4 + 0.432)) +
                     (1 / 18.7) * std::log(1 + std::pow(ur / 18.1, 3));
    const double b = 0.564 * std::pow((er - 0.9) / (er + 3), 0.053);
    const double erE = (er + 1) / 2 + ((er - 1) / 2) * std::pow(1 + 10 / ur, -a * b);

    const double z01u1 = AirImpedance(u1);
    const double z01ur = AirImpedance(ur);
    const double zoStatic = z01ur / std::sqrt(erE);
    // The static er effective is taken at ur, then scaled by the squared ratio of the air
    // impedances at u1 and ur.
    const double erStatic = erE * (z01u1 / z01ur) * (z01u1 / z01ur);

    // Kirschning and Jansen dispersion; fn in GHz mm.
    const double fn = frequencyGHz * heightMm;
    const double p1 =
        0.27488 + (0.6315 + 0.525 * std::pow(1 + 0.0157 * fn, -20)) * u - 0.065683 * std::exp(-8.7513 * u);
    const double p2 = 0.33622 * (1 - std::exp(-0.03442 * er));
    const double p3 = 0.0363 * std::exp(-4.6 * u) * (1 - std::exp(-std::pow(fn / 38.7, 4.97)));
    const double p4 = 1 + 2.751 * (1 - std::exp(-std::pow(er / 15.916, 8)));
    const double p = p1 * p2 * std::pow((0.1844 + p3 * p4) * fn, 1.5763);
    // At zero frequency fn = 0, so p = 0 and erEff equals erStatic; p grows with frequency and
    // pulls erEff toward er. Example: 1 GHz over 1.6 mm gives fn = 1.6.
    const double erEff = er - (er - erStatic) / (1 + p);

    const double zo = zoStatic * std::sqrt(erStatic / erEff) * (erEff - 1) / (erStatic - 1);
    return {zo, zoStatic, erEff, erStatic};
}

// The speed in inches per ns is 11.8 over the root of er effective; inverting it and scaling by
// 1000 gives ps. Er effective 4 gives 5.9 in/ns, or 169.49 ps/in.
double MicrostripDelayPsPerInch(double erEffective) { return 1000 / (11.8 / std::sqrt(erEffective)); }

EmbeddedMicrostripResult EmbeddedMicrostrip(double width, double dielectricThickness, double conductorHeight,
                                            double thickness, double er) {
    const double erEffective = er * (1 - std::exp(-1.55 * dielectricThickness / conductorHeight));
    // A log argument of 1 or less gives a zero or negative zo, which the impedance row shows as
    // Error.
    const double zo = (60 / std::sqrt(erEffective)) * std::log(5.98 * conductorHeight / (0.8 * width + thickness));
    return {zo, erEffective};
}

double EmbeddedMicrostripDelayPsPerInch(double erEffective) { return std::sqrt(erEffective) * 0.08457 * 1000; }

double Stripline(double width, double height, double thickness, double er) {
    return (60 / std::sqrt(er)) * std::log(1.9 * (2 * height + thickness) / (0.8 * width + thickness));
}

// Dividing by 12 turns ns per foot into ns per inch: Er = 4 gives about 169.5 ps/in.
double StriplineDelayPsPerInch(double er) { return std::sqrt(er) * 1.017 * (1.0 / 12) * 1000; }

namespace {

// Cross-section of an off-centre stripline, relative to the plane-to-plane distance b.
struct OffsetGeometry {
    double b;  // plane to plane
    double s;  // nearer plane to the middle of the conductor
    double c;  // nearer plane to the conductor, over b
    double d;  // 1 - T / b
    double x;  // thickness over width, or its inverse, whichever is at most 1
};

OffsetGeometry Geometry(double width, double height1, double height2, double thickness) {
    OffsetGeometry g{};
    g.b = height1 + height2 + thickness;
    // With h1 the nearer height, b - |h1 - h2| = 2 h1 + T, so s = h1 + T/2. Example: h1 = 5, h2 =
    // 9, T = 1 give b = 15 and s = 5.5.
    g.s = (g.b - std::fabs(height1 - height2)) / 2;
    // c reduces to the nearer height over b (5/15 in the example), and d - c to the farther one
    // (9/15).
    g.c = g.s / g.b - thickness / (2 * g.b);
    g.d = 1 - thickness / g.b;
    g.x = width >= thickness ? thickness / width : width / thickness;
    return g;
}

}  // namespace

OffsetStriplineModel OffsetStriplineModelFor(double width, double height1, double height2) {
    // Only the widths and heights decide: W = 5 with heights summing to 20 gives 0.25, the narrow
    // model.
    return width / (height1 + height2) < 0.35 ? OffsetStriplineModel::Narrow : OffsetStriplineModel::Wide;
}

double OffsetStriplineNarrow(double width, double height1, double height2, double thickness, double er) {
    const OffsetGeometry g = Geometry(width, height1, height2, thickness);
    const double x = g.x;
    // Diameter of the round conductor equivalent to the strip.
    const double d0 = width * (0.5008 + 1.0235 * x - 1.023 * x * x + 1.1564 * x * x * x - 0.4749 * x * x * x * x);
    const double y = kPi * d0 / (2 * g.b);
    const double coth = (std::exp(y) + std::exp(-y)) / (std::exp(y) - std::exp(-y));
    const double big = std::sin(kPi * g.s / g.b) * coth;
    // log(big + sqrt(big² - 1)) is arccosh(big); a big below 1 gives NaN.
    return (kFreeSpaceImpedance / (std::sqrt(er) * kTwoPi)) * std::log(big + std::sqrt(big * big - 1));
}

double OffsetStriplineWide(double width, double height1, double height2, double thickness, double er) {
    const OffsetGeometry g = Geometry(width, height1, height2, thickness);
    const double x = g.x;
    const double f = (XLogX(1 - x) - XLogX(x)) * (1 - 2 * x);
    // Example: c = 1/3 and d - c = 3/5 give r = 5.
    const double r = 1 / (g.c * (g.d - g.c));
    const double fringing = (2 / kPi) * (2 * std::log(r) + (thickness / (2 * g.b) - g.s / g.b) * f * r);
    // b c and b (d - c) are the two plane distances, so these terms are W over each height, one
    // parallel-plate term per side.
    const double plates = width / (g.b * g.c) + width / (g.b * (g.d - g.c));
    return (kFreeSpaceImpedance / std::sqrt(er)) / (plates + fringing);
}

OffsetStriplineResult OffsetStripline(double width, double height1, double height2, double thickness, double er) {
    const OffsetStriplineModel model = OffsetStriplineModelFor(width, height1, height2);
    const double zo = model == OffsetStriplineModel::Narrow
                          ? OffsetStriplineNarrow(width, height1, height2, thickness, er)
                          : OffsetStriplineWide(width, height1, height2, thickness, er);
    return {zo, model};
}

double DualStripline(double width, double height, double spacing, double thickness, double er) {
    // The centred stripline's log term with 80 in place of 60, reduced by a factor that is below 1
    // for positive lengths.
    return (80 / std::sqrt(er)) * std::log(1.9 * (2 * height + thickness) / (0.8 * width + thickness)) *
           (1 - height / (4 * (height + spacing + thickness)));
}

double EllipticK(double modulus) {
    double a = 1;
    double g = std::sqrt(1 - modulus * modulus);
    // The step count is fixed rather than tested for convergence. Modulus 1 starts g at 0, which
    // halves a each step down to 1/128, so the result is 64π, about 201, instead of infinity.
    for (int step = 0; step < 7; ++step) {
        const double next = (a + g) / 2;
        g = std::sqrt(a * g);
        a = next;
    }
    return kPi / (2 * a);
}

CoplanarResult GroundedCoplanarWaveguide(double width, double height, double gap, double er) {
    if (!(width > 0 && height > 0 && gap > 0)) return {kNaN, kNaN};
    const double k = width / (width + 2 * gap);
    const double kPrime = std::sqrt(1 - k * k);
    const double k1 = std::tanh(kPi * width / (4 * height)) / std::tanh(kPi * (width + 2 * gap) / (4 * height));
    // Both tanh tend to 1 for a very wide strip: keep the complement real.
    const double k1Prime = std::sqrt(std::fmax(0.0, 1 - k1 * k1));

    const double kk = EllipticK(k);
    const double kkPrime = EllipticK(kPrime);
    const double kk1 = EllipticK(k1);
    const double kk1Prime = EllipticK(k1Prime);

    const double q = (kkPrime * kk1) / (kk * kk1Prime);
    // A weighted mean of er and 1 with weights q and 1: q = 1 gives (er + 1)/2.
    const double erEffective = (er * q + 1) / (q + 1);
    const double zo = (188.4954 / std::sqrt(erEffective)) * 1 / (kk / kkPrime + kk1 / kk1Prime);
    return {zo, erEffective};
}

LineConstants PerLength(double zo, double tpdPsPerInch, bool perCentimetre) {
    const double tpd = perCentimetre ? tpdPsPerInch / kCmPerInch : tpdPsPerInch;
    // ps over ohms gives pF; zo² co is then in pH, and 0.001 turns it into nH. Example: tpd 169.5
    // and zo 50 give co 3.39 pF and lo 8.475 nH.
    const double co = tpd / zo;
    return {tpd, co, zo * zo * co * 0.001};
}

}  // namespace calc

/*
 * Plain reference formulas for the line structures, used to check the models and the pages. They
 * cover a surface microstrip with frequency dispersion, an embedded microstrip, centred,
 * off-centre and dual striplines, and a coplanar waveguide over a finite-height substrate. The
 * functions share no state, and only CoplanarZo calls another one (AgmK). SurfaceMicrostripMils
 * alone takes fixed units; the rest use lengths only as ratios, so any single unit serves.
 */
#pragma once

// An independent, deliberately plain transcription of the published line formulas, used to
// check the models and the pages. It shares no code with src/calc/impedance.

#include <cmath>

namespace reference {

// Held to five decimals, so results differ slightly from ones using full-precision pi.
inline constexpr double PI = 3.14159;

struct Microstrip {
    double erEff, zo, zoStatic, erEffStatic;
};

// Lengths in mils, frequency in MHz.
inline Microstrip SurfaceMicrostripMils(double w, double h, double t, double er, double fMHz) {
    // Mils times 0.001 * 25.4 give mm, and MHz times 0.001 give GHz, so fn is in GHz·mm. For
    // example, H = 8 mils = 0.2032 mm at 1000 MHz gives fn = 0.2032.
    double W = w * 0.001 * 25.4, H = h * 0.001 * 25.4, T = t * 0.001 * 25.4;
    double fG = fMHz * 0.001;
    double u = W / H, tt = T / H;
    // u1 widens the width ratio for the thickness tt. ur blends u and u1 by a factor of 1 at er =
    // 1, so ur = u1 there, falling toward 0.5 as er grows.
    double u1 = u + (tt / PI) * std::log(1 + 10.8731272 * std::pow(std::tanh(std::sqrt(6.517 * u)), 2) / tt);
    double ur = u + 0.5 * (1 + 1 / std::cosh(std::sqrt(er - 1))) * (u1 - u);
    double a = 1 + (1 / 49.0) * std::log((std::pow(ur, 4) + ur * ur / 2704) / (std::pow(ur, 4) + 0.432)) +
               (1 / 18.7) * std::log(1 + std::pow(ur / 18.1, 3));
    double b = 0.564 * std::pow((er - 0.9) / (er + 3), 0.053);
    double ee = (er + 1) / 2 + ((er - 1) / 2) * std::pow(1 + 10 / ur, -a * b);
    auto z01 = [](double x) {
        double F = 6 + 0.28318 * std::pow(2.7182818, -std::pow(30.666 / x, 0.7528));
        return (376.9908 / 6.28318) * std::log(F / x + std::sqrt(1 + 4 / (x * x)));
    };
    // z0s is the static impedance from ur and ee. e0 rescales ee by the squared ratio of z01 at u1
    // and ur to give the static effective Er.
    double z0s = z01(ur) / std::sqrt(ee);
    double e0 = ee * std::pow(z01(u1) / z01(ur), 2);
    double fn = fG * H;
    double P1 = 0.27488 + (0.6315 + 0.525 * std::pow(1 + 0.0157 * fn, -20)) * u - 0.065683 * std::exp(-8.7513 * u);
    double P2 = 0.33622 * (1 - std::exp(-0.03442 * er));
    double P3 = 0.0363 * std::exp(-4.6 * u) * (1 - std::exp(-std::pow(fn / 38.7, 4.97)));
    double P4 = 1 + 2.751 * (1 - std::exp(-std::pow(er / 15.916, 8)));
    double P = P1 * P2 * std::pow((0.1844 + P3 * P4) * fn, 1.5763);
    // With fn = 0, P is 0, so eff equals e0 and the returned zo equals z0s. As P grows, eff moves
    // toward er.
    double eff = er - (er - e0) / (1 + P);
    return {eff, z0s * std::sqrt(e0 / eff) * (eff - 1) / (e0 - 1), z0s, e0};
}

inline double EmbeddedZo(double w, double h1, double h2, double t, double er) {
    // With h1 = h2 this gives er * (1 - e^-1.55), about 0.788 er; EmbeddedEr repeats the same
    // expression.
    double erp = er * (1 - std::exp(-1.55 * h1 / h2));
    return (60 / std::sqrt(erp)) * std::log(5.98 * h2 / (0.8 * w + t));
}
inline double EmbeddedEr(double h1, double h2, double er) { return er * (1 - std::exp(-1.55 * h1 / h2)); }

inline double StriplineZo(double w, double h, double t, double er) {
    return (60 / std::sqrt(er)) * std::log(1.9 * (2 * h + t) / (0.8 * w + t));
}

inline double AsymZo(double W, double H1, double H2, double T, double er, bool* narrow = nullptr) {
    double b = H1 + H2 + T;
    // s is the smaller of H1 and H2 plus T/2. For example, H1 = 10, H2 = 7, T = 0.7 gives b = 17.7
    // and s = 7.35.
    double s = (b - std::fabs(H1 - H2)) / 2;
    double c = s / b - T / (2 * b);
    double d = 1 - T / b;
    // x is the smaller of T and W over the larger, so for positive inputs it lies in (0, 1].
    double x = W >= T ? T / W : W / T;
    bool isNarrow = W / (H1 + H2) < 0.35;
    // The narrow flag is reported through the pointer, when one is given, before either branch
    // runs.
    if (narrow) *narrow = isNarrow;
    if (isNarrow) {
        double d0 = W * (0.5008 + 1.0235 * x - 1.023 * x * x + 1.1564 * std::pow(x, 3) - 0.4749 * std::pow(x, 4));
        double y = PI * d0 / (2 * b);
        double X = std::sin(PI * s / b) / std::tanh(y);
        return (376.9908 / (std::sqrt(er) * 6.28318)) * std::log(X + std::sqrt(X * X - 1));
    }
    double F = ((1 - x) * std::log(1 - x) - x * std::log(x)) * (1 - 2 * x);
    double R = 1 / (c * (d - c));
    double phi = (2 / PI) * (2 * std::log(R) + (T / (2 * b) - s / b) * F * R);
    return (376.9908 / std::sqrt(er)) / (W / (b * c) + W / (b * (d - c)) + phi);
}

inline double DualZo(double W, double H, double C, double T, double er) {
    return (80 / std::sqrt(er)) * std::log(1.9 * (2 * H + T) / (0.8 * W + T)) * (1 - H / (4 * (H + C + T)));
}

inline double AgmK(double m) {
    // Seven arithmetic-geometric mean steps on 1 and sqrt(1 - m^2) with no convergence test. pi /
    // (2a) is the complete elliptic integral K of modulus m.
    double a = 1, g = std::sqrt(1 - m * m);
    for (int i = 0; i < 7; ++i) {
        double an = (a + g) / 2, gn = std::sqrt(a * g);
        a = an;
        g = gn;
    }
    return PI / (2 * a);
}

inline double CoplanarZo(double W, double H, double G, double er) {
    double k = W / (W + 2 * G), kp = std::sqrt(1 - k * k);
    double k1 = std::tanh(PI * W / (4 * H)) / std::tanh(PI * (W + 2 * G) / (4 * H));
    double k1p = std::sqrt(1 - k1 * k1);
    double q = AgmK(kp) * AgmK(k1) / (AgmK(k) * AgmK(k1p));
    // q is a ratio of elliptic-integral quotients, and e weights er by q against air, so e lies
    // between 1 and er.
    double e = (er * q + 1) / (q + 1);
    return 188.4954 / std::sqrt(e) / (AgmK(k) / AgmK(kp) + AgmK(k1) / AgmK(k1p));
}

}  // namespace reference

#pragma once

// Planar spiral inductors: the modified Wheeler expression
//   L = K1 * mu0 * n^2 * d_avg / (1 + K2 * rho),
// with d_avg the mean of the outer and inner diameters and rho the fill factor
// (dout - din) / (dout + din). Lengths are micrometres, the inductance nanohenries.

namespace calc::layout {

// Geometry items of the structure list, in order.
enum class InductorGeometry { Square, Hexagonal, Octagonal, Circular };

struct WheelerCoefficients {
    double k1;
    double k2;
};
inline constexpr WheelerCoefficients kWheelerCoefficients[] = {
    // clang-format off
    // K1     K2
    {2.34,   2.75},   // square
    {2.33,   3.82},   // hexagonal
    {2.25,   3.55},   // octagonal
    {2.275,  3.575},  // circular
    // clang-format on
};

// mu0 in nanohenries per micrometre, the program's rounded 4 pi * 10^-4.
inline constexpr double kMu0NanohenriesPerMicrometre = 0.001256;

enum class SpiralStatus {
    Real,                   // 0 < din < dout and w > 0: every result is meaningful
    InnerDiameterTooSmall,  // the turns do not fit inside the outer diameter (din <= 0)
    NotReal,                // any other impossible geometry (w <= 0, din >= dout, not finite)
};

// The inner diameter is always computed; the fill factor and the inductance only for a real
// geometry and are NaN otherwise, so nothing meaningless reaches the page.
struct PlanarSpiral {
    SpiralStatus status;
    double innerDiameterUm;
    double fillFactor;
    double inductanceNh;
};

// din = dout - (2 (n - 1) s + 2 n w); the turns count is used as given, fractions included.
double SpiralInnerDiameter(double turns, double widthUm, double spacingUm, double outerDiameterUm);

PlanarSpiral PlanarSpiralInductor(InductorGeometry geometry, double turns, double widthUm, double spacingUm,
                                  double outerDiameterUm);

}  // namespace calc::layout

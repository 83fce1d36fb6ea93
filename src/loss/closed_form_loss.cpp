#include "loss/closed_form_loss.hpp"

#include <cmath>
#include <numbers>

namespace loss {

namespace {

constexpr double kEta0 = 376.730313668;  // ohms
constexpr double kC = 299792458.0;       // m/s

// Hammerstad and Jensen, "Accurate Models for Microstrip Computer-Aided Design", IEEE MTT-S
// 1980: the air-filled microstrip's impedance for width u = W/h, with the width increase that
// stands for the copper thickness t/h.
double AirImpedance(double u, double thickness) {
    if (thickness > 0) {
        const double c = 1 / std::tanh(std::sqrt(6.517 * u));
        u += thickness / std::numbers::pi * std::log(1 + 4 * std::numbers::e / (thickness * c * c));
    }
    const double f = 6 + (2 * std::numbers::pi - 6) * std::exp(-std::pow(30.666 / u, 0.7528));
    return kEta0 / (2 * std::numbers::pi) * std::log(f / u + std::sqrt(1 + 4 / (u * u)));
}

}  // namespace

double MicrostripConductorLoss(const MicrostripGeometry& g, double surfaceResistance) {
    // Wheeler: R = (Rs / eta0) dZair/dn with every copper wall receding by n: the strip narrower
    // by 2n and thinner by 2n, its foot and the plane's face each n further apart.
    auto zAir = [&](double n) { return AirImpedance((g.w - 2 * n) / (g.h + 2 * n), (g.t - 2 * n) / (g.h + 2 * n)); };
    const double step = 1e-4 * std::min(g.t > 0 ? g.t : g.w, g.w);
    const double derivative = (zAir(step) - zAir(-step)) / (2 * step);
    return surfaceResistance / (2 * g.zo * kEta0) * derivative;
}

double MicrostripDielectricLoss(const MicrostripGeometry& g, double frequency, double lossTangent) {
    const double k0 = 2 * std::numbers::pi * frequency / kC;
    if (g.er == 1) return 0;
    return k0 * g.er * (g.erEffective - 1) * lossTangent / (2 * std::sqrt(g.erEffective) * (g.er - 1));
}

double StriplineConductorLoss(const StriplineGeometry& g, double surfaceResistance) {
    const double pi = std::numbers::pi;
    if (std::sqrt(g.er) * g.zo < 120) {
        const double a = 1 + 2 * g.w / (g.b - g.t) + (g.b + g.t) / (pi * (g.b - g.t)) * std::log((2 * g.b - g.t) / g.t);
        return 2.7e-3 * surfaceResistance * g.er * g.zo / (30 * pi * (g.b - g.t)) * a;
    }
    const double b =
        1 + g.b / (0.5 * g.w + 0.7 * g.t) * (0.5 + 0.414 * g.t / g.w + std::log(4 * pi * g.w / g.t) / (2 * pi));
    return 0.16 * surfaceResistance / (g.zo * g.b) * b;
}

double StriplineDielectricLoss(double er, double frequency, double lossTangent) {
    return std::numbers::pi * frequency * std::sqrt(er) * lossTangent / kC;
}

}  // namespace loss

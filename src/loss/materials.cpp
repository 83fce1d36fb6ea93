#include "loss/materials.hpp"

#include <cmath>
#include <numbers>

namespace loss {

namespace {

// The wideband model's shape: F(w) = log10((w2 + j w) / (w1 + j w)) / (m2 - m1), so that
// eps = eps_inf + d_eps F. Its imaginary part is negative (a loss) for every w > 0.
std::complex<double> Shape(double omega, double omegaLow, double omegaHigh) {
    const std::complex<double> ratio = std::complex<double>(omegaHigh, omega) / std::complex<double>(omegaLow, omega);
    return std::log10(ratio) / (std::log10(omegaHigh) - std::log10(omegaLow));
}

bool Finite(double x) { return std::isfinite(x); }

}  // namespace

std::optional<WidebandDebye> WidebandDebye::Fit(const Dielectric& d, std::string* error) {
    auto refuse = [&](const char* why) -> std::optional<WidebandDebye> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (!Finite(d.er) || d.er < 1) return refuse("Er must be a finite number of at least 1");
    if (!Finite(d.df) || d.df < 0 || d.df >= 1) return refuse("Df must be at least 0 and below 1");
    if (!Finite(d.lowFrequency) || !Finite(d.highFrequency) || d.lowFrequency <= 0 || d.highFrequency <= d.lowFrequency)
        return refuse("the material's frequency range must run upwards from above 0 Hz");
    if (!Finite(d.frequency) || d.frequency <= d.lowFrequency || d.frequency >= d.highFrequency)
        return refuse("Er and Df must be given at a frequency inside the model's range (1 kHz to 1 THz by default)");
    WidebandDebye m;
    m.omegaLow_ = 2 * std::numbers::pi * d.lowFrequency;
    m.omegaHigh_ = 2 * std::numbers::pi * d.highFrequency;
    const std::complex<double> f = Shape(2 * std::numbers::pi * d.frequency, m.omegaLow_, m.omegaHigh_);
    // eps'' = Df Er at the anchor fixes the spread; eps' = Er there fixes the high-frequency value.
    m.deltaEr_ = -d.df * d.er / f.imag();
    m.erInfinity_ = d.er - m.deltaEr_ * f.real();
    if (!Finite(m.deltaEr_) || !Finite(m.erInfinity_)) return refuse("the material's model could not be fitted");
    if (m.erInfinity_ < 1)
        return refuse(
            "Df is too large for Er: the material would fall below the permittivity of vacuum at high frequency");
    return m;
}

std::complex<double> WidebandDebye::Permittivity(double frequency) const {
    const std::complex<double> eps =
        erInfinity_ + deltaEr_ * Shape(2 * std::numbers::pi * frequency, omegaLow_, omegaHigh_);
    return {eps.real(), eps.imag()};  // already eps' - j eps''
}

double WidebandDebye::Er(double frequency) const { return Permittivity(frequency).real(); }

double WidebandDebye::Df(double frequency) const {
    const std::complex<double> eps = Permittivity(frequency);
    return -eps.imag() / eps.real();
}

double Copper::Conductivity() const {
    const double resistivityRatio = 1 + temperatureCoefficient * (temperature - referenceTemperature);
    if (!Finite(conductivity) || conductivity <= 0 || !Finite(resistivityRatio) || resistivityRatio <= 0)
        return std::nan("");
    return conductivity / resistivityRatio;
}

double SkinDepth(double conductivity, double frequency) {
    return 1 / std::sqrt(std::numbers::pi * frequency * kMu0 * conductivity);
}

}  // namespace loss

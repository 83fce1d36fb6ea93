#pragma once

// Materials over frequency: a dielectric given as Er and Df at one frequency, made causal by the
// wideband Debye (Djordjevic-Sarkar) model, and copper's conductivity at a temperature.

#include <complex>
#include <optional>
#include <string>

namespace loss {

// A laminate as its data sheet gives it: Er and Df (loss tangent) at `frequency` (Hz). The
// wideband model spreads its poles evenly in log frequency between `lowFrequency` and
// `highFrequency` (Hz); the defaults cover every board frequency with room on both sides.
struct Dielectric {
    double er = 4.0;
    double df = 0.02;
    double frequency = 1e9;
    double lowFrequency = 1e3;
    double highFrequency = 1e12;
};

// eps(w) = eps_inf + d_eps / (m2 - m1) * log10((w2 + j w) / (w1 + j w)), m = log10(w): a
// continuum of Debye poles, so causal (Kramers-Kronig) by construction; fitted to give exactly
// Er and Df at the anchor frequency.
class WidebandDebye {
public:
    // The model through `d`, or an error saying what is impossible (Df >= 1, Er < 1, ...).
    static std::optional<WidebandDebye> Fit(const Dielectric& d, std::string* error = nullptr);

    // Complex relative permittivity eps' - j eps'' at `frequency` (Hz, >= 0).
    std::complex<double> Permittivity(double frequency) const;
    double Er(double frequency) const;  // eps'
    double Df(double frequency) const;  // eps'' / eps'

    double erInfinity() const { return erInfinity_; }
    double deltaEr() const { return deltaEr_; }

private:
    double erInfinity_ = 1, deltaEr_ = 0, omegaLow_ = 1, omegaHigh_ = 2;
};

// Annealed copper (IACS, 5.80e7 S/m at 20 degC), its resistivity growing linearly with
// temperature.
struct Copper {
    double conductivity = 5.8e7;              // S/m at `referenceTemperature`
    double referenceTemperature = 20;         // degC
    double temperature = 20;                  // degC, the board's
    double temperatureCoefficient = 0.00393;  // 1/degC, of the resistivity

    // The conductivity at `temperature`; NaN when the temperature makes it impossible.
    double Conductivity() const;
};

inline constexpr double kMu0 = 1.25663706212e-6;  // H/m

// The skin depth (m) of a conductor of `conductivity` (S/m) at `frequency` (Hz).
double SkinDepth(double conductivity, double frequency);

}  // namespace loss

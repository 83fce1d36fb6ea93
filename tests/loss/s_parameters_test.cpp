// S-parameters of a length of line: what any passive, reciprocal network must satisfy, and what
// a lossless or a matched line gives exactly.
#include "loss/s_parameters.hpp"

#include <gtest/gtest.h>

#include <Eigen/Dense>
#include <cmath>
#include <numbers>

#include "loss/loss_sections.hpp"

namespace {

using loss_test::kMil;
using Complex = std::complex<double>;

Eigen::MatrixXcd MatrixAt(const loss::SParameters& s, std::size_t f) {
    Eigen::MatrixXcd m(s.ports, s.ports);
    for (int i = 0; i < s.ports; ++i)
        for (int j = 0; j < s.ports; ++j) m(i, j) = s.s[f][static_cast<std::size_t>(i * s.ports + j)];
    return m;
}

loss::LossModel Model(const fieldsolver::CrossSection& s, const loss::LossSetup& setup = {}) {
    loss::Prepared p = loss::Prepare(s, setup);
    if (!p.model) throw std::runtime_error(p.error);
    return std::move(*p.model);
}

// Lossless copper and laminate: the S-matrix is unitary at every frequency, half-wave lengths
// included (where the line's admittance matrix is singular), reciprocal, and |S21| = 1 when the
// ports are matched to the line.
TEST(LineSParameters, LosslessLineIsUnitaryAndReciprocal) {
    loss::LossSetup setup;
    setup.copper.conductivity = 1e30;
    for (const fieldsolver::CrossSection& section :
         {loss_test::Stripline(6 * kMil, 20 * kMil, 1.2 * kMil, 3.5, 0),
          loss_test::StriplinePair(5 * kMil, 6 * kMil, 20 * kMil, 1.2 * kMil, 3.5, 0)}) {
        const loss::LossModel model = Model(section, setup);
        const double length = 0.1;
        const double halfWave = 299792458.0 / (2 * length * std::sqrt(3.5));  // a half wavelength long
        const std::vector<double> frequencies = {1e6, 1e9, halfWave, 3 * halfWave, 2.3e10};
        const loss::SParameters s = loss::LineSParameters(model, frequencies, length, 50);
        for (std::size_t f = 0; f < frequencies.size(); ++f) {
            const Eigen::MatrixXcd m = MatrixAt(s, f);
            ASSERT_TRUE(m.allFinite()) << frequencies[f];
            EXPECT_LT((m.adjoint() * m - Eigen::MatrixXcd::Identity(s.ports, s.ports)).norm(), 1e-9) << frequencies[f];
            EXPECT_LT((m - m.transpose()).norm(), 1e-9) << frequencies[f];
        }
    }
    const loss::LossModel line = Model(loss_test::Stripline(6 * kMil, 20 * kMil, 1.2 * kMil, 3.5, 0), setup);
    const loss::FrequencyPoint p = line.At(5e9);
    const double zo = std::sqrt(p.rlgc.l[0] / p.rlgc.c[0]);
    const loss::SParameters matched = loss::LineSParameters(line, {5e9}, 0.05, zo);
    EXPECT_LT(std::abs(matched.s[0][0]), 1e-9);
    EXPECT_NEAR(std::abs(matched.s[0][2]), 1, 1e-12);
    EXPECT_NEAR(std::arg(matched.s[0][2]),
                std::remainder(-2 * std::numbers::pi * 5e9 * p.lines[0].delay * 0.05, 2 * std::numbers::pi), 1e-9);
}

// A lossy pair: passive (no singular value above 1), reciprocal; matched to its differential
// impedance, |SDD21| is the differential mode's own exp(-alpha l); a symmetric pair converts no
// mode into the other.
TEST(LineSParameters, LossyPairIsPassiveAndItsModesStayApart) {
    const loss::LossModel model = Model(loss_test::StriplinePair(5 * kMil, 5 * kMil, 20 * kMil, 1.2 * kMil, 3.8, 0.01));
    const std::vector<double> frequencies = {1e7, 1e9, 1e10, 4e10};
    const double length = 0.2;
    const loss::SParameters single = loss::LineSParameters(model, frequencies, length, 50);
    ASSERT_EQ(single.ports, 4);
    for (std::size_t f = 0; f < frequencies.size(); ++f) {
        const Eigen::MatrixXcd m = MatrixAt(single, f);
        const Eigen::JacobiSVD<Eigen::MatrixXcd> svd(m);
        EXPECT_LT(svd.singularValues()(0), 1) << frequencies[f];
        EXPECT_LT((m - m.transpose()).norm(), 1e-9) << frequencies[f];
    }
    const loss::FrequencyPoint p = model.At(1e10);
    const double zdiff = p.differential->zo.real();
    const loss::SParameters mixed = loss::MixedMode(loss::LineSParameters(model, {1e10}, length, zdiff / 2));
    const Eigen::MatrixXcd m = MatrixAt(mixed, 0);
    EXPECT_NEAR(std::abs(m(1, 0)), std::exp(-p.differential->alphaTotal * length), 2e-3);  // SDD21
    EXPECT_LT(std::abs(m(3, 0)), 1e-9);                                                    // SCD21
    EXPECT_LT(std::abs(m(1, 2)), 1e-9);                                                    // SDC21
}

}  // namespace

namespace {

// Thousands of dB along the line: finite S and no wave through. Short or long (each side of the
// 2 Np where the solution changes form), one line's S-parameters are the textbook 2-port's:
// S21 = 2 Zc Zr / D, S11 = (Zc^2 - Zr^2) sinh(gl) / D, D = 2 Zc Zr cosh(gl) + (Zc^2 + Zr^2) sinh(gl).
TEST(LineSParameters, LossyLinesMatchTheTwoPortFormulaAtAnyLength) {
    const loss::Prepared pair =
        loss::Prepare(loss_test::StriplinePair(5 * kMil, 5 * kMil, 20 * kMil, 1.2 * kMil, 3.8, 0.02), {});
    ASSERT_TRUE(pair.model) << pair.error;
    const loss::SParameters far = loss::LineSParameters(*pair.model, {1e11}, 1000, 50);
    for (const Complex& v : far.s[0]) EXPECT_TRUE(std::isfinite(v.real()) && std::isfinite(v.imag()));
    EXPECT_LT(std::abs(far.s[0][2]), 1e-100);

    const loss::Prepared line = loss::Prepare(loss_test::Stripline(5 * kMil, 20 * kMil, 1.2 * kMil, 3.8, 0.02), {});
    ASSERT_TRUE(line.model) << line.error;
    const double f = 1e10, zr = 50;
    const loss::ModeValues m = line.model->At(f).lines[0];
    const Complex zc = m.zo, gamma(m.alphaTotal, 2 * std::numbers::pi * f * m.delay);
    for (double nepers : {0.5, 1.99, 2.01, 10.0, 40.0}) {
        const double length = nepers / m.alphaTotal;
        const Complex ch = std::cosh(gamma * length), sh = std::sinh(gamma * length);
        const Complex d = 2.0 * zc * zr * ch + (zc * zc + zr * zr) * sh;
        const Complex s11 = (zc * zc - zr * zr) * sh / d, s21 = 2.0 * zc * zr / d;
        const loss::SParameters s = loss::LineSParameters(*line.model, {f}, length, zr);
        EXPECT_LT(std::abs(s.s[0][0] - s11), 1e-9 * std::abs(s11)) << nepers;
        EXPECT_LT(std::abs(s.s[0][2] - s21), 1e-9 * std::abs(s21)) << nepers;
    }
}

}  // namespace

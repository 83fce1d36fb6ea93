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
    EXPECT_NEAR(std::arg(matched.s[0][2]), std::remainder(-2 * std::numbers::pi * 5e9 * p.lines[0].delay * 0.05, 2 * std::numbers::pi), 1e-9);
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
    EXPECT_LT(std::abs(m(3, 0)), 1e-9);  // SCD21
    EXPECT_LT(std::abs(m(1, 2)), 1e-9);  // SDC21
}

}  // namespace

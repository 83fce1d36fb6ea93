#include "loss/s_parameters.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <Eigen/Dense>

namespace loss {

namespace {

using Complex = std::complex<double>;
using CMatrix = Eigen::MatrixXcd;

// Beyond this loss over the length (Np, 17 dB) in every mode the chain matrix's cosh and sinh,
// growing as exp(gamma l), cost the small S21 its digits (about exp(2 gamma l) times the rounding):
// the admittance form takes over, whose 1 - exp(-2 gamma l) is then far from 0.
constexpr double kChainLimit = 2;

CMatrix FromRlgc(const std::vector<double>& real, const std::vector<double>& imaginary, double omega, int n) {
    CMatrix m(n, n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const std::size_t e = static_cast<std::size_t>(i * n + j);
            m(i, j) = Complex(real[e], omega * imaginary[e]);
        }
    return m;
}

// The S-matrix of N coupled lines of `length` between 2N ports of real reference `z`.
//
// With the current modes T of Y Z (d2I/dz2 = Y Z I, eigenvalues gamma^2) and W = Y^-1 T Gamma
// (their voltages), the line carries V(l) = W (cosh V' - sinh I'), I(l) = T (-sinh V' + cosh I')
// with V' = W^-1 V(0), I' = T^-1 I(0), the hyperbolic functions of Gamma l. These are entire in
// gamma l, so unlike the line's admittance or impedance matrix they stay finite at every length
// (a lossless line at a half wavelength included); the waves a = (V + zI)/2sqrt(z), b = (V -
// zI)/2sqrt(z) at both ends then give S by one solve.
CMatrix LineS(const CMatrix& z, const CMatrix& y, double length, double reference) {
    const Eigen::Index n = z.rows();
    const Eigen::ComplexEigenSolver<CMatrix> modes(y * z);
    const CMatrix t = modes.eigenvectors();
    Eigen::VectorXcd gamma(n);
    for (Eigen::Index k = 0; k < n; ++k) {
        gamma(k) = std::sqrt(modes.eigenvalues()(k));
        if (gamma(k).real() < 0) gamma(k) = -gamma(k);
    }
    const CMatrix w = y.partialPivLu().solve(t * gamma.asDiagonal());
    const CMatrix wInverse = w.inverse(), tInverse = t.inverse();
    const CMatrix identity = CMatrix::Identity(n, n);
    double least = INFINITY;  // the least attenuated mode's loss over the length, Np
    for (Eigen::Index k = 0; k < n; ++k) least = std::min(least, gamma(k).real() * length);
    if (least > kChainLimit) {
        // Long and lossy: coth and csch of gamma l are near 1 and 0, never singular, where cosh
        // and sinh overflow. The port admittance matrix (currents into both ends), then S.
        Eigen::VectorXcd coth(n), csch(n);
        for (Eigen::Index k = 0; k < n; ++k) {
            const Complex e = std::exp(-gamma(k) * length), e2 = e * e;
            coth(k) = (1.0 + e2) / (1.0 - e2);
            csch(k) = 2.0 * e / (1.0 - e2);
        }
        const CMatrix self = t * coth.asDiagonal() * wInverse, through = -t * csch.asDiagonal() * wInverse;
        CMatrix ports(2 * n, 2 * n);
        ports << self, through, through, self;
        const CMatrix scaled = reference * ports;
        const CMatrix unit = CMatrix::Identity(2 * n, 2 * n);
        return (unit + scaled).transpose().partialPivLu().solve((unit - scaled).transpose()).transpose();
    }
    Eigen::VectorXcd ch(n), sh(n);
    for (Eigen::Index k = 0; k < n; ++k) {
        ch(k) = std::cosh(gamma(k) * length);
        sh(k) = std::sinh(gamma(k) * length);
    }
    // Chain blocks: V2 = A V1 + B I1, I(l) = -C V1 - D I1 with I1 into port 1, I2 = -I(l) into port 2.
    const CMatrix a = w * ch.asDiagonal() * wInverse;
    const CMatrix b = -w * sh.asDiagonal() * tInverse;
    const CMatrix c = -t * sh.asDiagonal() * wInverse;
    const CMatrix d = t * ch.asDiagonal() * tInverse;
    CMatrix left(2 * n, 2 * n), right(2 * n, 2 * n);
    // (a2 + b2) = A (a1 + b1) + (B / z)(a1 - b1);  (a2 - b2) = -z C (a1 + b1) - D (a1 - b1)
    left << -(a - b / reference), identity, -(reference * c - d), identity;
    right << a + b / reference, -identity, reference * c + d, identity;
    return left.partialPivLu().solve(right);
}

}  // namespace

SParameters LineSParameters(const LossModel& model, const std::vector<double>& frequencies, double length,
                            double referenceImpedance) {
    SParameters out;
    const int n = model.lineCount();
    out.ports = 2 * n;
    out.referenceImpedance = referenceImpedance;
    out.frequencies = frequencies;
    for (int end = 0; end < 2; ++end)
        for (int k = 0; k < n; ++k)
            out.portNames.push_back("line " + std::to_string(k) + (end == 0 ? " near end" : " far end"));
    out.s.reserve(frequencies.size());
    const std::size_t size = static_cast<std::size_t>(out.ports * out.ports);
    for (double f : frequencies) {
        std::vector<Complex> entries(size, Complex(std::nan(""), std::nan("")));
        if (model.hasReturn() && std::isfinite(f) && f > 0 && std::isfinite(length) && length > 0 &&
            referenceImpedance > 0) {
            const Rlgc m = model.RlgcAt(f);
            const double omega = 2 * std::numbers::pi * f;
            const CMatrix s =
                LineS(FromRlgc(m.r, m.l, omega, n), FromRlgc(m.g, m.c, omega, n), length, referenceImpedance);
            for (int i = 0; i < out.ports; ++i)
                for (int j = 0; j < out.ports; ++j) entries[static_cast<std::size_t>(i * out.ports + j)] = s(i, j);
        }
        out.s.push_back(std::move(entries));
    }
    return out;
}

SParameters MixedMode(const SParameters& single) {
    SParameters out = single;
    if (single.ports != 4) return out;
    out.mixedMode = true;
    out.portNames = {"D1 (differential, near end)", "D2 (differential, far end)", "C1 (common, near end)",
                     "C2 (common, far end)"};
    // Single-ended ports 1, 2 (near ends of lines 0, 1) and 3, 4 (far ends): d = (a1 - a2)/sqrt2 ...
    const double h = std::numbers::sqrt2 / 2;
    Eigen::Matrix4d m;
    m << h, -h, 0, 0, 0, 0, h, -h, h, h, 0, 0, 0, 0, h, h;
    for (std::vector<Complex>& entries : out.s) {
        Eigen::Matrix4cd s;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) s(i, j) = entries[static_cast<std::size_t>(i * 4 + j)];
        const Eigen::Matrix4cd mixed = m.cast<Complex>() * s * m.transpose().cast<Complex>();
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) entries[static_cast<std::size_t>(i * 4 + j)] = mixed(i, j);
    }
    return out;
}

}  // namespace loss

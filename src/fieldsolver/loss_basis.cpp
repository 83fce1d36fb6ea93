#include "fieldsolver/loss_basis.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include <Eigen/Dense>

#include "fieldsolver/capacitance_solve.hpp"
#include "fieldsolver/section_check.hpp"

namespace fieldsolver {

namespace {

constexpr double kPi = 3.14159265358979323846;
// The relative step of Er for a share: the panels stay the same, so the difference is exact to
// rounding; C is nearly linear in each Er, so the step's own error is of its order.
constexpr double kErStep = 1e-6;

using Matrix = Eigen::MatrixXd;

std::vector<double> Flat(const Matrix& m) {
    std::vector<double> out(static_cast<std::size_t>(m.size()));
    for (Eigen::Index i = 0; i < m.rows(); ++i)
        for (Eigen::Index j = 0; j < m.cols(); ++j) out[static_cast<std::size_t>(i * m.cols() + j)] = m(i, j);
    return out;
}

Surface KindOf(const Panel& p) {
    if (p.normal.y > 0.5) return Surface::Top;
    if (p.normal.y < -0.5) return Surface::Foot;
    return Surface::Sides;
}

// A line charge standing for part of a panel: where it is and how much it carries per line.
struct Source {
    double x, y;
    Eigen::RowVectorXd charge;  // per unit current on each line, C/m per A
};

// The integral over x of the product of two half-plane image densities (Poisson kernels of
// heights h, k, positions a, b): another Poisson kernel, of height h + k.
double PoissonOverlap(double a, double h, double b, double k) {
    const double d = a - b, s = h + k;
    return s / (kPi * (d * d + s * s));
}

// The image density on the lower plane of the strip 0 < y < width for a unit line charge at
// height h: sin(pi h / w) / (2 w (cosh(pi x / w) - cos(pi h / w))).
double StripDensity(double x, double h, double width) {
    const double angle = kPi * h / width;
    return std::sin(angle) / (2 * width * (std::cosh(kPi * x / width) - std::cos(angle)));
}

Matrix PlaneIntegral(const std::vector<Source>& sources, int n, double planeY, bool below,
                     std::optional<double> otherPlane) {
    const std::size_t m = sources.size();
    Matrix charges(static_cast<Eigen::Index>(m), n);
    for (std::size_t s = 0; s < m; ++s) charges.row(static_cast<Eigen::Index>(s)) = sources[s].charge;
    auto height = [&](const Source& s) { return below ? s.y - planeY : planeY - s.y; };
    if (!otherPlane) {
        Matrix kernel(static_cast<Eigen::Index>(m), static_cast<Eigen::Index>(m));
        for (std::size_t s = 0; s < m; ++s)
            for (std::size_t t = 0; t <= s; ++t) {
                const double v = PoissonOverlap(sources[s].x, height(sources[s]), sources[t].x, height(sources[t]));
                kernel(static_cast<Eigen::Index>(s), static_cast<Eigen::Index>(t)) = v;
                kernel(static_cast<Eigen::Index>(t), static_cast<Eigen::Index>(s)) = v;
            }
        return charges.transpose() * kernel * charges;
    }
    // Between two planes: the densities by the trapezoid rule, which converges geometrically for
    // these smooth, exponentially decaying kernels. Steps of a sixth of the nearest source's
    // height near the sources, of a sixth of the spacing further out, ten spacings beyond them
    // (the density has fallen by exp(-10 pi) there).
    const double width = std::abs(*otherPlane - planeY);
    double nearest = width, left = INFINITY, right = -INFINITY;
    for (const Source& s : sources) {
        nearest = std::min({nearest, height(s), width - height(s)});
        left = std::min(left, s.x);
        right = std::max(right, s.x);
    }
    std::vector<double> xs, ws;
    auto add = [&](double from, double to, double step) {
        const int count = std::max(1, static_cast<int>(std::ceil((to - from) / step)));
        const double h = (to - from) / count;
        for (int i = 0; i <= count; ++i) {
            if (i == 0 && !xs.empty()) {
                ws.back() += 0.5 * h;
                continue;
            }
            xs.push_back(from + i * h);
            ws.push_back(i == 0 || i == count ? 0.5 * h : h);
        }
    };
    add(left - 10 * width, left - 2 * width, width / 6);
    add(left - 2 * width, right + 2 * width, nearest / 6);
    add(right + 2 * width, right + 10 * width, width / 6);
    Matrix density = Matrix::Zero(static_cast<Eigen::Index>(xs.size()), n);
    for (std::size_t s = 0; s < m; ++s) {
        const double h = height(sources[s]);
        for (std::size_t i = 0; i < xs.size(); ++i)
            density.row(static_cast<Eigen::Index>(i)) +=
                StripDensity(xs[i] - sources[s].x, h, width) * sources[s].charge;
    }
    Matrix out = Matrix::Zero(n, n);
    for (std::size_t i = 0; i < xs.size(); ++i) {
        const Eigen::RowVectorXd row = density.row(static_cast<Eigen::Index>(i));
        out += ws[i] * row.transpose() * row;
    }
    return out;
}

// The current integrals of one panelling's vacuum charges.
std::array<std::vector<double>, kSurfaceKinds> CurrentIntegrals(const BoundarySolution& b,
                                                                const CrossSection& section) {
    const int n = b.lineCount;
    const Eigen::Index panels = static_cast<Eigen::Index>(b.vacuumCharge[0].size());
    Matrix maxwell(n, n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) maxwell(i, j) = b.vacuumCapacitance[static_cast<std::size_t>(i * n + j)];
    // The charge per panel for 1 V on each line, then for 1 C/m (1 A) on each line with the others
    // carrying none: the density of the current that flows for a unit current.
    Matrix perVolt(panels, n);
    for (int j = 0; j < n; ++j)
        for (Eigen::Index p = 0; p < panels; ++p)
            perVolt(p, j) = kEpsilon0 * b.vacuumCharge[static_cast<std::size_t>(j)][static_cast<std::size_t>(p)];
    const Matrix perAmp = perVolt * maxwell.inverse();

    std::array<Matrix, kSurfaceKinds> sums;
    for (Matrix& m : sums) m = Matrix::Zero(n, n);
    std::vector<Source> sources;
    constexpr double kGauss = 0.57735026918962576451;
    for (Eigen::Index p = 0; p < panels; ++p) {
        const Panel& panel = b.panels[static_cast<std::size_t>(p)];
        const Eigen::RowVectorXd row = perAmp.row(p);
        sums[static_cast<int>(KindOf(panel))] += panel.length * row.transpose() * row;
        // Two Gauss points carry the panel's charge for the planes' image currents.
        for (double t : {-kGauss, kGauss}) {
            const double u = 0.5 * (1 + t);
            sources.push_back({panel.a.x + u * (panel.b.x - panel.a.x), panel.a.y + u * (panel.b.y - panel.a.y),
                               0.5 * panel.length * row});
        }
    }
    if (section.groundBelow)
        sums[static_cast<int>(Surface::PlaneBelow)] =
            PlaneIntegral(sources, n, *section.groundBelow, true, section.groundAbove);
    if (section.groundAbove)
        sums[static_cast<int>(Surface::PlaneAbove)] =
            PlaneIntegral(sources, n, *section.groundAbove, false, section.groundBelow);
    std::array<std::vector<double>, kSurfaceKinds> out;
    for (int k = 0; k < kSurfaceKinds; ++k) out[static_cast<std::size_t>(k)] = Flat(sums[static_cast<std::size_t>(k)]);
    return out;
}

LossBasis Refuse(std::string error) {
    LossBasis out;
    out.error = std::move(error);
    return out;
}

}  // namespace

LossBasis SolveLossBasis(const CrossSection& section, const Options& options, const std::vector<int>& layerGroup,
                         int maskGroup) {
    if (std::string error = CheckSection(section); !error.empty()) return Refuse(error);
    if (layerGroup.size() != section.layers.size()) return Refuse("every layer needs its dielectric group");
    bool grounded = section.groundBelow || section.groundAbove;
    for (std::size_t k = 0; k < section.conductors.size(); ++k) {
        const Conductor& c = section.conductors[k];
        if (!(c.box.top > c.box.bottom))
            return Refuse("conductor " + std::to_string(k + 1) +
                          " has no thickness: the loss needs copper thickness (a sheet's edge current is unbounded)");
        grounded = grounded || c.signal < 0;
    }
    const int n = SignalCount(section);
    // With nothing grounded only a pair's differential current has a return (the other line).
    if (!grounded && n < 2)
        return Refuse("nothing carries the return current: the loss needs a plane or a ground conductor");
    Options quiet = options;
    quiet.picture = false;
    const Capacitances base = SolveSection(section, quiet, n);
    if (!base.error.empty()) return Refuse(base.error);

    LossBasis out;
    out.lineCount = n;
    out.grounded = grounded;
    out.capacitance = base.with;
    out.vacuumCapacitance = base.without;
    // The current density is singular at the copper's corners (as r^-1/3 at a right angle), so
    // the integral of its square converges only as the corner panels' size to the 1/3: the two
    // panellings a factor 2 apart are extrapolated with that order.
    const auto coarse = CurrentIntegrals(base.coarse, section), fine = CurrentIntegrals(base.fine, section);
    const double gain = 1 / (std::cbrt(2.0) - 1);
    for (int k = 0; k < kSurfaceKinds; ++k) {
        std::vector<double>& to = out.currentIntegral[static_cast<std::size_t>(k)];
        const std::vector<double>& f = fine[static_cast<std::size_t>(k)];
        const std::vector<double>& c = coarse[static_cast<std::size_t>(k)];
        to.resize(f.size());
        for (std::size_t e = 0; e < f.size(); ++e) to[e] = f[e] + gain * (f[e] - c[e]);
    }

    int groups = 0;
    for (int g : layerGroup) groups = std::max(groups, g + 1);
    if (section.mask) groups = std::max(groups, maskGroup + 1);
    out.share.assign(static_cast<std::size_t>(groups), std::vector<double>(base.with.size(), 0.0));
    for (int g = 0; g < groups; ++g) {
        CrossSection moved = section;
        bool any = false;
        for (std::size_t k = 0; k < moved.layers.size(); ++k)
            if (layerGroup[k] == g) {
                moved.layers[k].er *= 1 + kErStep;
                any = true;
            }
        if (moved.mask && maskGroup == g) {
            moved.mask->er *= 1 + kErStep;
            any = true;
        }
        if (!any) continue;
        const Capacitances shifted = SolveSection(moved, quiet, n);
        if (!shifted.error.empty()) return Refuse(shifted.error);
        for (std::size_t k = 0; k < base.with.size(); ++k)
            out.share[static_cast<std::size_t>(g)][k] = (shifted.with[k] - base.with[k]) / kErStep;
    }

    out.copperArea.assign(static_cast<std::size_t>(n), 0.0);
    for (const Conductor& c : section.conductors) {
        if (c.signal < 0) continue;
        const double top = c.topFace ? c.topFace->right - c.topFace->left : c.box.right - c.box.left;
        out.copperArea[static_cast<std::size_t>(c.signal)] +=
            0.5 * (top + c.box.right - c.box.left) * (c.box.top - c.box.bottom);
    }
    return out;
}

}  // namespace fieldsolver

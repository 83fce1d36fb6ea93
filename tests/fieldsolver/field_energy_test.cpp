// Energy conservation: the energy a line stores, C V^2 / 2 from its charge, equals the energy of
// its field, the integral of eps |E|^2 / 2 over the cross-section, with E summed from the panels'
// charges. The two meet only if the free charge on the conductors (total charge times the
// permittivity beside it) and the interface conditions are right.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "fieldsolver/boundary_elements.hpp"
#include "fieldsolver/green.hpp"
#include "fieldsolver/panels.hpp"
#include "fieldsolver/shapes.hpp"

namespace {

using fieldsolver::Point;

constexpr double kMil = 25.4e-6;

// Lines along one axis: fine next to the keys (conductor edges), growing geometrically away.
std::vector<double> GradedLines(const std::vector<double>& keys, double first, double growth) {
    std::vector<double> lines;
    for (std::size_t k = 0; k + 1 < keys.size(); ++k) {
        std::vector<double> low = {keys[k]}, high = {keys[k + 1]};
        for (double step = first; high.back() - low.back() > 4 * step; step *= growth) {
            low.push_back(low.back() + step);
            high.push_back(high.back() - step);
        }
        lines.insert(lines.end(), low.begin(), low.end());
        lines.insert(lines.end(), high.rbegin(), high.rend() - 1);
    }
    lines.push_back(keys.back());
    return lines;
}

TEST(FieldEnergy, EqualsTheEnergyOfTheCapacitance) {
    // A 1.4 mil trace on an 8 mil core of Er 3.6 under a prepreg of Er 4.4, planes 17.4 mil apart.
    fieldsolver::CrossSection s;
    const double b = 17.4 * kMil, core = 8 * kMil;
    s.layers = {{0, core, 3.6}, {core, b, 4.4}};
    s.groundBelow = 0;
    s.groundAbove = b;
    s.conductors = {{{-3 * kMil, core, 3 * kMil, core + 1.4 * kMil}, 0}};
    const fieldsolver::Span span{-8 * b, 8 * b};
    const fieldsolver::Region region(0.0, b, 1.0);
    const fieldsolver::BoundarySolution solved =
        fieldsolver::SolveBoundary(fieldsolver::CutPanels(s, span, {0.01, 0.15, 8}), region, 1);
    ASSERT_TRUE(solved.error.empty());

    const fieldsolver::Box& c = s.conductors[0].box;
    const std::vector<double> xs = GradedLines({span.left, c.left, c.right, span.right}, 1e-2 * kMil, 1.5);
    const std::vector<double> ys = GradedLines({0, c.bottom, c.top, b}, 1e-2 * kMil, 1.5);
    constexpr double kGauss[2] = {-0.57735026918962576451, 0.57735026918962576451};
    double energy = 0;  // per unit eps0, at 1 V
    for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
        for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
            const double xm = 0.5 * (xs[i] + xs[i + 1]), ym = 0.5 * (ys[j] + ys[j + 1]);
            if (xm > c.left && xm < c.right && ym > c.bottom && ym < c.top) continue;  // inside the copper
            const double er = ym < core ? 3.6 : 4.4;
            const double hx = 0.5 * (xs[i + 1] - xs[i]), hy = 0.5 * (ys[j + 1] - ys[j]);
            for (const double gx : kGauss) {
                for (const double gy : kGauss) {
                    const Point p{xm + gx * hx, ym + gy * hy};
                    Point e{0, 0};
                    for (std::size_t k = 0; k < solved.panels.size(); ++k) {
                        const Point f = region.Field(solved.panels[k], p, false);
                        e.x += solved.charge[0][k] * f.x;
                        e.y += solved.charge[0][k] * f.y;
                    }
                    energy += 0.5 * er * (e.x * e.x + e.y * e.y) * hx * hy;
                }
            }
        }
    }
    const double fromCapacitance = 0.5 * solved.capacitance[0] / fieldsolver::kEpsilon0;
    EXPECT_NEAR(energy / fromCapacitance, 1, 0.002);
}

}  // namespace

#include "fieldsolver/field_sampling.hpp"

#include <algorithm>
#include <cmath>

namespace fieldsolver {

namespace {

// The cell of `lines` holding `v` and the fraction across it.
std::pair<std::size_t, double> Locate(const std::vector<double>& lines, double v) {
    const auto upper = std::upper_bound(lines.begin(), lines.end(), v);
    std::size_t i = upper == lines.begin() ? 0 : static_cast<std::size_t>(upper - lines.begin()) - 1;
    i = std::min(i, lines.size() - 2);
    const double t = (v - lines[i]) / (lines[i + 1] - lines[i]);
    return {i, std::clamp(t, 0.0, 1.0)};
}

}  // namespace

Box PictureExtent(const CrossSection& s) {
    Box e{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (const Conductor& c : s.conductors) {
        e.left = std::min(e.left, c.box.left);
        e.right = std::max(e.right, c.box.right);
        e.bottom = std::min(e.bottom, c.box.bottom);
        e.top = std::max(e.top, c.box.top);
    }
    const double width = e.right - e.left;
    double below = s.groundBelow ? *s.groundBelow : e.bottom;
    double above = s.groundAbove ? *s.groundAbove : e.top;
    for (const Layer& l : s.layers) {
        below = std::min(below, std::max(l.bottom, s.groundBelow.value_or(-INFINITY)));
        above = std::max(above, std::min(l.top, s.groundAbove.value_or(INFINITY)));
    }
    const double height = above - below;
    const double pad = std::max(0.25 * height, 0.1 * width);
    e.bottom = s.groundBelow ? *s.groundBelow : below - pad;
    e.top = s.groundAbove ? *s.groundAbove : above + pad;
    const double side = std::max(0.5 * width, e.top - e.bottom);
    e.left -= side;
    e.right += side;
    return e;
}

Field SampleField(const Mesh& mesh, const std::vector<double>& potential, const Box& extent, int longSide) {
    Field field;
    field.extent = extent;
    const double width = extent.right - extent.left, height = extent.top - extent.bottom;
    const double step = std::max(width, height) / longSide;
    field.columns = std::max(2, static_cast<int>(std::lround(width / step)));
    field.rows = std::max(2, static_cast<int>(std::lround(height / step)));
    field.potential.resize(static_cast<std::size_t>(field.columns) * field.rows);
    std::vector<std::pair<std::size_t, double>> across(field.columns);
    for (int c = 0; c < field.columns; ++c)
        across[c] = Locate(mesh.x, extent.left + width * (c + 0.5) / field.columns);
    for (int r = 0; r < field.rows; ++r) {
        const auto [j, v] = Locate(mesh.y, extent.bottom + height * (r + 0.5) / field.rows);
        for (int c = 0; c < field.columns; ++c) {
            const auto [i, u] = across[c];
            const double p00 = potential[mesh.nodeIndex(i, j)], p10 = potential[mesh.nodeIndex(i + 1, j)];
            const double p01 = potential[mesh.nodeIndex(i, j + 1)], p11 = potential[mesh.nodeIndex(i + 1, j + 1)];
            const double value = (1 - v) * ((1 - u) * p00 + u * p10) + v * ((1 - u) * p01 + u * p11);
            field.potential[static_cast<std::size_t>(r) * field.columns + c] = static_cast<float>(value);
        }
    }
    return field;
}

}  // namespace fieldsolver

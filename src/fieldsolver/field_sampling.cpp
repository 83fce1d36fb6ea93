#include "fieldsolver/field_sampling.hpp"

#include <algorithm>
#include <cmath>

#include "fieldsolver/boundary_elements.hpp"

namespace fieldsolver {

Box PictureExtent(const CrossSection& s) {
    Box e{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (const Conductor& c : s.conductors) {
        e.left = std::min({e.left, c.box.left, c.topFace ? c.topFace->left : c.box.left});
        e.right = std::max({e.right, c.box.right, c.topFace ? c.topFace->right : c.box.right});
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

Field SampleField(const CrossSection& section, const std::vector<Panel>& panels, const Region& region,
                  const std::vector<double>& charge, const Box& extent, int longSide, double low, double high) {
    Field field;
    field.extent = extent;
    const double width = extent.right - extent.left, height = extent.top - extent.bottom;
    const double step = std::max(width, height) / longSide;
    const int columns = std::max(2, static_cast<int>(std::lround(width / step)));
    const int rows = std::max(2, static_cast<int>(std::lround(height / step)));
    field.columns = columns;
    field.rows = rows;
    const double below = section.groundBelow.value_or(-INFINITY), above = section.groundAbove.value_or(INFINITY);
    auto x = [&](int c) { return extent.left + width * (c + 0.5) / columns; };
    auto y = [&](int r) { return extent.bottom + height * (r + 0.5) / rows; };
    auto exact = [&](int c, int r) {
        if (!(y(r) > below && y(r) < above)) return 0.0;
        return std::clamp(PotentialAt(panels, region, charge, {x(c), y(r)}), low, high);
    };

    // Away from the conductors the potential is smooth: summed on every kStride-th sample and
    // interpolated between; beside a conductor summed everywhere.
    constexpr int kStride = 4;
    auto coarse = [](int count) {
        std::vector<int> at;
        for (int k = 0; k < count - 1; k += kStride) at.push_back(k);
        at.push_back(count - 1);
        return at;
    };
    const std::vector<int> cs = coarse(columns), rs = coarse(rows);
    std::vector<double> grid(cs.size() * rs.size());
    for (std::size_t j = 0; j < rs.size(); ++j)
        for (std::size_t i = 0; i < cs.size(); ++i) grid[j * cs.size() + i] = exact(cs[i], rs[j]);

    std::vector<char> near(static_cast<std::size_t>(columns) * rows, 0);
    const double margin = kStride * step;
    for (const Panel& p : panels) {
        if (p.conductor < 0) continue;
        const int c0 = std::max(
            0, static_cast<int>(std::floor((std::min(p.a.x, p.b.x) - margin - extent.left) / width * columns)));
        const int c1 =
            std::min(columns - 1,
                     static_cast<int>(std::ceil((std::max(p.a.x, p.b.x) + margin - extent.left) / width * columns)));
        const int r0 = std::max(
            0, static_cast<int>(std::floor((std::min(p.a.y, p.b.y) - margin - extent.bottom) / height * rows)));
        const int r1 = std::min(
            rows - 1, static_cast<int>(std::ceil((std::max(p.a.y, p.b.y) + margin - extent.bottom) / height * rows)));
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) near[static_cast<std::size_t>(r) * columns + c] = 1;
    }

    field.potential.resize(static_cast<std::size_t>(columns) * rows);
    for (int r = 0; r < rows; ++r) {
        const std::size_t j = std::min(static_cast<std::size_t>(r / kStride), rs.size() - 2);
        const double v = static_cast<double>(r - rs[j]) / (rs[j + 1] - rs[j]);
        for (int c = 0; c < columns; ++c) {
            const std::size_t k = static_cast<std::size_t>(r) * columns + c;
            const std::size_t i = std::min(static_cast<std::size_t>(c / kStride), cs.size() - 2);
            const double u = static_cast<double>(c - cs[i]) / (cs[i + 1] - cs[i]);
            double value;
            if (near[k]) {
                value = exact(c, r);
            } else {
                const double p00 = grid[j * cs.size() + i], p10 = grid[j * cs.size() + i + 1];
                const double p01 = grid[(j + 1) * cs.size() + i], p11 = grid[(j + 1) * cs.size() + i + 1];
                value = (1 - v) * ((1 - u) * p00 + u * p10) + v * ((1 - u) * p01 + u * p11);
            }
            field.potential[k] = static_cast<float>(value);
        }
    }
    return field;
}

}  // namespace fieldsolver

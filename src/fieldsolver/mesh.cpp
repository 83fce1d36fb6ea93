#include "fieldsolver/mesh.hpp"

#include <algorithm>
#include <cmath>

namespace fieldsolver {

namespace {

// The solder mask: a sheet over the top surface and a conformal coat around each conductor
// standing on that surface.
struct MaskShape {
    double surface = 0, thickness = 0, er = 1;
    std::vector<Box> coats;

    bool contains(double x, double y) const {
        if (y >= surface && y <= surface + thickness) return true;
        for (const Box& b : coats)
            if (x >= b.left && x <= b.right && y >= b.bottom && y <= b.top) return true;
        return false;
    }
};

MaskShape MaskOf(const CrossSection& s) {
    MaskShape shape;
    if (!s.mask || !(s.mask->thickness > 0)) return shape;
    shape.thickness = s.mask->thickness;
    shape.er = s.mask->er;
    shape.surface = -INFINITY;
    for (const Layer& l : s.layers) shape.surface = std::max(shape.surface, l.top);
    const double t = shape.thickness;
    for (const Conductor& c : s.conductors) {
        const Box& b = c.box;
        if (std::abs(b.bottom - shape.surface) <= 1e-9 * (std::abs(shape.surface) + (b.right - b.left)))
            shape.coats.push_back({b.left - t, shape.surface, b.right + t, b.top + t});
    }
    return shape;
}

struct Extent {
    double left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
    void add(const Box& b) {
        left = std::min(left, b.left);
        right = std::max(right, b.right);
        bottom = std::min(bottom, b.bottom);
        top = std::max(top, b.top);
    }
    void addY(double y) {
        bottom = std::min(bottom, y);
        top = std::max(top, y);
    }
};

struct Keys {
    std::vector<Key> x, y;
    double tolerance;
    double detail;  // the smallest width or (non-zero) thickness of a conductor
};

Keys KeysOf(const CrossSection& s, const MeshRule& rule) {
    const MaskShape mask = MaskOf(s);
    Extent e;
    for (const Conductor& c : s.conductors) e.add(c.box);
    for (const Box& b : mask.coats) e.add(b);
    if (s.groundBelow) e.addY(*s.groundBelow);
    if (s.groundAbove) e.addY(*s.groundAbove);
    for (const Layer& l : s.layers) {
        e.addY(std::clamp(l.bottom, s.groundBelow.value_or(-INFINITY), s.groundAbove.value_or(INFINITY)));
        e.addY(std::clamp(l.top, s.groundBelow.value_or(-INFINITY), s.groundAbove.value_or(INFINITY)));
    }
    const double size = std::max(e.right - e.left, e.top - e.bottom);

    Keys keys;
    keys.tolerance = 1e-9 * size;
    keys.detail = size;
    for (const Conductor& c : s.conductors) {
        keys.detail = std::min(keys.detail, c.box.right - c.box.left);
        if (c.box.top > c.box.bottom) keys.detail = std::min(keys.detail, c.box.top - c.box.bottom);
    }
    const bool shielded = s.groundBelow && s.groundAbove;
    const double side = shielded ? rule.shieldedMargin * (*s.groundAbove - *s.groundBelow) : rule.openMargin * size;
    const double bottom = s.groundBelow ? *s.groundBelow : e.bottom - rule.openMargin * size;
    const double top = s.groundAbove ? *s.groundAbove : e.top + rule.openMargin * size;
    keys.x = {{e.left - side, false}, {e.right + side, false}};
    keys.y = {{bottom, false}, {top, false}};
    for (const Conductor& c : s.conductors) {
        keys.x.insert(keys.x.end(), {{c.box.left, true}, {c.box.right, true}});
        keys.y.insert(keys.y.end(), {{c.box.bottom, true}, {c.box.top, true}});
    }
    for (const Box& b : mask.coats) {
        keys.x.insert(keys.x.end(), {{b.left, false}, {b.right, false}});
        keys.y.push_back({b.top, false});
    }
    if (mask.thickness > 0)
        keys.y.insert(keys.y.end(), {{mask.surface, false}, {mask.surface + mask.thickness, false}});
    for (const Layer& l : s.layers)
        for (const double y : {l.bottom, l.top})
            if (y > bottom && y < top) keys.y.push_back({y, false});
    keys.x = DistinctSorted(keys.x, keys.tolerance);
    keys.y = DistinctSorted(keys.y, keys.tolerance);
    return keys;
}

double PermittivityAt(const CrossSection& s, const MaskShape& mask, double x, double y) {
    for (const Layer& l : s.layers)
        if (y >= l.bottom && y <= l.top) return l.er;
    if (mask.thickness > 0 && mask.contains(x, y)) return mask.er;
    return 1;
}

}  // namespace

MeshRule RuleFor(int refinement, double openMargin) {
    // Each step up halves the first cells and the cells between keys, and brings the growth ratio
    // closer to 1: the error of the energy falls about in half.
    const double density = std::pow(2.0, refinement);
    MeshRule rule;
    rule.grading.cornerCellFraction = 0.01 / density;
    rule.grading.edgeCellFraction = 0.05 / density;
    rule.grading.growth = 1 + 0.35 / std::sqrt(density);
    rule.grading.cellsPerInterval = std::max(2, static_cast<int>(std::ceil(8 * density)));
    rule.openMargin = openMargin > 0 ? openMargin : 40;
    rule.shieldedMargin = 5;
    return rule;
}

void MeshLines(const CrossSection& s, const MeshRule& rule, std::vector<double>& x, std::vector<double>& y) {
    const Keys keys = KeysOf(s, rule);
    x = GradedLines(keys.x, keys.detail, rule.grading);
    y = GradedLines(keys.y, keys.detail, rule.grading);
}

Mesh BuildMesh(const CrossSection& s, const MeshRule& rule) {
    const Keys keys = KeysOf(s, rule);
    Mesh mesh;
    mesh.x = GradedLines(keys.x, keys.detail, rule.grading);
    mesh.y = GradedLines(keys.y, keys.detail, rule.grading);
    const std::size_t nx = mesh.columns(), ny = mesh.rows();

    mesh.node.assign(nx * ny, kFreeNode);
    for (std::size_t i = 0; i < nx; ++i) {
        mesh.node[mesh.nodeIndex(i, 0)] = kGroundNode;
        mesh.node[mesh.nodeIndex(i, ny - 1)] = kGroundNode;
    }
    for (std::size_t j = 0; j < ny; ++j) {
        mesh.node[mesh.nodeIndex(0, j)] = kGroundNode;
        mesh.node[mesh.nodeIndex(nx - 1, j)] = kGroundNode;
    }
    const double tol = keys.tolerance;
    for (const Conductor& c : s.conductors) {
        const auto i0 = std::lower_bound(mesh.x.begin(), mesh.x.end(), c.box.left - tol) - mesh.x.begin();
        const auto i1 = std::upper_bound(mesh.x.begin(), mesh.x.end(), c.box.right + tol) - mesh.x.begin();
        const auto j0 = std::lower_bound(mesh.y.begin(), mesh.y.end(), c.box.bottom - tol) - mesh.y.begin();
        const auto j1 = std::upper_bound(mesh.y.begin(), mesh.y.end(), c.box.top + tol) - mesh.y.begin();
        const int label = c.signal >= 0 ? c.signal : kGroundNode;
        for (auto j = j0; j < j1; ++j)
            for (auto i = i0; i < i1; ++i) mesh.node[mesh.nodeIndex(i, j)] = label;
    }

    const MaskShape mask = MaskOf(s);
    mesh.er.resize((nx - 1) * (ny - 1));
    for (std::size_t j = 0; j + 1 < ny; ++j) {
        const double yc = 0.5 * (mesh.y[j] + mesh.y[j + 1]);
        for (std::size_t i = 0; i + 1 < nx; ++i)
            mesh.er[mesh.cellIndex(i, j)] = PermittivityAt(s, mask, 0.5 * (mesh.x[i] + mesh.x[i + 1]), yc);
    }
    return mesh;
}

}  // namespace fieldsolver

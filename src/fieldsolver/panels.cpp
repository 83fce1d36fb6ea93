#include "fieldsolver/panels.hpp"

#include <algorithm>
#include <cmath>

namespace fieldsolver {

namespace {

double Distance(Point a, Point b) { return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y)); }

// A straight boundary before it is cut: a conductor's edge or a candidate interface.
struct Edge {
    Point a, b;
    int conductor = -1;
    bool sheet = false;
    double faceLength = 0;
    std::vector<double> cuts;  // parameters in (0, 1) where something meets it
};

// Where `other` meets `edge`: a proper crossing, or an end of either lying on the other.
void AddCuts(Edge& edge, const Edge& other, double tolerance) {
    const Point p = edge.a, r = {edge.b.x - edge.a.x, edge.b.y - edge.a.y};
    const Point q = other.a, s = {other.b.x - other.a.x, other.b.y - other.a.y};
    const double length = std::hypot(r.x, r.y);
    auto onEdge = [&](Point x) {
        const double t = ((x.x - p.x) * r.x + (x.y - p.y) * r.y) / (length * length);
        const double off = std::abs((x.x - p.x) * r.y - (x.y - p.y) * r.x) / length;
        if (off <= tolerance && t * length > tolerance && (1 - t) * length > tolerance) edge.cuts.push_back(t);
    };
    onEdge(other.a);
    onEdge(other.b);
    const double denom = r.x * s.y - r.y * s.x;
    if (std::abs(denom) <= 1e-12 * length * std::hypot(s.x, s.y)) return;
    const double t = ((q.x - p.x) * s.y - (q.y - p.y) * s.x) / denom;
    const double u = ((q.x - p.x) * r.y - (q.y - p.y) * r.x) / denom;
    const double otherLength = std::hypot(s.x, s.y);
    if (t * length > tolerance && (1 - t) * length > tolerance && u * otherLength >= -tolerance &&
        (1 - u) * otherLength >= -tolerance)
        edge.cuts.push_back(t);
}

// Points along [0, length] at which to cut a piece: steps of `size` marched in from both ends,
// the smaller step first, so that a mirrored piece is cut as the mirror image.
template <typename SizeAt>
std::vector<double> Divide(double length, SizeAt size) {
    std::vector<double> fromLow = {0}, fromHigh = {length};
    double lo = 0, hi = length;
    while (true) {
        const double sLo = size(lo), sHi = size(hi);
        const double larger = std::max(sLo, sHi), smaller = std::min(sLo, sHi);
        const double gap = hi - lo;
        if (gap <= 1.5 * larger + smaller) break;
        if (larger - smaller <= 1e-9 * larger) {
            if (gap <= 3.5 * larger) break;
            lo += sLo;
            hi -= sHi;
            fromLow.push_back(lo);
            fromHigh.push_back(hi);
        } else if (sLo < sHi) {
            lo += sLo;
            fromLow.push_back(lo);
        } else {
            hi -= sHi;
            fromHigh.push_back(hi);
        }
    }
    const double gap = hi - lo;
    const int cells = std::max(1, static_cast<int>(std::lround(gap / std::max(size(lo), size(hi)))));
    for (int k = 1; k < cells; ++k) fromLow.push_back(lo + gap * k / cells);
    fromLow.insert(fromLow.end(), fromHigh.rbegin(), fromHigh.rend());
    return fromLow;
}

}  // namespace

std::vector<Panel> CutPanels(const CrossSection& s, const Span& span, const PanelRule& rule) {
    const std::vector<Outline> outlines = Outlines(s, span);
    const MaskSurface mask = MaskSurfaceOf(s, span);
    const double below = s.groundBelow.value_or(-INFINITY), above = s.groundAbove.value_or(INFINITY);

    // The smallest length that shapes the field: a conductor's face, or its gap to a plane.
    double detail = INFINITY;
    for (const Outline& o : outlines) {
        for (const Point& p : o.corners) {
            if (p.y - below > 0) detail = std::min(detail, p.y - below);
            if (above - p.y > 0) detail = std::min(detail, above - p.y);
        }
        for (std::size_t k = 0; k < o.corners.size(); ++k) {
            const Point a = o.corners[k], b = o.corners[(k + 1) % o.corners.size()];
            if (!o.cutOff[k] && !o.cutOff[(k + 1) % o.corners.size()] && Distance(a, b) > 0)
                detail = std::min(detail, Distance(a, b));
        }
    }
    const double size = span.right - span.left;
    const double tolerance = 1e-9 * size;

    std::vector<Edge> edges;
    for (std::size_t c = 0; c < outlines.size(); ++c) {
        const Outline& o = outlines[c];
        const std::size_t n = o.corners.size();
        for (std::size_t k = 0; k < (o.sheet ? 1 : n); ++k) {
            const Point a = o.corners[k], b = o.corners[(k + 1) % n];
            if (!(Distance(a, b) > tolerance)) continue;
            // A ground's face on a plane carries no charge of its own.
            const bool onPlane = std::abs(a.y - b.y) <= tolerance &&
                                 (std::abs(a.y - below) <= tolerance || std::abs(a.y - above) <= tolerance);
            if (onPlane) continue;
            edges.push_back({a, b, static_cast<int>(c), o.sheet, Distance(a, b), {}});
        }
    }
    const std::size_t conductorEdges = edges.size();
    std::vector<double> levels;
    for (const Layer& l : s.layers) levels.insert(levels.end(), {l.bottom, l.top});
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    for (const double y : levels)
        if (y > below + tolerance && y < above - tolerance)
            edges.push_back({{span.left, y}, {span.right, y}, -1, false, 0, {}});
    for (std::size_t k = 0; k + 1 < mask.points.size(); ++k) {
        const Point a = mask.points[k], b = mask.points[k + 1];
        // The mask's surface where it has no thickness is the top of the stack, already there.
        if (a.y <= mask.base + tolerance && b.y <= mask.base + tolerance) continue;
        edges.push_back({a, b, -1, false, 0, {}});
    }
    for (Edge& e : edges)
        for (const Edge& other : edges)
            if (&other != &e && (e.conductor < 0 || other.conductor < 0)) AddCuts(e, other, tolerance);

    // Corners, and the points where interfaces meet conductors: the panels start small there.
    std::vector<Point> corners;
    for (const Outline& o : outlines)
        for (std::size_t k = 0; k < o.corners.size(); ++k)
            if (!o.cutOff[k]) corners.push_back(o.corners[k]);
    for (std::size_t k = 0; k < conductorEdges; ++k)
        for (const double t : edges[k].cuts)
            corners.push_back(
                {edges[k].a.x + t * (edges[k].b.x - edges[k].a.x), edges[k].a.y + t * (edges[k].b.y - edges[k].a.y)});
    const double first = rule.cornerFraction * detail;
    const double shieldedCap = std::isfinite(above - below) ? 2 * (above - below) / rule.perFace : INFINITY;
    auto sizeAt = [&](Point p, double cap) {
        double h = cap;
        for (const Point& c : corners) h = std::min(h, first + rule.growth * Distance(p, c));
        return h;
    };

    std::vector<Panel> panels;
    for (std::size_t k = 0; k < edges.size(); ++k) {
        Edge& e = edges[k];
        std::sort(e.cuts.begin(), e.cuts.end());
        std::vector<double> ts = {0};
        for (const double t : e.cuts)
            if ((t - ts.back()) * Distance(e.a, e.b) > tolerance) ts.push_back(t);
        if ((1 - ts.back()) * Distance(e.a, e.b) <= tolerance) ts.pop_back();
        ts.push_back(1);
        const bool conductor = e.conductor >= 0;
        // Between two planes the Green's function varies on the scale of their spacing.
        const double cap = std::min(conductor ? e.faceLength / rule.perFace : 0.1 * size, shieldedCap);
        for (std::size_t m = 0; m + 1 < ts.size(); ++m) {
            auto at = [&](double t) { return Point{e.a.x + t * (e.b.x - e.a.x), e.a.y + t * (e.b.y - e.a.y)}; };
            const Point a = at(ts[m]), b = at(ts[m + 1]);
            const double length = Distance(a, b);
            const Point t = {(b.x - a.x) / length, (b.y - a.y) / length};
            const Point normal = {t.y, -t.x};
            const Point mid = {0.5 * (a.x + b.x), 0.5 * (a.y + b.y)};
            Panel proto;
            proto.normal = normal;
            proto.conductor = e.conductor;
            proto.sheet = e.sheet;
            const double offset = 1e-3 * std::min(length, detail);
            proto.plus = PermittivityAt(s, mask, {mid.x + offset * normal.x, mid.y + offset * normal.y});
            proto.minus = PermittivityAt(s, mask, {mid.x - offset * normal.x, mid.y - offset * normal.y});
            if (conductor) {
                proto.line = s.conductors[static_cast<std::size_t>(e.conductor)].signal;
                if (!e.sheet) proto.minus = proto.plus;
            } else {
                bool covered = false;
                for (const Outline& o : outlines) covered = covered || Covers(o, mid, tolerance);
                if (covered || proto.plus == proto.minus) continue;
            }
            const std::vector<double> cuts = Divide(length, [&](double d) {
                return sizeAt({a.x + d * t.x, a.y + d * t.y}, cap);
            });
            for (std::size_t j = 0; j + 1 < cuts.size(); ++j) {
                Panel p = proto;
                p.a = {a.x + cuts[j] * t.x, a.y + cuts[j] * t.y};
                p.b = {a.x + cuts[j + 1] * t.x, a.y + cuts[j + 1] * t.y};
                p.length = cuts[j + 1] - cuts[j];
                panels.push_back(p);
            }
        }
    }
    return panels;
}

}  // namespace fieldsolver

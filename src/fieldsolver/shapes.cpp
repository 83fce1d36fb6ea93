#include "fieldsolver/shapes.hpp"

#include <algorithm>
#include <cmath>

namespace fieldsolver {

namespace {

double Cross(Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// A straight piece of a profile over [a.x, b.x], a.x < b.x.
struct Piece {
    Point a, b;
    double at(double x) const { return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x); }
    double slope() const { return (b.y - a.y) / (b.x - a.x); }
};

// The mask's outline over one conductor standing on the surface: up the left wall, over the top,
// down the right wall, `coat` out from the copper. Where the copper overhangs its foot the mask
// fills in below, so the profile is a function of x.
std::vector<Point> CoatProfile(const Outline& o, double base, double coat) {
    const Point footLeft = o.corners[0], footRight = o.corners[1];
    const Point topRight = o.corners[o.sheet ? 1 : 2], topLeft = o.corners[o.sheet ? 0 : 3];
    const double top = topLeft.y + coat;
    return {{std::min(footLeft.x, topLeft.x) - coat, base},
            {topLeft.x - coat, top},
            {topRight.x + coat, top},
            {std::max(footRight.x, topRight.x) + coat, base}};
}

}  // namespace

std::vector<Outline> Outlines(const CrossSection& s, const Span& span) {
    std::vector<Outline> out;
    out.reserve(s.conductors.size());
    for (const Conductor& c : s.conductors) {
        const Box& b = c.box;
        double footLeft = b.left, footRight = b.right;
        double topLeft = c.topFace ? c.topFace->left : b.left, topRight = c.topFace ? c.topFace->right : b.right;
        if (c.reachesLeft) footLeft = topLeft = span.left;
        if (c.reachesRight) footRight = topRight = span.right;
        Outline o;
        o.sheet = !(b.top > b.bottom);
        if (o.sheet) {
            o.corners = {{footLeft, b.bottom}, {footRight, b.bottom}};
            o.cutOff = {c.reachesLeft, c.reachesRight};
        } else {
            o.corners = {{footLeft, b.bottom}, {footRight, b.bottom}, {topRight, b.top}, {topLeft, b.top}};
            o.cutOff = {c.reachesLeft, c.reachesRight, c.reachesRight, c.reachesLeft};
        }
        out.push_back(std::move(o));
    }
    return out;
}

bool Covers(const Outline& o, Point p, double tolerance) {
    const std::size_t n = o.corners.size();
    if (o.sheet) {
        const Point a = o.corners[0], b = o.corners[1];
        return std::abs(p.y - a.y) <= tolerance && p.x >= a.x - tolerance && p.x <= b.x + tolerance;
    }
    // Counter-clockwise and convex: inside or on every edge's left.
    for (std::size_t k = 0; k < n; ++k) {
        const Point a = o.corners[k], b = o.corners[(k + 1) % n];
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        if (length > 0 && Cross(a, b, p) / length < -tolerance) return false;
    }
    return true;
}

MaskSurface MaskSurfaceOf(const CrossSection& s, const Span& span) {
    MaskSurface mask;
    if (!s.mask || s.layers.empty()) return mask;
    const double base = std::max_element(s.layers.begin(), s.layers.end(), [](const Layer& a, const Layer& b) {
                            return a.top < b.top;
                        })->top;
    const double sheet = s.mask->thickness, coat = s.mask->onCopper.value_or(sheet);
    if (!(sheet > 0) && !(coat > 0)) return mask;
    mask.base = base;
    mask.er = s.mask->er;

    const double tolerance = 1e-9 * (span.right - span.left);
    std::vector<std::vector<Point>> profiles;
    for (const Outline& o : Outlines(s, span))
        if (std::abs(o.corners[0].y - base) <= tolerance) profiles.push_back(CoatProfile(o, base, coat));

    std::vector<double> breaks = {span.left, span.right};
    for (const auto& profile : profiles)
        for (const Point& p : profile)
            if (p.x > span.left && p.x < span.right) breaks.push_back(p.x);
    std::sort(breaks.begin(), breaks.end());
    breaks.erase(std::unique(breaks.begin(), breaks.end()), breaks.end());

    // The upper envelope of the sheet's top and the coats, interval by interval.
    for (std::size_t k = 0; k + 1 < breaks.size(); ++k) {
        const double x0 = breaks[k], x1 = breaks[k + 1];
        std::vector<Piece> pieces = {{{x0, base + sheet}, {x1, base + sheet}}};
        for (const auto& profile : profiles)
            for (std::size_t m = 0; m + 1 < profile.size(); ++m)
                if (profile[m].x <= x0 && profile[m + 1].x >= x1 && profile[m + 1].x > profile[m].x)
                    pieces.push_back({profile[m], profile[m + 1]});
        auto best = [&](double x) {
            std::size_t top = 0;
            for (std::size_t m = 1; m < pieces.size(); ++m) {
                const double d = pieces[m].at(x) - pieces[top].at(x);
                if (d > tolerance || (d > -tolerance && pieces[m].slope() > pieces[top].slope())) top = m;
            }
            return top;
        };
        double x = x0;
        std::size_t current = best(x0);
        mask.points.push_back({x0, pieces[current].at(x0)});
        while (true) {
            // The nearest point where a steeper piece overtakes the current one.
            double next = x1;
            std::size_t taker = current;
            for (std::size_t m = 0; m < pieces.size(); ++m) {
                const double ds = pieces[m].slope() - pieces[current].slope();
                if (!(ds > 0)) continue;
                const double xc = x + (pieces[current].at(x) - pieces[m].at(x)) / ds;
                if (xc > x + tolerance && xc < next - tolerance) {
                    next = xc;
                    taker = m;
                }
            }
            if (taker == current) break;
            mask.points.push_back({next, pieces[current].at(next)});
            x = next;
            current = taker;
        }
        mask.points.push_back({x1, pieces[current].at(x1)});
    }
    // Drop repeated points and the middle of straight runs.
    std::vector<Point> kept;
    for (const Point& p : mask.points) {
        if (!kept.empty() && std::abs(p.x - kept.back().x) <= tolerance && std::abs(p.y - kept.back().y) <= tolerance)
            continue;
        if (kept.size() >= 2 &&
            std::abs(Cross(kept[kept.size() - 2], kept.back(), p)) <=
                tolerance * std::hypot(p.x - kept[kept.size() - 2].x, p.y - kept[kept.size() - 2].y))
            kept.back() = p;
        else kept.push_back(p);
    }
    mask.points = std::move(kept);
    return mask;
}

double PermittivityAt(const CrossSection& s, const MaskSurface& mask, Point p) {
    for (const Layer& l : s.layers)
        if (p.y > l.bottom && p.y < l.top) return l.er;
    if (mask.points.size() >= 2 && p.y > mask.base && p.x >= mask.points.front().x && p.x <= mask.points.back().x) {
        const auto after = std::upper_bound(mask.points.begin(), mask.points.end(), p.x,
                                            [](double x, const Point& q) { return x < q.x; });
        const Point b = after == mask.points.end() ? mask.points.back() : *after;
        const Point a = after == mask.points.begin() ? b : *(after - 1);
        const double surface = b.x > a.x ? a.y + (b.y - a.y) * (p.x - a.x) / (b.x - a.x) : std::max(a.y, b.y);
        if (p.y < surface) return mask.er;
    }
    return 1;
}

}  // namespace fieldsolver

#include "fieldsolver/section_check.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "fieldsolver/shapes.hpp"
#include "fieldsolver/solver.hpp"

namespace fieldsolver {

namespace {

// A side wall may lean this far from vertical: its run at most this many times its rise
// (about 80 degrees). Copper etched from either face leans far less; beyond it the numbers
// are more likely a top face given in the wrong place.
constexpr double kMaxLean = 6;

bool Finite(const Box& b) {
    return std::isfinite(b.left) && std::isfinite(b.right) && std::isfinite(b.bottom) && std::isfinite(b.top);
}

std::string Named(std::size_t index) { return "conductor " + std::to_string(index + 1); }

// Whether two convex outlines (a sheet is a two-point one) overlap or touch: no axis separates
// them. Touching counts, since a shared face joins two conductors.
bool Touch(const Outline& a, const Outline& b) {
    std::vector<Point> axes;
    for (const Outline* o : {&a, &b}) {
        const std::size_t n = o->corners.size();
        for (std::size_t k = 0; k < n; ++k) {
            const Point p = o->corners[k], q = o->corners[(k + 1) % n];
            axes.push_back({q.y - p.y, p.x - q.x});
            if (n == 2) axes.push_back({q.x - p.x, q.y - p.y});
        }
    }
    for (const Point axis : axes) {
        if (axis.x == 0 && axis.y == 0) continue;
        auto project = [&](const Outline& o, double& low, double& high) {
            low = INFINITY;
            high = -INFINITY;
            for (const Point p : o.corners) {
                const double v = p.x * axis.x + p.y * axis.y;
                low = std::min(low, v);
                high = std::max(high, v);
            }
        };
        double lowA, highA, lowB, highB;
        project(a, lowA, highA);
        project(b, lowB, highB);
        if (highA < lowB || highB < lowA) return false;
    }
    return true;
}

std::string CheckShape(const Conductor& c) {
    const Box& b = c.box;
    if (!Finite(b)) return " has a size that is not a finite number";
    if (c.topFace && !(std::isfinite(c.topFace->left) && std::isfinite(c.topFace->right)))
        return " has a top face that is not at a finite place";
    if (!(b.top >= b.bottom)) return " must not have a negative thickness";
    const double topLeft = c.topFace ? c.topFace->left : b.left, topRight = c.topFace ? c.topFace->right : b.right;
    if (!(b.right >= b.left)) return " has a foot whose right end lies left of its left end";
    if (!(topRight >= topLeft)) return " has a top face whose right end lies left of its left end";
    if (!(b.right > b.left) && !(topRight > topLeft)) return " must be wider than 0";
    const double thickness = b.top - b.bottom;
    if (thickness == 0) {
        if (topLeft != b.left || topRight != b.right) return " has no thickness: its top face must be its foot";
    } else if (std::abs(topLeft - b.left) > kMaxLean * thickness ||
               std::abs(topRight - b.right) > kMaxLean * thickness) {
        return " has a side wall that leans more than " + std::to_string(static_cast<int>(kMaxLean)) +
               " times its height: the top face is wider or narrower than the etch allows";
    }
    if ((c.reachesLeft || c.reachesRight) && c.signal >= 0) return " is a line: only a ground pour may reach the side";
    return {};
}

std::string CheckConductors(const CrossSection& s) {
    std::vector<bool> driven(kMaxLines, false);
    bool grounded = s.groundBelow.has_value() || s.groundAbove.has_value();
    for (std::size_t k = 0; k < s.conductors.size(); ++k) {
        const Conductor& c = s.conductors[k];
        if (c.signal < -1 || c.signal >= kMaxLines)
            return Named(k) + " must be ground (-1) or a line from 0 to " + std::to_string(kMaxLines - 1);
        if (std::string error = CheckShape(c); !error.empty()) return Named(k) + error;
        if (c.signal >= 0) driven[static_cast<std::size_t>(c.signal)] = true;
        else grounded = true;
        const Box& b = c.box;
        const bool ground = c.signal < 0;
        if (s.groundBelow && (ground ? b.bottom < *s.groundBelow : b.bottom <= *s.groundBelow))
            return Named(k) + (ground ? " reaches into the plane below" : " touches the plane below");
        if (s.groundAbove && (ground ? b.top > *s.groundAbove : b.top >= *s.groundAbove))
            return Named(k) + (ground ? " reaches into the plane above" : " touches the plane above");
    }
    // Overlap: the outlines with reaching pours cut off beyond everything else.
    double left = 0, right = 0;
    for (const Conductor& c : s.conductors) {
        left = std::min({left, c.box.left, c.topFace ? c.topFace->left : c.box.left});
        right = std::max({right, c.box.right, c.topFace ? c.topFace->right : c.box.right});
    }
    const double margin = right - left + 1;
    const std::vector<Outline> outlines = Outlines(s, {left - margin, right + margin});
    for (std::size_t k = 0; k < outlines.size(); ++k)
        for (std::size_t m = 0; m < k; ++m)
            if (Touch(outlines[m], outlines[k])) return Named(m) + " and " + Named(k) + " overlap or touch";
    if (!driven[0]) return "there is no line 0 to drive";
    for (int line = 1; line < kMaxLines; ++line)
        for (int later = line + 1; later < kMaxLines; ++later)
            if (driven[static_cast<std::size_t>(later)] && !driven[static_cast<std::size_t>(line)])
                return "line " + std::to_string(later) + " needs a line " + std::to_string(line) +
                       ": number the lines from 0 without gaps";
    if (!driven[1] && !grounded) return "a single line needs a ground conductor or plane";
    return {};
}

std::string CheckLayers(const CrossSection& s) {
    for (std::size_t k = 0; k < s.layers.size(); ++k) {
        const Layer& l = s.layers[k];
        const std::string name = "layer " + std::to_string(k + 1);
        if (!std::isfinite(l.bottom) || !std::isfinite(l.top)) return name + " has a bound that is not finite";
        if (!(l.top > l.bottom)) return name + " must be thicker than 0";
        if (!(std::isfinite(l.er) && l.er >= 1)) return name + ": Er must be a finite number of at least 1";
        if (!(std::isfinite(l.lossTangent) && l.lossTangent >= 0))
            return name + ": the loss tangent must be a finite number of at least 0";
        for (std::size_t m = 0; m < k; ++m)
            if (l.bottom < s.layers[m].top && s.layers[m].bottom < l.top)
                return "layers " + std::to_string(m + 1) + " and " + std::to_string(k + 1) + " overlap";
    }
    return {};
}

std::string CheckMask(const CrossSection& s) {
    if (!s.mask) return {};
    const Coating& m = *s.mask;
    if (!(std::isfinite(m.thickness) && m.thickness >= 0))
        return "the solder mask thickness must be a finite number of at least 0";
    if (m.onCopper && !(std::isfinite(*m.onCopper) && *m.onCopper >= 0))
        return "the solder mask thickness over copper must be a finite number of at least 0";
    if (!(std::isfinite(m.er) && m.er >= 1)) return "the solder mask Er must be at least 1";
    if (!(std::isfinite(m.lossTangent) && m.lossTangent >= 0))
        return "the solder mask loss tangent must be a finite number of at least 0";
    if (s.layers.empty()) return "a solder mask needs a layer to lie on";
    return {};
}

// Panels grow geometrically from the smallest conductor size to the size of the whole: beyond
// this ratio their number grows past any use (and rounding starts to tell).
constexpr double kMaxSizeRatio = 1e5;

std::string CheckProportions(const CrossSection& s) {
    double smallest = INFINITY, low = INFINITY, high = -INFINITY, left = INFINITY, right = -INFINITY;
    for (const Conductor& c : s.conductors) {
        const double topLeft = c.topFace ? c.topFace->left : c.box.left;
        const double topRight = c.topFace ? c.topFace->right : c.box.right;
        smallest = std::min(smallest, std::max(c.box.right - c.box.left, topRight - topLeft));
        if (c.box.top > c.box.bottom) smallest = std::min(smallest, c.box.top - c.box.bottom);
        low = std::min(low, c.box.bottom);
        high = std::max(high, c.box.top);
        if (!c.reachesLeft) left = std::min({left, c.box.left, topLeft});
        if (!c.reachesRight) right = std::max({right, c.box.right, topRight});
    }
    for (const Layer& l : s.layers) {
        low = std::min(low, std::max(l.bottom, s.groundBelow.value_or(-INFINITY)));
        high = std::max(high, std::min(l.top, s.groundAbove.value_or(INFINITY)));
    }
    if (s.groundBelow) low = std::min(low, *s.groundBelow);
    if (s.groundAbove) high = std::max(high, *s.groundAbove);
    if (s.mask) {
        if (s.mask->thickness > 0) smallest = std::min(smallest, s.mask->thickness);
        if (s.mask->onCopper && *s.mask->onCopper > 0) smallest = std::min(smallest, *s.mask->onCopper);
    }
    const double size = std::max(high - low, right - left);
    if (size > kMaxSizeRatio * smallest)
        return "the cross-section's sizes differ by more than " + std::to_string(static_cast<int>(kMaxSizeRatio)) +
               " to 1";
    return {};
}

}  // namespace

std::string CheckSection(const CrossSection& s) {
    if (s.groundBelow && !std::isfinite(*s.groundBelow)) return "the plane below is not at a finite height";
    if (s.groundAbove && !std::isfinite(*s.groundAbove)) return "the plane above is not at a finite height";
    if (s.groundBelow && s.groundAbove && !(*s.groundAbove > *s.groundBelow))
        return "the plane above must be above the plane below";
    if (std::string error = CheckLayers(s); !error.empty()) return error;
    if (std::string error = CheckMask(s); !error.empty()) return error;
    if (std::string error = CheckConductors(s); !error.empty()) return error;
    return CheckProportions(s);
}

int SignalCount(const CrossSection& s) {
    int count = 1;
    for (const Conductor& c : s.conductors) count = std::max(count, c.signal + 1);
    return count;
}

}  // namespace fieldsolver

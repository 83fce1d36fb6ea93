#include "fieldsolver/section_check.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "fieldsolver/solver.hpp"

namespace fieldsolver {

namespace {

bool Finite(const Box& b) {
    return std::isfinite(b.left) && std::isfinite(b.right) && std::isfinite(b.bottom) && std::isfinite(b.top);
}

// Closed boxes: touching counts, since a shared face joins two conductors.
bool Touch(const Box& a, const Box& b) {
    return a.left <= b.right && b.left <= a.right && a.bottom <= b.top && b.bottom <= a.top;
}

std::string Named(std::size_t index) { return "conductor " + std::to_string(index + 1); }

std::string CheckConductors(const CrossSection& s) {
    std::vector<bool> driven(kMaxLines, false);
    bool grounded = s.groundBelow.has_value() || s.groundAbove.has_value();
    for (std::size_t k = 0; k < s.conductors.size(); ++k) {
        const Conductor& c = s.conductors[k];
        const Box& b = c.box;
        if (!Finite(b)) return Named(k) + " has a size that is not a finite number";
        if (!(b.right > b.left)) return Named(k) + " must be wider than 0";
        if (!(b.top >= b.bottom)) return Named(k) + " must not have a negative thickness";
        if (c.signal < -1 || c.signal >= kMaxLines)
            return Named(k) + " must be ground (-1) or a line from 0 to " + std::to_string(kMaxLines - 1);
        if (c.signal >= 0) driven[c.signal] = true;
        else grounded = true;
        const bool ground = c.signal < 0;
        if (s.groundBelow && (ground ? b.bottom < *s.groundBelow : b.bottom <= *s.groundBelow))
            return Named(k) + (ground ? " reaches into the plane below" : " touches the plane below");
        if (s.groundAbove && (ground ? b.top > *s.groundAbove : b.top >= *s.groundAbove))
            return Named(k) + (ground ? " reaches into the plane above" : " touches the plane above");
        for (std::size_t m = 0; m < k; ++m) {
            const Conductor& other = s.conductors[m];
            if ((c.signal >= 0 || other.signal >= 0) && Touch(b, other.box))
                return Named(m) + " and " + Named(k) + " overlap or touch";
        }
    }
    if (!driven[0]) return "there is no line 0 to drive";
    for (int line = 1; line < kMaxLines; ++line)
        for (int later = line + 1; later < kMaxLines; ++later)
            if (driven[later] && !driven[line])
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
        for (std::size_t m = 0; m < k; ++m)
            if (l.bottom < s.layers[m].top && s.layers[m].bottom < l.top)
                return "layers " + std::to_string(m + 1) + " and " + std::to_string(k + 1) + " overlap";
    }
    return {};
}

// Cells grow geometrically from the smallest conductor size to the size of the whole: beyond
// this ratio the mesh grows past any use (and rounding starts to tell).
constexpr double kMaxSizeRatio = 1e5;

std::string CheckProportions(const CrossSection& s) {
    double smallest = INFINITY, low = INFINITY, high = -INFINITY, left = INFINITY, right = -INFINITY;
    for (const Conductor& c : s.conductors) {
        smallest = std::min(smallest, c.box.right - c.box.left);
        if (c.box.top > c.box.bottom) smallest = std::min(smallest, c.box.top - c.box.bottom);
        low = std::min(low, c.box.bottom);
        high = std::max(high, c.box.top);
        left = std::min(left, c.box.left);
        right = std::max(right, c.box.right);
    }
    for (const Layer& l : s.layers) {
        low = std::min(low, std::max(l.bottom, s.groundBelow.value_or(-INFINITY)));
        high = std::max(high, std::min(l.top, s.groundAbove.value_or(INFINITY)));
    }
    if (s.groundBelow) low = std::min(low, *s.groundBelow);
    if (s.groundAbove) high = std::max(high, *s.groundAbove);
    if (s.mask) smallest = std::min(smallest, s.mask->thickness > 0 ? s.mask->thickness : INFINITY);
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
    if (s.mask) {
        if (!(std::isfinite(s.mask->thickness) && s.mask->thickness >= 0))
            return "the solder mask thickness must be a finite number of at least 0";
        if (!(std::isfinite(s.mask->er) && s.mask->er >= 1)) return "the solder mask Er must be at least 1";
        if (s.layers.empty()) return "a solder mask needs a layer to lie on";
    }
    if (std::string error = CheckConductors(s); !error.empty()) return error;
    return CheckProportions(s);
}

int SignalCount(const CrossSection& s) {
    int count = 1;
    for (const Conductor& c : s.conductors) count = std::max(count, c.signal + 1);
    return count;
}

}  // namespace fieldsolver

#include "fieldsolver/capacitance_solve.hpp"

#include <algorithm>
#include <cmath>

#include "fieldsolver/panels.hpp"

namespace fieldsolver {

namespace {

// Panels of one solve: beyond this the dense factorisation takes several seconds (its cost grows
// as the cube of the panels).
constexpr std::size_t kMaxPanels = 2000;
// Between two planes the field dies out as exp(-pi x / spacing): six spacings leave 1e-8.
constexpr double kShieldedMargin = 6;
constexpr double kOpenMargin = 40;

struct Extent {
    double left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
};

Extent ExtentOf(const CrossSection& s) {
    Extent e;
    for (const Conductor& c : s.conductors) {
        const double topLeft = c.topFace ? c.topFace->left : c.box.left;
        const double topRight = c.topFace ? c.topFace->right : c.box.right;
        if (!c.reachesLeft) e.left = std::min({e.left, c.box.left, topLeft});
        if (!c.reachesRight) e.right = std::max({e.right, c.box.right, topRight});
        e.bottom = std::min(e.bottom, c.box.bottom);
        e.top = std::max(e.top, c.box.top);
    }
    if (s.groundBelow) e.bottom = std::min(e.bottom, *s.groundBelow);
    if (s.groundAbove) e.top = std::max(e.top, *s.groundAbove);
    return e;
}

// Each step up halves the panels at the corners and the rate at which they grow, and doubles
// the least number on a face: the panels double, and the error of the capacitance halves.
PanelRule RuleFor(int refinement) {
    const double density = std::pow(2.0, refinement);
    return {0.02 / density, 0.25 / density, static_cast<int>(std::ceil(4 * density))};
}

// The capacitances converge in proportion to the panel size (the corner singularities set the
// rate); two panellings a factor 2 apart remove that term.
std::vector<double> Extrapolated(const std::vector<double>& coarse, const std::vector<double>& fine) {
    std::vector<double> out(fine.size());
    for (std::size_t k = 0; k < out.size(); ++k) out[k] = 2 * fine[k] - coarse[k];
    return out;
}

}  // namespace

Setting SettingOf(const CrossSection& s, const Options& options) {
    const Extent e = ExtentOf(s);
    const double size = std::max(e.right - e.left, e.top - e.bottom);
    const double open = options.openBoundary > 0 ? options.openBoundary : kOpenMargin;
    const double margin =
        s.groundBelow && s.groundAbove ? kShieldedMargin * (*s.groundAbove - *s.groundBelow) : open * size;
    return {{e.left - margin, e.right + margin}, Region(s.groundBelow, s.groundAbove, open * size)};
}

Capacitances SolveSection(const CrossSection& section, const Options& options, int lines) {
    // Every face takes its least number of panels: too many conductors are refused before any
    // panel is cut.
    const std::size_t least =
        4 * section.conductors.size() * static_cast<std::size_t>(RuleFor(options.refinement).perFace);
    if (least > kMaxPanels) {
        Capacitances out;
        out.error = "the cross-section's " + std::to_string(section.conductors.size()) + " conductors need at least " +
                    std::to_string(least) + " boundary panels (at most " + std::to_string(kMaxPanels) + ")";
        return out;
    }
    const Setting setting = SettingOf(section, options);
    std::vector<Panel> coarse = CutPanels(section, setting.span, RuleFor(options.refinement - 1));
    std::vector<Panel> fine = CutPanels(section, setting.span, RuleFor(options.refinement));
    Capacitances out;
    if (fine.size() > kMaxPanels) {
        out.error = "the cross-section needs " + std::to_string(fine.size()) + " boundary panels (at most " +
                    std::to_string(kMaxPanels) + "): its sizes differ too much";
        return out;
    }
    out.unknowns = static_cast<int>(coarse.size() + fine.size());
    out.coarse = SolveBoundary(std::move(coarse), setting.region, lines);
    out.fine = SolveBoundary(std::move(fine), setting.region, lines);
    const BoundarySolution& second = out.fine;
    out.error = !out.coarse.error.empty() ? out.coarse.error : second.error;
    if (!out.error.empty()) return out;
    out.with = Extrapolated(out.coarse.capacitance, second.capacitance);
    out.without = Extrapolated(out.coarse.vacuumCapacitance, second.vacuumCapacitance);
    return out;
}

}  // namespace fieldsolver

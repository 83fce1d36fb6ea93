#include "fieldsolver/solver.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "fieldsolver/boundary_elements.hpp"
#include "fieldsolver/field_sampling.hpp"
#include "fieldsolver/green.hpp"
#include "fieldsolver/line_constants.hpp"
#include "fieldsolver/panels.hpp"
#include "fieldsolver/section_check.hpp"

namespace fieldsolver {

namespace {

// Panels of one solve: beyond this the dense factorisation takes several seconds (its cost grows
// as the cube of the panels).
constexpr std::size_t kMaxPanels = 2000;
constexpr int kPictureSamples = 240;
// Between two planes the field dies out as exp(-pi x / spacing): six spacings leave 1e-8.
constexpr double kShieldedMargin = 6;
constexpr double kOpenMargin = 40;

Outcome Refused(std::string error) { return {std::nullopt, std::move(error)}; }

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

struct Setting {
    Span span;
    Region region;
};

Setting SettingOf(const CrossSection& s, const Options& options) {
    const Extent e = ExtentOf(s);
    const double size = std::max(e.right - e.left, e.top - e.bottom);
    const double open = options.openBoundary > 0 ? options.openBoundary : kOpenMargin;
    const double margin =
        s.groundBelow && s.groundAbove ? kShieldedMargin * (*s.groundAbove - *s.groundBelow) : open * size;
    return {{e.left - margin, e.right + margin}, Region(s.groundBelow, s.groundAbove, open * size)};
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

struct Capacitances {
    std::vector<double> with, without;
    BoundarySolution coarse;  // the coarser panelling's charges: enough for a picture
    int unknowns = 0;
    std::string error;
};

Capacitances SolveSection(const CrossSection& section, const Options& options, int lines) {
    // Every face takes its least number of panels: too many conductors are refused before any
    // panel is cut.
    const std::size_t least = 4 * section.conductors.size() * static_cast<std::size_t>(RuleFor(options.refinement).perFace);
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
    const BoundarySolution second = SolveBoundary(std::move(fine), setting.region, lines);
    out.error = !out.coarse.error.empty() ? out.coarse.error : second.error;
    if (!out.error.empty()) return out;
    out.with = Extrapolated(out.coarse.capacitance, second.capacitance);
    out.without = Extrapolated(out.coarse.vacuumCapacitance, second.vacuumCapacitance);
    return out;
}

// Line 0 with every other line taken away: its own, uncoupled impedance. NaN values when
// nothing else is grounded.
LineValues UncoupledLine(const CrossSection& section, const Options& options) {
    CrossSection alone = section;
    std::erase_if(alone.conductors, [](const Conductor& c) { return c.signal > 0; });
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    if (!CheckSection(alone).empty()) return {kNaN, kNaN, kNaN, kNaN, kNaN};
    const Capacitances line = SolveSection(alone, options, 1);
    if (!line.error.empty()) return {kNaN, kNaN, kNaN, kNaN, kNaN};
    return SingleLine(line.with[0], line.without[0]);
}

std::array<double, 4> Block(const std::vector<double>& matrix, int n) {
    if (n == 1) return {matrix[0], 0, 0, 0};
    const auto at = [&](int i, int j) { return matrix[static_cast<std::size_t>(i * n + j)]; };
    return {at(0, 0), at(0, 1), at(1, 0), at(1, 1)};
}

}  // namespace

Outcome Solve(const CrossSection& section, const Options& options) {
    if (std::string error = CheckSection(section); !error.empty()) return Refused(error);
    if (options.refinement < kLowestRefinement || options.refinement > kHighestRefinement)
        return Refused("refinement must lie between " + std::to_string(kLowestRefinement) + " and " +
                       std::to_string(kHighestRefinement));
    if (!(std::isfinite(options.openBoundary) && options.openBoundary >= 0))
        return Refused("the open boundary distance must be a finite number of at least 0");
    const int n = SignalCount(section);
    const Capacitances solved = SolveSection(section, options, n);
    if (!solved.error.empty()) return Refused(solved.error);

    Solution solution;
    solution.lineCount = n;
    solution.capacitanceMatrix = solved.with;
    solution.vacuumCapacitanceMatrix = solved.without;
    solution.capacitance = Block(solution.capacitanceMatrix, n);
    solution.vacuumCapacitance = Block(solution.vacuumCapacitanceMatrix, n);
    solution.unknowns = solved.unknowns;
    for (int k = 0; k < n; ++k) {
        const std::size_t diagonal = static_cast<std::size_t>(k * (n + 1));
        solution.lines.push_back(
            SingleLine(solution.capacitanceMatrix[diagonal], solution.vacuumCapacitanceMatrix[diagonal]));
    }
    double check = solution.lines[0].zo;
    if (n == 1) {
        solution.line = solution.lines[0];
    } else {
        solution.pair = CoupledPair(solution.capacitance, solution.vacuumCapacitance);
        solution.line = UncoupledLine(section, options);
        check = solution.pair.zdiff;
    }
    for (const LineValues& line : solution.lines)
        if (!std::isfinite(line.zo) || !(line.capacitance > 0))
            return Refused("the field solution gave no finite impedance");
    if (!std::isfinite(check)) return Refused("the field solution gave no finite impedance");
    if (options.picture) {
        // A line at 1 V; a pair in its odd mode, +1 V and -1 V.
        std::vector<double> charge = solved.coarse.charge[0];
        if (n > 1)
            for (std::size_t k = 0; k < charge.size(); ++k) charge[k] -= solved.coarse.charge[1][k];
        const Setting setting = SettingOf(section, options);
        solution.field = SampleField(section, solved.coarse.panels, setting.region, charge, PictureExtent(section),
                                     kPictureSamples, n > 1 ? -1 : 0, 1);
    }
    return {std::move(solution), {}};
}

}  // namespace fieldsolver

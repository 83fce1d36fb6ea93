#include "fieldsolver/solver.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "fieldsolver/boundary_elements.hpp"
#include "fieldsolver/capacitance_solve.hpp"
#include "fieldsolver/field_sampling.hpp"
#include "fieldsolver/green.hpp"
#include "fieldsolver/line_constants.hpp"
#include "fieldsolver/panels.hpp"
#include "fieldsolver/section_check.hpp"

namespace fieldsolver {

namespace {

constexpr int kPictureSamples = 240;

Outcome Refused(std::string error) { return {std::nullopt, std::move(error)}; }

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

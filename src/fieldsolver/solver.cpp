#include "fieldsolver/solver.hpp"

#include <cmath>
#include <limits>
#include <string>

#include "fieldsolver/field_sampling.hpp"
#include "fieldsolver/laplace.hpp"
#include "fieldsolver/line_constants.hpp"
#include "fieldsolver/mesh.hpp"
#include "fieldsolver/section_check.hpp"

namespace fieldsolver {

namespace {

// Nodes of the finer mesh: beyond this one solve takes seconds (the cost grows as the number
// of nodes to the power 1.5 to 1.7).
constexpr std::size_t kMaxNodes = 200000;
constexpr int kPictureSamples = 240;

Outcome Refused(std::string error) { return {std::nullopt, std::move(error)}; }

struct Level {
    Mesh mesh;
    MeshSolution solved;
};

Level SolveLevel(const CrossSection& section, const MeshRule& rule, int signals) {
    Level level;
    level.mesh = BuildMesh(section, rule);
    level.solved = SolveExcitations(level.mesh, signals);
    return level;
}

// The finite-element energy converges from above, its error in proportion to the mesh spacing
// (the corner singularities set the rate); two meshes a factor 2 apart remove that term.
std::array<double, 4> Extrapolated(const std::array<double, 4>& coarse, const std::array<double, 4>& fine) {
    std::array<double, 4> out{};
    for (std::size_t k = 0; k < out.size(); ++k) out[k] = 2 * fine[k] - coarse[k];
    return out;
}

// Both capacitance matrices of a section CheckSection accepted, extrapolated from two meshes;
// the finer one's mesh and potentials for the picture. An error when there is no solution.
struct Capacitances {
    std::array<double, 4> with{}, without{};
    int lineCount = 0;
    int unknowns = 0;
    Level fine;
    std::string error;
};

Capacitances SolveCapacitances(const CrossSection& section, const Options& options) {
    Capacitances out;
    const MeshRule coarseRule = RuleFor(options.refinement, options.openBoundary);
    const MeshRule fineRule = RuleFor(options.refinement + 1, options.openBoundary);
    std::vector<double> x, y;
    MeshLines(section, fineRule, x, y);
    if (x.size() * y.size() > kMaxNodes) {
        out.error = "the cross-section needs a mesh of " + std::to_string(x.size() * y.size()) + " nodes (at most " +
                    std::to_string(kMaxNodes) + "): its sizes differ too much";
        return out;
    }
    out.lineCount = SignalCount(section);
    const Level coarse = SolveLevel(section, coarseRule, out.lineCount);
    out.fine = SolveLevel(section, fineRule, out.lineCount);
    const MeshSolution& a = coarse.solved;
    const MeshSolution& b = out.fine.solved;
    if (a.with.potential.empty() || a.without.potential.empty() || b.with.potential.empty() ||
        b.without.potential.empty()) {
        out.error = "the field equations could not be solved";
        return out;
    }
    out.with = Extrapolated(a.with.capacitance, b.with.capacitance);
    out.without = Extrapolated(a.without.capacitance, b.without.capacitance);
    out.unknowns = a.with.unknowns + b.with.unknowns;
    return out;
}

// A pair's line 0 with line 1 taken away: the line's own, uncoupled impedance. NaN values when
// nothing else is grounded.
LineValues UncoupledLine(const CrossSection& pair, const Options& options) {
    CrossSection alone = pair;
    std::erase_if(alone.conductors, [](const Conductor& c) { return c.signal == 1; });
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    if (!CheckSection(alone).empty()) return {kNaN, kNaN, kNaN, kNaN, kNaN};
    const Capacitances line = SolveCapacitances(alone, options);
    if (!line.error.empty()) return {kNaN, kNaN, kNaN, kNaN, kNaN};
    return SingleLine(line.with[0], line.without[0]);
}

// What the rectilinear mesh cannot represent yet.
std::string BeyondTheMesh(const CrossSection& section) {
    if (SignalCount(section) > 2) return "the mesh solver takes one line or a pair";
    for (std::size_t k = 0; k < section.conductors.size(); ++k) {
        const Conductor& c = section.conductors[k];
        const std::string name = "conductor " + std::to_string(k + 1);
        if (c.topFace && (c.topFace->left != c.box.left || c.topFace->right != c.box.right))
            return name + ": the mesh solver takes rectangles only";
        if (c.reachesLeft || c.reachesRight) return name + ": the mesh solver takes pours of finite width only";
    }
    if (section.mask && section.mask->onCopper && *section.mask->onCopper != section.mask->thickness)
        return "the mesh solver takes a solder mask as thick over copper as over laminate only";
    return {};
}

}  // namespace

Outcome Solve(const CrossSection& section, const Options& options) {
    if (std::string error = CheckSection(section); !error.empty()) return Refused(error);
    if (std::string error = BeyondTheMesh(section); !error.empty()) return Refused(error);
    if (options.refinement < kLowestRefinement || options.refinement > kHighestRefinement)
        return Refused("refinement must lie between " + std::to_string(kLowestRefinement) + " and " +
                       std::to_string(kHighestRefinement));
    if (!(std::isfinite(options.openBoundary) && options.openBoundary >= 0))
        return Refused("the open boundary distance must be a finite number of at least 0");
    const Capacitances solved = SolveCapacitances(section, options);
    if (!solved.error.empty()) return Refused(solved.error);

    Solution solution;
    solution.lineCount = solved.lineCount;
    solution.capacitance = solved.with;
    solution.vacuumCapacitance = solved.without;
    solution.unknowns = solved.unknowns;
    const int n = solution.lineCount;
    solution.capacitanceMatrix.assign(solved.with.begin(), solved.with.begin() + n * n);
    solution.vacuumCapacitanceMatrix.assign(solved.without.begin(), solved.without.begin() + n * n);
    for (int k = 0; k < n; ++k)
        solution.lines.push_back(SingleLine(solved.with[static_cast<std::size_t>(k * (n + 1))],
                                            solved.without[static_cast<std::size_t>(k * (n + 1))]));
    const MeshSolution& fine = solved.fine.solved;
    std::vector<double> picture = fine.with.potential[0];
    double check;
    if (solution.lineCount == 1) {
        solution.line = SingleLine(solution.capacitance[0], solution.vacuumCapacitance[0]);
        check = solution.line.zo;
    } else {
        solution.pair = CoupledPair(solution.capacitance, solution.vacuumCapacitance);
        solution.line = UncoupledLine(section, options);
        check = solution.pair.zdiff;
        for (std::size_t k = 0; k < picture.size(); ++k) picture[k] -= fine.with.potential[1][k];
    }
    if (!std::isfinite(check) || !(solution.capacitance[0] > 0))
        return Refused("the field solution gave no finite impedance");
    if (options.picture)
        solution.field = SampleField(solved.fine.mesh, picture, PictureExtent(section), kPictureSamples);
    return {std::move(solution), {}};
}

}  // namespace fieldsolver

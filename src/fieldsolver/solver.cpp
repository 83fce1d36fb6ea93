#include "fieldsolver/solver.hpp"

#include <cmath>

#include "fieldsolver/field_sampling.hpp"
#include "fieldsolver/laplace.hpp"
#include "fieldsolver/line_constants.hpp"
#include "fieldsolver/mesh.hpp"
#include "fieldsolver/section_check.hpp"

namespace fieldsolver {

namespace {

// Beyond this the factorisation takes seconds and hundreds of megabytes.
constexpr std::size_t kMaxNodes = 400000;
constexpr int kLowestRefinement = -2, kHighestRefinement = 2;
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

}  // namespace

Outcome Solve(const CrossSection& section, const Options& options) {
    if (std::string error = CheckSection(section); !error.empty()) return Refused(error);
    if (options.refinement < kLowestRefinement || options.refinement > kHighestRefinement)
        return Refused("refinement must lie between " + std::to_string(kLowestRefinement) + " and " +
                       std::to_string(kHighestRefinement));
    if (!(std::isfinite(options.openBoundary) && options.openBoundary >= 0))
        return Refused("the open boundary distance must be a finite number of at least 0");
    const MeshRule coarseRule = RuleFor(options.refinement, options.openBoundary);
    const MeshRule fineRule = RuleFor(options.refinement + 1, options.openBoundary);
    std::vector<double> x, y;
    MeshLines(section, fineRule, x, y);
    if (x.size() * y.size() > kMaxNodes)
        return Refused("the cross-section needs a mesh of " + std::to_string(x.size() * y.size()) +
                       " nodes (at most " + std::to_string(kMaxNodes) + "): its sizes differ too much");

    const int signals = SignalCount(section);
    const Level coarse = SolveLevel(section, coarseRule, signals);
    const Level fine = SolveLevel(section, fineRule, signals);
    if (coarse.solved.with.potential.empty() || coarse.solved.without.potential.empty() || fine.solved.with.potential.empty() ||
        fine.solved.without.potential.empty())
        return Refused("the field equations could not be solved");

    Solution solution;
    solution.signals = signals;
    solution.capacitance = Extrapolated(coarse.solved.with.capacitance, fine.solved.with.capacitance);
    solution.vacuumCapacitance = Extrapolated(coarse.solved.without.capacitance, fine.solved.without.capacitance);
    solution.unknowns = coarse.solved.with.unknowns + fine.solved.with.unknowns;
    std::vector<double> picture = fine.solved.with.potential[0];
    if (signals == 1) {
        solution.line = SingleLine(solution.capacitance[0], solution.vacuumCapacitance[0]);
    } else {
        solution.pair = CoupledPair(solution.capacitance, solution.vacuumCapacitance);
        const double zo = std::sqrt(solution.pair.zodd * solution.pair.zeven);
        const double er = std::sqrt(solution.pair.erOdd * solution.pair.erEven);
        solution.line = SingleLine(std::sqrt(er) / (kSpeedOfLight * zo), 1 / (kSpeedOfLight * zo * std::sqrt(er)));
        for (std::size_t k = 0; k < picture.size(); ++k) picture[k] -= fine.solved.with.potential[1][k];
    }
    if (!std::isfinite(solution.line.zo) || !(solution.capacitance[0] > 0))
        return Refused("the field solution gave no finite impedance");
    solution.field = SampleField(fine.mesh, picture, PictureExtent(section), kPictureSamples);
    return {std::move(solution), {}};
}

}  // namespace fieldsolver

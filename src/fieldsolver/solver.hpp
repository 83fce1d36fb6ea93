#pragma once

// The 2-D quasi-static (TEM) field solver: the capacitance matrix of one line or a pair with and
// without its dielectrics, and the line constants that follow from them. Laplace's equation on a
// graded rectilinear mesh (finest at the conductors' corners), solved on two meshes a factor 2
// apart and extrapolated; open boundaries are grounded far away. At the default refinement a
// line is within about 0.1 % of the converged answer and takes some tens of milliseconds.
//
//     fieldsolver::CrossSection section;                // fieldsolver/cross_section.hpp
//     section.layers.push_back({0, 254e-6, 4.6});
//     section.groundBelow = 0;
//     section.conductors.push_back({{-63.5e-6, 254e-6, 63.5e-6, 271.8e-6}, 0});
//     const fieldsolver::Outcome outcome = fieldsolver::Solve(section);
//     if (outcome.solution) use(outcome.solution->line.zo);

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "fieldsolver/cross_section.hpp"

namespace fieldsolver {

// How far the mesh may be refined or coarsened from the default.
inline constexpr int kLowestRefinement = -2, kHighestRefinement = 2;

struct Options {
    int refinement = 0;  // 0: default accuracy; each step up roughly halves the mesh spacing
    // Distance from the structure to an open boundary (one with no plane), in multiples of the
    // structure's size; 0: the default, far enough not to bias the answer.
    double openBoundary = 0;
};

// The potential around the conductors, for a picture: `extent` (planes to planes, or the
// conductors and layers with a margin), sampled at the centres of columns x rows equal cells,
// row-major, bottom row first, in volts. For a pair, the odd mode (+1 V on line 0, -1 V on line 1).
struct Field {
    Box extent{};
    int columns = 0, rows = 0;
    std::vector<float> potential;
};

struct LineValues {
    double zo, erEffective;
    double capacitance;  // F/m
    double inductance;   // H/m
    double delay;        // s/m
};

// Zdiff: the lines driven +V/-V; Zcommon: both driven together against ground. Zodd = Zdiff / 2
// and Zeven = 2 Zcommon, as for a symmetric pair. A pair with nothing grounded (no plane, no
// ground conductor) has no return for the common mode: Zeven and Zcommon then only reflect the
// far boundary.
struct PairValues {
    double zodd, zeven, zdiff, zcommon, erOdd, erEven;
};

struct Solution {
    int lineCount = 0;  // driven lines: 1 or 2
    // Maxwell capacitance matrices in F/m, lineCount x lineCount, row-major.
    std::array<double, 4> capacitance{}, vacuumCapacitance{};
    // One line; for a pair, line 0 on its own (line 1 taken away), its uncoupled impedance, or
    // NaN when without line 1 nothing is grounded.
    LineValues line{};
    PairValues pair{};  // pairs only
    Field field;
    int unknowns = 0;  // free nodes of the two meshes solved for
};

struct Outcome {
    std::optional<Solution> solution;
    std::string error;  // set when there is no solution
};

Outcome Solve(const CrossSection& section, const Options& options = {});

}  // namespace fieldsolver

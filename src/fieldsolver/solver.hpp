#pragma once

// The 2-D quasi-static (TEM) field solver: the capacitance matrix of N lines with and without
// their dielectrics, and the line constants that follow from them. Boundary elements: charge on
// the conductors' surfaces and the dielectric interfaces, the ground planes in the Green's
// function (boundary_elements.hpp); solved on two panellings a factor 2 apart and extrapolated.
// With no plane the potential is referred to a circle far away. At the default refinement a line
// is within about 0.02 % of the converged answer and takes a few milliseconds.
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

// How far the panels may be refined or coarsened from the default.
inline constexpr int kLowestRefinement = -2, kHighestRefinement = 2;

struct Options {
    int refinement = 0;  // 0: default accuracy; each step up halves the panels' size
    // Distance from the structure to an open boundary (one with no plane), in multiples of the
    // structure's size; 0: the default, far enough not to bias the answer.
    double openBoundary = 0;
    // Sample the potential for a picture (Solution::field); off, the field stays empty.
    bool picture = true;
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

// The most driven lines a section may have.
inline constexpr int kMaxLines = 8;

struct Solution {
    int lineCount = 0;  // driven lines N, 1 .. kMaxLines
    // Maxwell capacitance matrices in F/m, N x N, row-major: entry (i, j) is the charge on line
    // i with 1 V on line j and every other line at 0 V.
    std::vector<double> capacitanceMatrix, vacuumCapacitanceMatrix;
    // The block of lines 0 and 1 of those matrices, 2 x 2 row-major (one line: element 0 only).
    std::array<double, 4> capacitance{}, vacuumCapacitance{};
    // Per line: its values with every other line held at 0 V (the matrices' diagonals).
    std::vector<LineValues> lines;
    // Line 0 on its own with every other line taken away, its uncoupled impedance (one line:
    // the line itself); NaN when without the other lines nothing is grounded.
    LineValues line{};
    PairValues pair{};  // two or more lines: lines 0 and 1, any others held at 0 V
    Field field;        // empty unless Options::picture
    int unknowns = 0;   // the unknowns solved for
};

struct Outcome {
    std::optional<Solution> solution;
    std::string error;  // set when there is no solution
};

Outcome Solve(const CrossSection& section, const Options& options = {});

}  // namespace fieldsolver

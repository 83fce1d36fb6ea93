#pragma once

// The 2-D quasi-static (TEM) field solver: the capacitance matrix of one line or a pair with and
// without its dielectrics, and the line constants that follow from them.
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

struct Options {
    int refinement = 0;  // 0: default accuracy; each step up roughly halves the mesh spacing (-2 to 2)
    // Distance from the structure to an open boundary (one with no plane), in multiples of the
    // structure's size; 0: the default, far enough not to bias the answer.
    double openBoundary = 0;
};

// The potential over the meshed region, for a picture: row-major, bottom row first, in volts,
// sampled on a uniform grid. For a pair, the odd mode (+1 V on line 0, -1 V on line 1).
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

struct PairValues {
    double zodd, zeven, zdiff, zcommon, erOdd, erEven;
};

struct Solution {
    int signals = 0;  // 1 or 2
    // Maxwell capacitance matrices in F/m, signals x signals, row-major.
    std::array<double, 4> capacitance{}, vacuumCapacitance{};
    // One line; for a pair, line 0 on its own (line 1 taken away), its uncoupled impedance, or
    // NaN when without line 1 nothing is grounded.
    LineValues line{};
    PairValues pair{};  // pairs only
    Field field;
    int unknowns = 0;  // mesh nodes solved for
};

struct Outcome {
    std::optional<Solution> solution;
    std::string error;  // set when there is no solution
};

Outcome Solve(const CrossSection& section, const Options& options = {});

}  // namespace fieldsolver

#pragma once

// One solve of a checked cross-section's capacitance matrices: two panellings a factor 2 apart,
// extrapolated. Shared by the line constants (solver.hpp) and the loss basis (loss_basis.hpp);
// the boundary solutions are kept for what else is read from the charges.

#include <string>
#include <vector>

#include "fieldsolver/boundary_elements.hpp"
#include "fieldsolver/green.hpp"
#include "fieldsolver/solver.hpp"

namespace fieldsolver {

struct Setting {
    Span span;
    Region region;
};

Setting SettingOf(const CrossSection& s, const Options& options);

struct Capacitances {
    std::vector<double> with, without;  // extrapolated, N x N row-major, F/m
    BoundarySolution coarse, fine;      // the two panellings' charges
    int unknowns = 0;
    std::string error;
};

// `lines`: the section's driven lines. Refuses (error set) a section that needs more panels than
// the cap.
Capacitances SolveSection(const CrossSection& section, const Options& options, int lines);

}  // namespace fieldsolver

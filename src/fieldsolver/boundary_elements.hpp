#pragma once

// The capacitance matrices of a cross-section by boundary elements: constant charge density on
// each panel of the conductors' surfaces and of the dielectric interfaces (the total charge, free
// and bound, radiating in vacuum through the region's Green's function), one equation per panel
// at its middle: the conductor's potential there, or the continuity of the normal
// displacement across an interface. One dense factorisation serves every driven line; the
// conductors' block alone gives the matrix without dielectrics.

#include <string>
#include <vector>

#include "fieldsolver/green.hpp"
#include "fieldsolver/panels.hpp"

namespace fieldsolver {

inline constexpr double kEpsilon0 = 8.8541878128e-12;  // F/m

struct BoundarySolution {
    int lineCount = 0;
    std::vector<double> capacitance, vacuumCapacitance;  // F/m, lineCount x lineCount, row-major
    std::vector<Panel> panels;
    std::vector<std::vector<double>> charge;  // per driven line at 1 V: each panel's charge density
    // The same without dielectrics, on the conductors' panels only (they come first).
    std::vector<std::vector<double>> vacuumCharge;
    std::string error;  // set when the equations could not be solved
};

BoundarySolution SolveBoundary(std::vector<Panel> panels, const Region& region, int lineCount);

// The potential at `p` of the panels' charges.
double PotentialAt(const std::vector<Panel>& panels, const Region& region, const std::vector<double>& charge, Point p);

}  // namespace fieldsolver

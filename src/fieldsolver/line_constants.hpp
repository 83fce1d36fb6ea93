#pragma once

// Line constants from the capacitance matrices with (C) and without (C0) the dielectrics:
// Zo = 1 / (c sqrt(C C0)), Er eff = C / C0.

#include <array>

#include "fieldsolver/solver.hpp"

namespace fieldsolver {

inline constexpr double kSpeedOfLight = 299792458.0;  // m/s

LineValues SingleLine(double capacitance, double vacuumCapacitance);

// A pair from its 2x2 Maxwell matrices. The differential mode drives the lines +V/-V with the
// ground floating: its capacitance is the mutual one plus the two line-to-ground capacitances in
// series (for a symmetric pair, half the odd-mode capacitance); the common mode drives both
// lines together against ground. Zodd = Zdiff / 2, Zeven = 2 Zcommon.
PairValues CoupledPair(const std::array<double, 4>& capacitance, const std::array<double, 4>& vacuumCapacitance);

}  // namespace fieldsolver

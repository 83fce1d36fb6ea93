#pragma once

// Shared steps of the structure analysers (internal to the designer).

#include <cmath>
#include <span>
#include <string_view>

#include "calc/units.hpp"
#include "design/structures.hpp"

namespace design::detail {

// Where a synthesis looks for a length: 0.01 mil to 10 inches.
inline constexpr SearchRange kLengthSearchMils = {0.01, 10000};
inline constexpr SearchRange kLengthSearchMm = {0.01 * calc::kMmPerMil, 10000 * calc::kMmPerMil};
inline constexpr SearchRange kThicknessSearchMils = {0.01, 100};
inline constexpr SearchRange kThicknessSearchMm = {0.01 * calc::kMmPerMil, 100 * calc::kMmPerMil};
inline constexpr SearchRange kErSearch = {1, 100};

// Refuses the inputs: the analysis carries the message and no results. False, for the checks
// that return whether they accept.
inline bool Reject(Analysis& out, std::string_view message) {
    out.invalid = message;
    return false;
}

inline void Flag(Analysis& out, std::size_t restriction, bool broken) {
    if (broken) out.restrictions |= RestrictionMask{1} << restriction;
}

// A result the page shows only while it is a finite number.
inline double Shown(double value) { return std::isfinite(value) ? value : kNoValue; }
// A delay, capacitance or inductance: the page shows "Error" unless it is positive.
inline double ShownPositive(double value) { return std::isfinite(value) && value > 0 ? value : kNoValue; }

// An impedance: "Error" on the pages unless it is a positive number. The first one without an
// answer says why in `out.noAnswer`.
double ShownImpedance(Analysis& out, std::string_view name, double value);

// One analysis into `out` (reused across the points of a sweep or a synthesis).
void Evaluate(const StructureInfo& structure, calc::UnitSystem units, const Values& values, Analysis& out);

// The catalogues of the three families, in page list order.
std::span<const StructureInfo> SingleEndedStructures();
std::span<const StructureInfo> DifferentialStructures();
std::span<const StructureInfo> CurrentStructures();
// Structures on no page, solved by the field solver alone (after the pages' ones, so that a
// page's structure keeps its place in the list).
std::span<const StructureInfo> FieldOnlyStructures();

}  // namespace design::detail

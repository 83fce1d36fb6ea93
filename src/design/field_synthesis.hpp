#pragma once

// Synthesis by the field solver: the value of one length (width, spacing, height, gap) that gives
// the field solution's Zo, Zdiff or Zcommon its target within a tolerance in ohms. It starts from
// the closed form's answer where the structure has a formula for the result, and closes in with
// secant (then inverse quadratic) steps on the logarithm of the length, kept inside a bracket
// once one is found; every
// step is one field solve of the whole cross-section (etch, pours and mask included).
//
//     design::Inputs inputs(*design::FindStructure("microstrip"), calc::UnitSystem::Imperial);
//     const design::FieldSynthesis s = design::SynthesizeWithField(inputs, {}, {"zo", 50, "width"});
//     if (s.status == design::SynthesisStatus::Solved) use(s.unknown, s.achieved);

#include <string>
#include <string_view>
#include <vector>

#include "design/field_geometry.hpp"
#include "design/structures.hpp"
#include "design/synthesis.hpp"
#include "fieldsolver/solver.hpp"

namespace design {

inline constexpr double kDefaultFieldTolerance = 0.1;  // ohms
// At most this many field solves per synthesis, however the field behaves.
inline constexpr int kMaxFieldSolves = 40;

struct FieldTarget {
    std::string_view result;  // "zo", "zdiff" or "zcommon"; empty: "zo" for a line, "zdiff" for a pair
    double value = kNoValue;  // ohms
    std::string_view unknown = "width";
    double tolerance = kDefaultFieldTolerance;  // ohms, greater than 0
};

// The results a field synthesis can aim at for a structure, in the order a user is offered them.
std::vector<std::string_view> FieldTargets(const StructureInfo& structure);
// The inputs it can solve for: the structure's solvable lengths.
std::vector<std::string_view> FieldUnknowns(const StructureInfo& structure);

// The field solution's value of a target result (ohms), NaN where the solution has none.
double FieldResult(const fieldsolver::Solution& solution, std::string_view result);

struct FieldSynthesis {
    SynthesisStatus status = SynthesisStatus::InvalidRequest;
    // Why the request is invalid or the target out of reach; empty when solved.
    std::string message;
    std::string_view result;           // the target result solved for
    double unknown = kNoValue;         // the solution, or the closest value found (page units)
    double achieved = kNoValue;        // the field value there (ohms)
    double start = kNoValue;           // where the search began
    bool startFromClosedForm = false;  // the start is the closed form's answer (or its closest)
    Values values{};                   // all inputs, the unknown set to `unknown`
    int solves = 0;                    // field solves made
};

FieldSynthesis SynthesizeWithField(const Inputs& inputs, const SectionOptions& section, const FieldTarget& target,
                                   const fieldsolver::Options& options = {});

}  // namespace design

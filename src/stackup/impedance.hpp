#pragma once

// Every rule on every routing layer through the 2-D field solver: the cross-section a rule makes
// on a layer of the stack, its impedance, and the width (or spacing) that hits the target.
//
// Everything here is a pure function of its arguments (no shared state): a window may call
// Evaluate or SolveWidth for one (rule, layer) on a worker thread with a copy of the stackup and
// drop the answer if the stackup has changed meanwhile.

#include <optional>
#include <string>
#include <vector>

#include "fieldsolver/cross_section.hpp"
#include "fieldsolver/solver.hpp"
#include "stackup/stackup.hpp"

namespace stackup {

// The cross-section of rule `rule`'s layer entry `entry` (indices into Stackup::rules and
// Rule::layers): the dielectrics between its reference planes with their Er, the copper layers
// in between filled by their prepreg, the trace's own layer filled by the prepreg that flows
// into it, the solder mask over an outer layer, trapezoid etch. The trace's foot lies on the
// laminate it was etched from; the section is turned so that foot faces down.
struct SectionBuild {
    std::optional<fieldsolver::CrossSection> section;
    std::string error;  // why there is none, with its place (as CheckStackup)
    // Where the section's parts come from, as indices into Stackup::layers: each of its layers
    // (same order; a copper layer's slab names the dielectric that fills it, -1 air), the mask,
    // the planes below and above it in the section's frame.
    std::vector<int> layerSources{};
    std::optional<int> maskSource{}, planeBelowSource{}, planeAboveSource{};
};
SectionBuild BuildSection(const Stackup& stackup, int rule, int entry);

struct LayerResult {
    bool solved = false;
    std::string error;              // why not solved
    double value = 0;               // what the rule aims at: Zo, or Zdiff for a pair (ohms)
    double zo = 0;                  // single-ended kinds
    double zdiff = 0, zcommon = 0;  // differential kinds
    double erEffective = 0;         // of the line, or of the differential (odd) mode
    double delayPerInch = 0;        // s per inch of the same mode
    bool withinTolerance = false;
    // With Stackup::lossFrequency set: the loss of the same mode (dB per inch) at that frequency,
    // conductor (roughness included) and dielectric; lossError says why there is none.
    std::optional<double> lossDbPerInch{};
    std::string lossError{};
};

LayerResult Evaluate(const Stackup& stackup, int rule, int entry, const fieldsolver::Options& options = {});

// Every rule on every layer: results[rule][entry].
std::vector<std::vector<LayerResult>> EvaluateAll(const Stackup& stackup, const fieldsolver::Options& options = {});

// |value - target| within the rule's tolerance.
bool WithinTolerance(const Rule& rule, double value);

// ---- solving widths ----

enum class SolveFor { Width, Spacing };  // spacing: differential kinds, the width kept

// The manufacturing grid results are rounded to, in metres (0.1 mil; 0.005 mm in metric).
inline constexpr double kDefaultGridImperial = 2.54e-6;
inline constexpr double kDefaultGridMetric = 5e-6;

struct WidthSolution {
    bool solved = false;
    std::string error;      // the target out of reach, a refused section, ...
    double length = 0;      // the width or spacing found, rounded to the grid (m)
    RuleLayer ruleLayer{};  // the rule layer with that length set
    LayerResult result{};   // the field solver's answer at the rounded length
    int solves = 0;         // field solves made
};

// The width (or spacing) of rule `rule`, entry `entry` that brings its value to the target,
// through the field solver, rounded to `grid` (> 0): of the two grid values around the exact
// answer, the one whose result lies nearer the target.
WidthSolution SolveWidth(const Stackup& stackup, int rule, int entry, SolveFor what, double grid,
                         const fieldsolver::Options& options = {});

// Solves every rule layer's width (the kind's unknown: Width) and writes the rounded lengths
// into a copy of the stackup; solutions[rule][entry] says how each went.
struct SolvedStackup {
    Stackup stackup;
    std::vector<std::vector<WidthSolution>> solutions;
};
SolvedStackup SolveAllWidths(const Stackup& stackup, SolveFor what, double grid,
                             const fieldsolver::Options& options = {});

}  // namespace stackup

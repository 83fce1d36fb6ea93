#pragma once

// The designer's catalogue: every structure of the impedance, differential pair and conductor
// current pages described as data (ids, inputs, results, restrictions), and their analysis, all
// inputs to all results through the formulas the pages use. Pure: no toolkit, no form.
//
// Lengths are in the pages' units: mils (Imperial) or mm (Metric); copper thicknesses are
// lengths too (a manual copper weight in mils or mm, or a copper list entry's thickness).
//
//     design::Inputs inputs(*design::FindStructure("microstrip"), calc::UnitSystem::Imperial);
//     inputs.set("height", 8);
//     const design::Analysis analysis = design::Analyze(inputs);           // design/structures.hpp
//     const design::Synthesis width = design::Synthesize(inputs, {"zo", 50, "width"});  // design/synthesis.hpp
//     const design::Sweep sweep = design::RunSweep(inputs, {"width", 2, 20, 100});      // design/sweep.hpp

#include "calc/units.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace design {

enum class Family { SingleEnded, Differential, Current };

// What a number measures; its unit text depends on the unit system.
enum class Quantity {
    Length,       // mils / mm
    FineLength,   // mils / um (skin depth)
    Area,         // sq mils / sq mm
    Number,       // no unit (Er, ratios, counts)
    Choice,       // an index into the input's choices
    Frequency,    // MHz
    Temperature,  // degrees C
    Current,      // A
    Impedance,    // ohms
    Resistance,   // ohms
    Power,        // W
    PowerLevel,   // dBm
    Voltage,      // V
    Delay,        // ps/in / ps/cm
    Capacitance,  // pF/in / pF/cm
    Inductance,   // nH/in / nH/cm
    Percent,      // %
};

std::string_view UnitText(Quantity quantity, calc::UnitSystem units);

// The least and largest value a synthesis searches, in the page's units.
struct SearchRange {
    double low;
    double high;
};

struct InputInfo {
    std::string_view id;  // "width", "height", ...
    std::string_view label;
    Quantity quantity;
    double imperialDefault;
    double metricDefault;
    // May be the unknown of a synthesis; the range it is searched over in each unit system.
    bool solvable = false;
    SearchRange imperialSearch = {0, 0};
    SearchRange metricSearch = {0, 0};
    std::span<const std::string_view> choices = {};  // Choice inputs only

    double defaultValue(calc::UnitSystem units) const {
        return units == calc::UnitSystem::Metric ? metricDefault : imperialDefault;
    }
    SearchRange search(calc::UnitSystem units) const {
        return units == calc::UnitSystem::Metric ? metricSearch : imperialSearch;
    }
};

struct ResultInfo {
    std::string_view id;  // "zo", "zdiff", "current", ...
    std::string_view label;
    Quantity quantity;
    std::span<const std::string_view> choices = {};  // Choice results only
};

// A formula restriction the page flags (in red) without refusing the inputs.
struct RestrictionInfo {
    std::string_view id;
    std::string_view imperialText;
    std::string_view metricText;

    std::string_view text(calc::UnitSystem units) const {
        return units == calc::UnitSystem::Metric ? metricText : imperialText;
    }
};

inline constexpr std::size_t kMaxInputs = 18;
inline constexpr std::size_t kMaxResults = 10;

using Values = std::array<double, kMaxInputs>;
using ResultValues = std::array<double, kMaxResults>;
// Bit i set: restriction i of the structure is broken.
using RestrictionMask = std::uint32_t;

// The outcome of one analysis. A result the page would show as "Error" (not a finite number, or
// an impedance, delay, capacitance or inductance that is not positive) is NaN; inputs the page
// refuses give `invalid`, a message naming the input, and no results (all NaN).
struct Analysis {
    ResultValues results;
    RestrictionMask restrictions = 0;
    std::string invalid;   // empty when the inputs are accepted
    std::string noAnswer;  // accepted inputs for which the formula gives no impedance: why; or empty

    bool valid() const { return invalid.empty(); }
    // Accepted, and every impedance is a positive number.
    bool answered() const { return invalid.empty() && noAnswer.empty(); }
    bool broken(std::size_t restriction) const { return (restrictions >> restriction) & 1U; }
};

struct StructureInfo;
using Analyser = void (*)(const StructureInfo& structure, calc::UnitSystem units, const Values& values, Analysis& out);

struct StructureInfo {
    std::string_view id;  // "microstrip", "edge-coupled-stripline", "conductor", ...
    std::string_view label;
    Family family;
    std::string_view picture;  // the page's cross-section picture
    std::span<const InputInfo> inputs;
    std::span<const ResultInfo> results;
    std::span<const RestrictionInfo> restrictions;
    std::string_view defaultTarget;  // "zo", "zdiff" or "current"
    Analyser analyse;

    std::optional<std::size_t> input(std::string_view inputId) const;
    std::optional<std::size_t> result(std::string_view resultId) const;
};

// All structures: six single-ended, six differential, the conductor current calculator, then the
// designer's own grounded coplanar pair (on no page; field-solved).
std::span<const StructureInfo> Structures();
const StructureInfo* FindStructure(std::string_view id);

// A structure's inputs in one unit system, starting from the page's defaults.
class Inputs {
public:
    Inputs(const StructureInfo& structure, calc::UnitSystem units);

    const StructureInfo& structure() const { return *structure_; }
    calc::UnitSystem units() const { return units_; }
    const Values& values() const { return values_; }
    Values& values() { return values_; }

    // False when the structure has no such input.
    bool set(std::string_view inputId, double value);
    std::optional<double> get(std::string_view inputId) const;

private:
    const StructureInfo* structure_;
    calc::UnitSystem units_;
    Values values_{};
};

Analysis Analyze(const Inputs& inputs);

inline constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

}  // namespace design

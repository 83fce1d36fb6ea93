/*
 * Implements the catalogue: unit texts, lookup of a structure's inputs and results by id, the
 * combined list of all structures, the Inputs holder and the shared evaluation step. Evaluate
 * checks every input value, calls the structure's own analyser only when they pass, and wipes all
 * results when any input is refused. Analyze and the sweep both go through Evaluate, and the sweep
 * reuses one Analysis across its points.
 */
#include "design/structures.hpp"

#include <cmath>
#include <cstdio>
#include <vector>

#include "design/analysers.hpp"

namespace design {

// Frequency, temperature, current, power, voltage and the impedances keep one unit text in both
// systems; Number and Choice have no unit text.
std::string_view UnitText(Quantity quantity, calc::UnitSystem units) {
    const bool metric = units == calc::UnitSystem::Metric;
    switch (quantity) {
        case Quantity::Length: return metric ? "mm" : "mils";
        case Quantity::FineLength: return metric ? "um" : "mils";
        case Quantity::Area: return metric ? "sq mm" : "sq mils";
        case Quantity::Number:
        case Quantity::Choice: return "";
        case Quantity::Frequency: return "MHz";
        case Quantity::Temperature: return "degC";
        case Quantity::Current: return "A";
        case Quantity::Impedance:
        case Quantity::Resistance: return "ohms";
        case Quantity::Power: return "W";
        case Quantity::PowerLevel: return "dBm";
        case Quantity::Voltage: return "V";
        case Quantity::Delay: return metric ? "ps/cm" : "ps/in";
        case Quantity::Capacitance: return metric ? "pF/cm" : "pF/in";
        case Quantity::Inductance: return metric ? "nH/cm" : "nH/in";
        case Quantity::Percent: return "%";
    }
    // Reached only for a value outside the enumerators.
    return "";
}

// Linear search that returns the index of the first input with a matching id, or nullopt when none
// matches; result() below does the same over results.
std::optional<std::size_t> StructureInfo::input(std::string_view inputId) const {
    for (std::size_t i = 0; i < inputs.size(); ++i)
        if (inputs[i].id == inputId) return i;
    return std::nullopt;
}

std::optional<std::size_t> StructureInfo::result(std::string_view resultId) const {
    for (std::size_t i = 0; i < results.size(); ++i)
        if (results[i].id == resultId) return i;
    return std::nullopt;
}

std::span<const StructureInfo> Structures() {
    // Built once, on the first call; the vector is never changed afterwards, so pointers from
    // FindStructure stay valid. Order is single-ended, differential, current, then field-only.
    static const std::vector<StructureInfo> all = [] {
        std::vector<StructureInfo> list;
        for (auto family : {detail::SingleEndedStructures(), detail::DifferentialStructures(),
                            detail::CurrentStructures(), detail::FieldOnlyStructures()})
            list.insert(list.end(), family.begin(), family.end());
        return list;
    }();
    return all;
}

const StructureInfo* FindStructure(std::string_view id) {
    for (const StructureInfo& structure : Structures())
        if (structure.id == id) return &structure;
    return nullptr;
}

Inputs::Inputs(const StructureInfo& structure, calc::UnitSystem units) : structure_(&structure), units_(units) {
    values_.fill(0);  // slots past the structure's inputs stay 0
    // Each slot takes the page default for the chosen unit system, so an Inputs starts out ready
    // to analyse.
    for (std::size_t i = 0; i < structure.inputs.size(); ++i) values_[i] = structure.inputs[i].defaultValue(units);
}

// The value is stored unchecked; it is refused, if at all, only when evaluated by CheckValues.
bool Inputs::set(std::string_view inputId, double value) {
    const std::optional<std::size_t> index = structure_->input(inputId);
    if (!index) return false;
    values_[*index] = value;
    return true;
}

std::optional<double> Inputs::get(std::string_view inputId) const {
    const std::optional<std::size_t> index = structure_->input(inputId);
    if (!index) return std::nullopt;
    return values_[*index];
}

namespace {

// Every input must be a number, and a choice one of its items.
bool CheckValues(const StructureInfo& structure, const Values& values, std::string& invalid) {
    for (std::size_t i = 0; i < structure.inputs.size(); ++i) {
        const InputInfo& input = structure.inputs[i];
        const double value = values[i];
        // NaN and infinities are refused first, for every kind of input, choices included.
        if (!std::isfinite(value)) {
            invalid = std::string(input.id) + " is not a number";
            return false;
        }
        if (input.quantity != Quantity::Choice) continue;
        // A choice must be a whole index within its list; with two items, 0 and 1 pass while 1.5
        // and 2 fail, and the message then reads "id must be one of 0 (first), 1 (second)".
        if (value >= 0 && value < static_cast<double>(input.choices.size()) && value == std::floor(value)) continue;
        invalid = std::string(input.id) + " must be one of";
        for (std::size_t item = 0; item < input.choices.size(); ++item)
            invalid += (item ? ", " : " ") + std::to_string(item) + " (" + std::string(input.choices[item]) + ")";
        return false;
    }
    return true;
}

}  // namespace

namespace detail {

double ShownImpedance(Analysis& out, std::string_view name, double value) {
    if (std::isfinite(value) && value > 0) return value;
    // Only the first impedance without an answer is described; later ones still become NaN but
    // leave the message alone.
    if (out.noAnswer.empty()) {
        out.noAnswer = std::string(name) + " has no answer here: ";
        if (std::isfinite(value)) {
            char number[32];
            // %.4g keeps four significant figures, so -3.14159 prints as -3.142.
            std::snprintf(number, sizeof number, "%.4g", value);
            out.noAnswer += "the formula gives " + std::string(number) + " ohms";
        } else {
            out.noAnswer += "the formula gives no number";
        }
    }
    return kNoValue;
}

void Evaluate(const StructureInfo& structure, calc::UnitSystem units, const Values& values, Analysis& out) {
    // Everything is reset because callers such as the sweep reuse one Analysis for many
    // evaluations.
    out.results.fill(kNoValue);
    out.restrictions = 0;
    out.invalid.clear();
    out.noAnswer.clear();
    if (CheckValues(structure, values, out.invalid)) structure.analyse(structure, units, values, out);
    // A refused input leaves no partial results behind.
    if (!out.valid()) {
        out.results.fill(kNoValue);
        out.restrictions = 0;
        out.noAnswer.clear();
    }
}

}  // namespace detail

// A one-shot wrapper over Evaluate with a fresh Analysis.
Analysis Analyze(const Inputs& inputs) {
    Analysis out;
    detail::Evaluate(inputs.structure(), inputs.units(), inputs.values(), out);
    return out;
}

}  // namespace design

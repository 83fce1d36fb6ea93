#pragma once

// Sweeps: one numeric input across a range against any set of results, with each point's
// broken restrictions (or refused inputs, or why the formula has no answer there).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "design/structures.hpp"

namespace design {

enum class Spacing { Linear, Logarithmic };

inline constexpr int kMaxSweepPoints = 10000;

struct SweepRequest {
    std::string_view input;
    double from = kNoValue;
    double to = kNoValue;
    int points = 0;  // 1 to kMaxSweepPoints
    Spacing spacing = Spacing::Linear;
    std::vector<std::string_view> results;  // result ids; empty: all of the structure's results
};

struct Sweep {
    std::string error;                 // a refused request; empty when the sweep ran
    std::size_t input = 0;             // the swept input's index
    std::vector<std::size_t> results;  // the chosen results' indices
    std::vector<double> x;             // the swept values, `from` and `to` exactly at the ends
    std::vector<double> values;        // point by point, one value per chosen result
    std::vector<RestrictionMask> restrictions;
    std::vector<std::string> invalid;  // per point: why the inputs are refused or an impedance has no answer, or empty

    bool ok() const { return error.empty(); }
    double value(std::size_t point, std::size_t column) const { return values[point * results.size() + column]; }
};

Sweep RunSweep(const Inputs& inputs, const SweepRequest& request);

}  // namespace design

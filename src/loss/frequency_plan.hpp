#pragma once

// The frequencies of a loss analysis: a list, or a sweep from/to in a number of points, linear or
// logarithmic.

#include <optional>
#include <string>
#include <vector>

namespace loss {

struct FrequencySweep {
    double from = 1e7, to = 2e10;  // Hz
    int points = 200;
    bool logarithmic = false;
};

inline constexpr int kMaxFrequencies = 100000;

// The frequencies in Hz, ascending: the sweep's points (ends exact). Error (empty result and
// `error` set) for a frequency that is not finite and above 0, to below from, fewer than 1 point
// (2 for from != to) or more than kMaxFrequencies.
std::vector<double> SweepFrequencies(const FrequencySweep& sweep, std::string* error);

// A list checked: finite, above 0, at most kMaxFrequencies. Kept in the given order.
std::vector<double> CheckedFrequencies(std::vector<double> list, std::string* error);

}  // namespace loss

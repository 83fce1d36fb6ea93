#include "loss/frequency_plan.hpp"

#include <cmath>

namespace loss {

namespace {

bool Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

bool Valid(double f) { return std::isfinite(f) && f > 0; }

}  // namespace

std::vector<double> SweepFrequencies(const FrequencySweep& sweep, std::string* error) {
    if (!Valid(sweep.from) || !Valid(sweep.to)) {
        Fail(error, "the sweep's frequencies must be finite and above 0 Hz");
        return {};
    }
    if (sweep.to < sweep.from) {
        Fail(error, "the sweep must run upwards: 'to' is below 'from'");
        return {};
    }
    const int least = sweep.to > sweep.from ? 2 : 1;
    if (sweep.points < least || sweep.points > kMaxFrequencies) {
        Fail(error, "the sweep takes " + std::to_string(least) + " to " + std::to_string(kMaxFrequencies) + " points");
        return {};
    }
    std::vector<double> out(static_cast<std::size_t>(sweep.points));
    const int last = sweep.points - 1;
    for (int k = 0; k <= last; ++k) {
        const double t = last == 0 ? 0 : static_cast<double>(k) / last;
        out[static_cast<std::size_t>(k)] = sweep.logarithmic ? sweep.from * std::pow(sweep.to / sweep.from, t)
                                                             : sweep.from + (sweep.to - sweep.from) * t;
    }
    out.back() = sweep.to;  // the ends exact
    return out;
}

std::vector<double> CheckedFrequencies(std::vector<double> list, std::string* error) {
    if (list.empty() || list.size() > static_cast<std::size_t>(kMaxFrequencies)) {
        Fail(error, "give 1 to " + std::to_string(kMaxFrequencies) + " frequencies");
        return {};
    }
    for (double f : list)
        if (!Valid(f)) {
            Fail(error, "every frequency must be finite and above 0 Hz (the loss has no value at 0 Hz)");
            return {};
        }
    return list;
}

}  // namespace loss

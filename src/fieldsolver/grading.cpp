#include "fieldsolver/grading.hpp"

#include <algorithm>
#include <cmath>

namespace fieldsolver {

namespace {

// Fills the interval (a, b) with lines whose cells grow from the `first` sizes at both ends,
// stepping from the side with the smaller cell, until what is left takes one or two cells of
// the larger size.
void FillInterval(double a, double b, double firstA, double firstB, double largest, double growth,
                  std::vector<double>& out) {
    double lo = a, hi = b;
    double stepLo = std::min(firstA, largest), stepHi = std::min(firstB, largest);
    std::vector<double> fromHi;
    while (true) {
        const double gap = hi - lo;
        const double larger = std::max(stepLo, stepHi), smaller = std::min(stepLo, stepHi);
        if (larger - smaller <= 1e-9 * larger) {
            // Equal cells step from both sides at once, so that a mirrored interval is meshed as
            // the mirror image (a symmetric pair stays symmetric).
            if (gap <= 3.5 * larger) break;
            lo += stepLo;
            out.push_back(lo);
            hi -= stepHi;
            fromHi.push_back(hi);
            stepLo = std::min(stepLo * growth, largest);
            stepHi = std::min(stepHi * growth, largest);
        } else if (gap <= 1.5 * larger + smaller) {
            break;
        } else if (stepLo < stepHi) {
            lo += stepLo;
            out.push_back(lo);
            stepLo = std::min(stepLo * growth, largest);
        } else {
            hi -= stepHi;
            fromHi.push_back(hi);
            stepHi = std::min(stepHi * growth, largest);
        }
    }
    const double gap = hi - lo;
    const int cells = std::max(1, static_cast<int>(std::lround(gap / std::max(stepLo, stepHi))));
    for (int k = 1; k < cells; ++k) out.push_back(lo + gap * k / cells);
    out.insert(out.end(), fromHi.rbegin(), fromHi.rend());
}

}  // namespace

std::vector<Key> DistinctSorted(std::vector<Key> keys, double tolerance) {
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.at < b.at; });
    std::vector<Key> kept;
    for (const Key& k : keys) {
        if (!kept.empty() && k.at - kept.back().at <= tolerance) kept.back().conductorEdge |= k.conductorEdge;
        else kept.push_back(k);
    }
    return kept;
}

std::vector<double> GradedLines(const std::vector<Key>& keys, double detail, const GradingRule& rule) {
    const std::size_t n = keys.size();
    std::vector<double> first(n);
    // The domain ends (open boundaries or planes) hold no corner: their cells may start large.
    first.front() = first.back() = INFINITY;
    for (std::size_t k = 1; k + 1 < n; ++k) {
        const double nearest = std::min(keys[k].at - keys[k - 1].at, keys[k + 1].at - keys[k].at);
        first[k] = nearest * rule.edgeCellFraction;
        if (keys[k].conductorEdge) first[k] = std::min(first[k], detail * rule.cornerCellFraction);
    }
    std::vector<double> lines;
    for (std::size_t k = 0; k + 1 < n; ++k) {
        lines.push_back(keys[k].at);
        const double length = keys[k + 1].at - keys[k].at;
        FillInterval(keys[k].at, keys[k + 1].at, first[k], first[k + 1], length / rule.cellsPerInterval, rule.growth,
                     lines);
    }
    lines.push_back(keys[n - 1].at);
    return lines;
}

}  // namespace fieldsolver

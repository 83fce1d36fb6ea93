#pragma once

// One axis of the mesh: lines at every key coordinate (conductor, layer and coating edges, the
// domain ends), with cells that start small at each key and grow geometrically away from it, so
// the field's singularities at conductor edges are resolved at little cost.

#include <vector>

namespace fieldsolver {

struct GradingRule {
    double firstCellFraction;  // first cell at a key, as a fraction of the key's nearest neighbour distance
    double growth;             // ratio of neighbouring cells away from a key (> 1)
    int cellsPerInterval;      // least cells between two neighbouring keys
};

// `keys`: sorted, distinct coordinates; the first and last are the domain ends.
// `detail`: the smallest conductor size; no first cell is larger than its fraction of it, since
// the field is singular at the conductors' corners in both directions.
std::vector<double> GradedLines(const std::vector<double>& keys, double detail, const GradingRule& rule);

// Sorts and drops coordinates closer than `tolerance` to the one before (keeping the first).
std::vector<double> DistinctSorted(std::vector<double> values, double tolerance);

}  // namespace fieldsolver

#pragma once

// One axis of the mesh: lines at every key coordinate (conductor, layer and coating edges, the
// domain ends), with cells that start small at each key and grow geometrically away from it, so
// the field's singularities at conductor edges are resolved at little cost.

#include <vector>

namespace fieldsolver {

struct GradingRule {
    double cornerCellFraction;  // first cell at a conductor edge, as a fraction of the smallest conductor size
    double edgeCellFraction;    // first cell at another key, as a fraction of its nearest neighbour distance
    double growth;              // ratio of neighbouring cells away from a key (> 1)
    int cellsPerInterval;       // least cells between two neighbouring keys
};

struct Key {
    double at;
    bool conductorEdge;  // the field is singular at a conductor's corners: start with the finest cells
};

// Sorts and merges keys closer than `tolerance` to the one before (a merged key is a conductor
// edge if either was).
std::vector<Key> DistinctSorted(std::vector<Key> keys, double tolerance);

// `keys`: from DistinctSorted; the first and last are the domain ends. `detail`: the smallest
// width or (non-zero) thickness of a conductor.
std::vector<double> GradedLines(const std::vector<Key>& keys, double detail, const GradingRule& rule);

}  // namespace fieldsolver

#pragma once

// The graded rectilinear mesh of a cross-section: lines at every edge of a conductor, layer and
// coating, cells growing geometrically away from them out to boundaries far enough not to bias
// the answer; each node labelled free or held by a conductor, each cell given its permittivity.

#include <cstddef>
#include <vector>

#include "fieldsolver/cross_section.hpp"
#include "fieldsolver/grading.hpp"

namespace fieldsolver {

inline constexpr int kFreeNode = -2;
inline constexpr int kGroundNode = -1;  // held at 0 V: ground conductors, planes, the far boundary

struct Mesh {
    std::vector<double> x, y;  // line coordinates, ascending
    std::vector<int> node;     // per node i + j * columns(): kFreeNode, kGroundNode or the line it belongs to
    std::vector<double> er;    // per cell i + j * (columns() - 1): relative permittivity

    std::size_t columns() const { return x.size(); }
    std::size_t rows() const { return y.size(); }
    std::size_t nodeIndex(std::size_t i, std::size_t j) const { return i + j * x.size(); }
    std::size_t cellIndex(std::size_t i, std::size_t j) const { return i + j * (x.size() - 1); }
};

struct MeshRule {
    GradingRule grading;
    double openMargin;     // distance to an open boundary, in sizes of the structure
    double shieldedMargin; // side distance between two planes, in plane spacings
};

// `openMargin` 0: the default distance to open boundaries.
MeshRule RuleFor(int refinement, double openMargin = 0);

// Only the lines: cheap, to check the size of the mesh before building it.
void MeshLines(const CrossSection& section, const MeshRule& rule, std::vector<double>& x, std::vector<double>& y);

Mesh BuildMesh(const CrossSection& section, const MeshRule& rule);

}  // namespace fieldsolver

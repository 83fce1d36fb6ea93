#pragma once

// The potential over the region around the conductors, resampled from the graded mesh onto a
// uniform grid for a picture.

#include <vector>

#include "fieldsolver/cross_section.hpp"
#include "fieldsolver/mesh.hpp"
#include "fieldsolver/solver.hpp"

namespace fieldsolver {

// The part of the cross-section worth showing: the conductors, planes and layers near them.
Box PictureExtent(const CrossSection& section);

// Bilinear interpolation of the node potentials over `extent`, about `longSide` samples along
// the longer side.
Field SampleField(const Mesh& mesh, const std::vector<double>& potential, const Box& extent, int longSide);

}  // namespace fieldsolver

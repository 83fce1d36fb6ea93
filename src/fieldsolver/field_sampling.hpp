#pragma once

// The potential over the region around the conductors, for a picture: the panels' charges
// summed at the centres of a uniform grid (beside the conductors; interpolated further away).

#include <vector>

#include "fieldsolver/cross_section.hpp"
#include "fieldsolver/green.hpp"
#include "fieldsolver/panels.hpp"
#include "fieldsolver/solver.hpp"

namespace fieldsolver {

// The part of the cross-section worth showing: the conductors, planes and layers near them.
Box PictureExtent(const CrossSection& section);

// The potential of `charge` (one density per panel) over `extent`, about `longSide` samples along
// the longer side, within [low, high] (the conductors' potentials); 0 V beyond the planes.
Field SampleField(const CrossSection& section, const std::vector<Panel>& panels, const Region& region,
                  const std::vector<double>& charge, const Box& extent, int longSide, double low, double high);

}  // namespace fieldsolver

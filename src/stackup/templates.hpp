#pragma once

// Starting stacks of typical FR-4 values (not a fabricator's): 2, 4, 6, 8 and 10 copper layers,
// about 1.6 mm thick, mask on both sides, planes where a designer usually puts them. Marked
// `typical`; no rules.

#include <vector>

#include "stackup/stackup.hpp"

namespace stackup {

std::vector<int> TemplateLayerCounts();  // 2, 4, 6, 8, 10

// The template of `copperLayers` layers (one TemplateLayerCounts gives).
Stackup Template(int copperLayers);

}  // namespace stackup

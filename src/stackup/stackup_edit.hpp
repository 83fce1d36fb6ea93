#pragma once

// Editing the layer list while keeping the rules' layer indices (routing layers and reference
// overrides) pointing at the same layers.

#include "stackup/stackup.hpp"

namespace stackup {

// Inserts `layer` before index `at` (0 .. size).
void InsertLayer(Stackup& stackup, int at, const Layer& layer);
// Removes the layer at `at`; rule entries routed on it are dropped, overrides naming it cleared.
void RemoveLayer(Stackup& stackup, int at);
// Moves the layer at `from` so that it ends at index `to`.
void MoveLayer(Stackup& stackup, int from, int to);
// Inserts a copy of the layer at `at` just below it.
void DuplicateLayer(Stackup& stackup, int at);

}  // namespace stackup

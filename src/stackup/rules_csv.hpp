#pragma once

// The rules table as CSV: one row per rule and routing layer with the geometry, target,
// tolerance and the field solver's results. Lengths in `unit` ("mm", "mils", ...).

#include <string>
#include <string_view>
#include <vector>

#include "stackup/impedance.hpp"
#include "stackup/stackup.hpp"

namespace stackup {

std::string RulesCsv(const Stackup& stackup, const std::vector<std::vector<LayerResult>>& results,
                     std::string_view unit);

}  // namespace stackup

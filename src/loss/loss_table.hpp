#pragma once

// The loss of a sweep as a CSV table: one row per frequency, a header row naming each column with
// its unit. Per line (and for a pair its differential and common modes): R, L, G, C, Zo (real,
// imaginary), Er effective, delay, the attenuation parts and the insertion loss.

#include <string>
#include <vector>

#include "loss/loss_model.hpp"

namespace loss {

std::string WriteLossCsv(const std::vector<FrequencyPoint>& points);

}  // namespace loss

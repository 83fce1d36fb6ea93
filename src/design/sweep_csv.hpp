#pragma once

// A sweep as a CSV table, as kalvex-cli prints it and the designer exports it.

#include <string>
#include <string_view>

#include "design/structures.hpp"
#include "design/sweep.hpp"

namespace design {

// A CSV field: quoted when it holds a comma, a quote or a line break.
std::string CsvField(std::string_view text);

// The table of a sweep that ran: a header row naming each column with its unit ("width (mils)"),
// then one row per point: the swept value, the chosen results, the ids of the restrictions broken
// there (separated by ';') and why the point has no answer. `number` writes each finite value;
// a value that is not a number is left empty.
std::string SweepCsv(const Inputs& inputs, const Sweep& sweep, std::string (*number)(double));

}  // namespace design

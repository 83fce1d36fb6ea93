#pragma once

// Refuses cross-sections the solver cannot answer: sizes that are not positive and finite,
// conductors that overlap or reach into a plane, no line to drive, nothing to return the field.

#include <string>

#include "fieldsolver/cross_section.hpp"

namespace fieldsolver {

// Empty when the section can be solved; otherwise what is wrong with it.
std::string CheckSection(const CrossSection& section);

// The number of driven lines of a section CheckSection accepts.
int SignalCount(const CrossSection& section);

}  // namespace fieldsolver

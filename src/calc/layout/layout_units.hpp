#pragma once

// The layout geometry calculators' own constants; the unit system and the unit factors are the
// program's (calc/units.hpp).
#include "calc/units.hpp"

namespace calc::layout {

// The program's pi and 2 pi, five decimals.
inline constexpr double kPi = 3.14159;
inline constexpr double kTwoPi = 6.28318;

}  // namespace calc::layout

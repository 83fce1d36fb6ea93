#pragma once

// Fusing current of a bare copper conductor: the reduced form of Onderdonk's equation.

namespace calc {

inline constexpr double kOnderdonkCopper = 0.188;  // square mils, seconds

// Current in amperes that melts a cross-section of `areaSqMils` within `seconds`; not finite
// for a time of zero or below.
double FusingCurrent(double areaSqMils, double seconds);

// Cross-section of a bare conductor: the trapezoid with equal top and bottom widths.
inline double FusingCrossSection(double width, double thickness) { return (width + width) * thickness * 0.5; }

}  // namespace calc

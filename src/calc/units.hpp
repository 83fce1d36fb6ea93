#pragma once

// The program's unit system and its unit factors, each named once. The values are the ones the
// program has always multiplied or divided by, so results stay the same to the last bit; where two
// roundings of one ratio are in use, each has its own name.

namespace calc {

// Imperial lengths are mils (thousandths of an inch), Metric lengths millimetres; the planar
// inductor and the manual copper fields work in micrometres. The values are the items of the
// main window's unit selector.
enum class UnitSystem { Imperial = 0, Metric = 1 };

// Lengths.
inline constexpr double kMmPerInch = 25.4;
inline constexpr double kCmPerInch = 2.54;
inline constexpr double kInchesPerMm = 0.03937007874015748;
inline constexpr double kMilsPerInch = 1000;
inline constexpr double kInchesPerMil = 0.001;
inline constexpr double kMmPerMil = 0.0254;
inline constexpr double kMilsPerMm = kInchesPerMm * kMilsPerInch;
inline constexpr double kMicrometresPerMm = 1000;
inline constexpr double kMicrometresPerMetre = 1000000;
// The skin-depth figure's own rounding of mils per micrometre, one step above kInchesPerMm.
inline constexpr double kMilsPerMicrometre = 0.03937007874015749;
// Mils per metre, cut short as the rise-distance length has always been converted.
inline constexpr double kMilsPerMetre = 39370.078740157;

// Areas.
inline constexpr double kSquareMilsPerSquareMm = 1550.0;
inline constexpr double kSquareInchesPerSquareMm = 0.00155;
// The reciprocal of kSquareInchesPerSquareMm (645.16 exactly would be 25.4²).
inline constexpr double kSquareMmPerSquareInch = 645.1612903225806;
inline constexpr double kSquareMilsPerSquareInch = 1000000;
// One square mil in square millimetres, as 1 / 1550.
inline constexpr double kSquareMmPerSquareMil = 0.0006451612903225806;

}  // namespace calc

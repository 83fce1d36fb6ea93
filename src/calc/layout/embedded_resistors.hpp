#pragma once

// Polymer thick film resistors embedded in the board (IPC-2316): rectangular resistors from the
// sheet resistance and the length and width, and the annular resistor around a via from
// R = Rs / (2 pi) * ln(OD / ID). Lengths are mils (Imperial) or millimetres (Metric).

#include "calc/layout/layout_units.hpp"

namespace calc::layout {

// Resistance in ohms and area in square mils (Imperial) or square millimetres (Metric). The
// resistance is NaN where no resistor exists: zero width or a sheet resistance of zero or below.
struct RectangularResistor {
    double ohms;
    double area;
};
RectangularResistor RectangularResistorValue(double ohmsPerSquare, double length, double width, UnitSystem units);

// Outer diameter that gives the target resistance, the difference of the two diameters (shown as
// the resistor's thickness: twice the ring's radial width), and the ring's area, in the length
// unit and its square. All NaN where no such ring exists: a sheet resistance of zero or below, or
// an outer diameter too large to represent.
struct AnnularResistor {
    double outerDiameter;
    double thickness;
    double area;
};
AnnularResistor AnnularResistorForTarget(double ohmsPerSquare, double insideDiameter, double targetOhms);

}  // namespace calc::layout

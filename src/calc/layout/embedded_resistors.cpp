#include "calc/layout/embedded_resistors.hpp"

#include <cmath>
#include <limits>

namespace calc::layout {

namespace {
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
}

RectangularResistor RectangularResistorValue(double ohmsPerSquare, double length, double width, UnitSystem units) {
    const double toInches = units == UnitSystem::Imperial ? kInchesPerMil : kInchesPerMm;
    const double lengthInches = length * toInches;
    const double widthInches = width * toInches;
    double area = kSquareMilsPerSquareInch * lengthInches * widthInches;
    if (units == UnitSystem::Metric) area *= kSquareMmPerSquareMil;
    const bool real = width != 0 && ohmsPerSquare > 0;
    return {real ? lengthInches / widthInches * ohmsPerSquare : kNone, area};
}

AnnularResistor AnnularResistorForTarget(double ohmsPerSquare, double insideDiameter, double targetOhms) {
    if (!(ohmsPerSquare > 0)) return {kNone, kNone, kNone};
    const double outer = insideDiameter * std::exp(targetOhms / ohmsPerSquare * kTwoPi);
    if (!std::isfinite(outer)) return {kNone, kNone, kNone};
    // The resistor is the ring between the two diameters, so its area is pi/4 (OD^2 - ID^2). Taking
    // pi D^2 for each circle would treat the diameters as radii and make the area four times too large.
    const double area = (outer * outer - insideDiameter * insideDiameter) * kPi / 4;
    return {outer, outer - insideDiameter, std::isfinite(area) ? area : kNone};
}

}  // namespace calc::layout

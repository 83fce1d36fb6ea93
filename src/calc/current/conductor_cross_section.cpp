#include "calc/current/conductor_cross_section.hpp"

namespace calc {

double ConductorCrossSection(double width, double thickness, EtchFactor etch, double count) {
    // 1:1 etch: a trapezoid whose mean width is the drawn width less one thickness.
    if (etch == EtchFactor::OneToOne) return (width - thickness) * count * thickness;
    return width * thickness * count;
}

double ConductorWidthForCrossSection(double area, double thickness, EtchFactor etch) {
    if (etch == EtchFactor::OneToOne) return (thickness * thickness + area) / thickness;
    return area / thickness;
}

}  // namespace calc

#include "app/unit_conversion.hpp"

#include <cmath>

namespace app {

namespace {
// Areas keep two decimals, rounded half away from zero.
double RoundToHundredths(double value) { return std::round(value * 100) / 100; }
}  // namespace

double ConvertUnits(double value, UnitConversion conversion, UnitSystem to) {
    const bool metric = to == UnitSystem::Metric;
    switch (conversion) {
        case UnitConversion::Length:
            return metric ? value * 25.4 * 0.001 : value / 25.4 * 1000;
        case UnitConversion::ThinLength:
            return metric ? value * 25.4 : value / 25.4;
        case UnitConversion::Area:
            // 645.16 mm² to the square inch; 0.00155 is its reciprocal.
            return RoundToHundredths(metric ? value * 645.1612903225806 : value * 0.00155);
    }
    return value;
}

}  // namespace app

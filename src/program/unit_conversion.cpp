#include "program/unit_conversion.hpp"

#include "calc/unit_system_conversion.hpp"

namespace app {

double ConvertUnits(double value, UnitConversion conversion, calc::UnitSystem to) {
    const bool metric = to == calc::UnitSystem::Metric;
    switch (conversion) {
        case UnitConversion::Length: return metric ? calc::MilsToMillimetres(value) : calc::MillimetresToMils(value);
        case UnitConversion::ThinLength:
            return metric ? calc::MilsToMicrometres(value) : calc::MicrometresToMils(value);
        case UnitConversion::Area:
            return metric ? calc::SquareInchesToSquareMillimetres(value) : calc::SquareMillimetresToSquareInches(value);
    }
    return value;
}

}  // namespace app

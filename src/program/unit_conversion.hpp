#pragma once

#include "app/calculator_page.hpp"
#include "app/page_declarations.hpp"

namespace app {

// A value typed in the other unit system, expressed in `to`.
double ConvertUnits(double value, UnitConversion conversion, calc::UnitSystem to);

}  // namespace app

#pragma once

#include "calc/impedance/single_ended_structures.hpp"
#include "form/control.hpp"
#include "form/decimal.hpp"

namespace calc {

// The restriction rows of the impedance pages: a caption label and a value label, black while
// the value keeps to its restriction and red with " Warning!" outside it. A value that is not a
// finite number reads "Error", in red.

// A width or height: inside, its shortest general form; outside, one decimal and the warning.
void WriteLengthRow(form::Label& caption, form::Label& value, const RangeCheck& length,
                    const form::DecimalStyle& style);

// An impedance: four decimals either way, the warning outside.
void WriteImpedanceRow(form::Label& caption, form::Label& value, const RangeCheck& zo);

// Non-positive or non-finite delays, capacitances and inductances read "Error" (red): a line
// cannot have them.
void WritePositiveResult(form::Edit& field, const char* format, double value);

}  // namespace calc

/*
 * Writes restriction rows and result fields. A failed or non-finite value becomes the error text,
 * painted red. Any other value is formatted, and both labels are coloured by whether it keeps to
 * its range.
 */
#include "calc/impedance/value_rows.hpp"

#include <cmath>
#include <string>

#include "form/format.hpp"
#include "form/result_writer.hpp"

namespace calc {

namespace {

// Caption and value always share one colour: black inside the range, red outside it.
void Paint(form::Label& caption, form::Label& value, bool inside) {
    const form::Color color = inside ? form::Color::Black : form::Color::Red;
    caption.setFontColor(color);
    value.setFontColor(color);
}

void ShowError(form::Label& caption, form::Label& value) {
    value.setCaption(form::kErrorText);
    Paint(caption, value, false);
}

}  // namespace

void WriteLengthRow(form::Label& caption, form::Label& value, const RangeCheck& length,
                    const form::DecimalStyle& style) {
    if (!std::isfinite(length.value)) return ShowError(caption, value);
    const bool inside = length.inside();
    // Outside the range the value takes one decimal, so 17.26 shows as "17.3 Warning!".
    value.setCaption(inside ? form::FormatGeneral(length.value, style)
                            : form::Format("%.1f", length.value) + " Warning!");
    Paint(caption, value, inside);
}

void WriteImpedanceRow(form::Label& caption, form::Label& value, const RangeCheck& zo) {
    // A zero or negative impedance counts as an error, not a warning, whatever the range.
    if (!(std::isfinite(zo.value) && zo.value > 0)) return ShowError(caption, value);  // no impedance at all
    const bool inside = zo.inside();
    value.setCaption(form::Format("%.4f", zo.value) + (inside ? "" : " Warning!"));
    Paint(caption, value, inside);
}

void WritePositiveResult(form::Edit& field, const char* format, double value) {
    if (std::isfinite(value) && value > 0) {
        form::WriteResult(field, format, value);
    } else {
        form::WriteError(field);
    }
}

}  // namespace calc

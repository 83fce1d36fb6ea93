#include "calc/impedance/value_rows.hpp"

#include <cmath>
#include <string>

#include "form/format.hpp"
#include "form/result_writer.hpp"

namespace calc {

namespace {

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

void WriteLengthRow(form::Label& caption, form::Label& value, double length, double low, double high,
                    const form::DecimalStyle& style) {
    if (!std::isfinite(length)) return ShowError(caption, value);
    const bool inside = low <= length && length <= high;
    value.setCaption(inside ? form::FormatGeneral(length, style) : form::Format("%.1f", length) + " Warning!");
    Paint(caption, value, inside);
}

void WriteImpedanceRow(form::Label& caption, form::Label& value, double zo, double low, double high) {
    if (!(std::isfinite(zo) && zo > 0)) return ShowError(caption, value);  // no impedance at all
    const bool inside = low <= zo && zo <= high;
    value.setCaption(form::Format("%.4f", zo) + (inside ? "" : " Warning!"));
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

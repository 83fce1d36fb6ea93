#pragma once

#include <cmath>

#include "form/control.hpp"
#include "form/format.hpp"

namespace form {

// Writes a computed result with its printf format. A value that is not a finite number is never
// formatted: the control shows "Error" in red, the program's sign for an impossible result.
template <typename... Values>
void WriteResult(Edit& field, const char* format, Values... values) {
    if ((std::isfinite(static_cast<double>(values)) && ...)) {
        field.setText(Format(format, values...));
    } else {
        field.setText("Error");
        field.setAlert(true);
    }
}

template <typename... Values>
void WriteResult(CaptionedControl& label, const char* format, Values... values) {
    if ((std::isfinite(static_cast<double>(values)) && ...)) {
        label.setCaption(Format(format, values...));
    } else {
        label.setCaption("Error");
        label.setAlert(true);
    }
}

}  // namespace form

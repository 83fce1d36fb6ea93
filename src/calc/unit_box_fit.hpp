#pragma once

#include <string>

#include "form/control.hpp"

namespace calc {

// A unit text that changes with a unit selector ("ns", "MHz"). The box is sized to its text so
// that it stays close beside its field: two letters take a narrower box than three. Only the
// width is set; the view places the box.
inline void FitUnitBox(form::Edit& box, const std::string& unit) {
    constexpr int kTwoLetterWidth = 28;  // "mH" in bold is the widest pair
    constexpr int kThreeLetterWidth = 33;
    box.setText(unit);
    form::Bounds bounds = box.bounds();
    bounds.width = unit.size() <= 2 ? kTwoLetterWidth : kThreeLetterWidth;
    box.setBounds(bounds);
}

}  // namespace calc

#pragma once

#include <string_view>

namespace form {

// The few font and fill colours the program uses. `Default` is the toolkit's own.
enum class Color {
    Default,
    Navy,
    Red,
    Black,
    Lime,
    Blue,
    Maroon,
    Green,
    Gray,
    White,
    Yellow,
    // the embedded resistor's legend: copper contact (0, 66, 215), overlap (185, 122, 87),
    // resistor (195, 195, 195)
    ContactBlue,
    OverlapBrown,
    ResistorGray,
};

std::string_view ColorName(Color color);

}  // namespace form

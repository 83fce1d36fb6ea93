#pragma once

#include <string_view>

namespace form {

// The few font and fill colours the program uses. `Default` is the toolkit's own.
enum class Color { Default, Navy, Red, Black, Lime, Blue, Maroon, Green, Gray, White, Yellow };

std::string_view ColorName(Color color);

}  // namespace form

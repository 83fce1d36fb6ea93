#pragma once

#include <string>

#include "form/decimal.hpp"

namespace form {

namespace detail {
std::string FormatC(const char* format, ...) __attribute__((format(printf, 1, 2)));
}

// C printf formatting in the C locale, whatever the process locale is: results always show a
// point ("%.3f Ohms" -> "12.345 Ohms").
template <typename... Args>
std::string Format(const char* format, Args... args) {
    return detail::FormatC(format, args...);
}

// The general number form of the run time: shortest text with up to 15 significant digits,
// scientific ("1.5E-5", "1E20") for very small or very large values, with the user's separator.
std::string FormatGeneral(double value, const DecimalStyle& style);

}  // namespace form

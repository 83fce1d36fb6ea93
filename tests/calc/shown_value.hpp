#pragma once

#include <cmath>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

namespace testing_support {

// The number at the start of a result text ("33.72244 Inches" -> 33.72244).
inline double ShownValue(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) ADD_FAILURE() << "no number in '" << text << "'";
    return value;
}

// A result shown with `decimals` places agrees with an independently computed value when it
// differs by no more than the rounding of the format (plus a hair for the last binary digit).
inline ::testing::AssertionResult ShowsValue(const std::string& text, double expected, int decimals) {
    const double shown = ShownValue(text);
    const double tolerance = 0.5 * std::pow(10.0, -decimals) * 1.000001 + std::abs(expected) * 1e-12;
    if (std::abs(shown - expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "shows '" << text << "', expected " << expected;
}

}  // namespace testing_support

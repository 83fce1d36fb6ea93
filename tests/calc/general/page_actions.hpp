#pragma once

#include <string>

#include "support/headless.hpp"

namespace general_test {

// The fixture's user actions, spelt as these tests call them.
inline void Check(testing_support::Headless& h, const std::string& name, bool checked) { h.Check(name, checked); }
inline void Click(testing_support::Headless& h, const std::string& name) { h.Click(name); }
inline void Spin(testing_support::Headless& h, const std::string& name, int direction) { h.Spin(name, direction); }

// The unit system as the options panel holds it; the page converts nothing itself.
inline void Units(testing_support::Headless& h, bool metric) { h.gestures.Pick(h.form().unitsList, metric ? 1 : 0); }

// A number typed the way the user's separator spells it.
inline std::string Typed(double value, int decimals, bool comma) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text = buffer;
    if (comma)
        for (char& c : text)
            if (c == '.') c = ',';
    return text;
}

inline std::string Printf(const char* format, double value) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

}  // namespace general_test

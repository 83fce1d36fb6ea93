#pragma once

#include <string>

#include "support/headless.hpp"

namespace general_test {

// User actions the headless fixture does not spell out, delivered through the dispatcher.
inline void Check(testing_support::Headless& h, const std::string& name, bool checked) {
    auto& box = h.get<form::CheckBox>(name);
    h.form().Dispatch([&box, checked] { box.setChecked(checked); });
}

inline void Click(testing_support::Headless& h, const std::string& name) {
    auto& button = h.get<form::Button>(name);
    h.form().Dispatch([&button] { button.onClick(); });
}

inline void Spin(testing_support::Headless& h, const std::string& name, int direction) {
    auto& spinner = h.get<form::UpDown>(name);
    h.form().Dispatch([&spinner, direction] { spinner.Step(direction); });
}

// The unit system as the options panel holds it; the page converts nothing itself.
inline void Units(testing_support::Headless& h, bool metric) {
    h.form().Dispatch([&h, metric] { h.form().RadioGroup6.setItemIndex(metric ? 1 : 0); });
}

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

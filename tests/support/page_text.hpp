#pragma once

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "form/window.hpp"

namespace testing_support {

// The text a control shows: an edit field's text or a caption.
inline std::string ShownText(const form::Control& control) {
    if (auto* edit = dynamic_cast<const form::Edit*>(&control)) return edit->text();
    if (auto* captioned = dynamic_cast<const form::CaptionedControl*>(&control)) return captioned->caption();
    return {};
}

// No control of the window shows a non-finite number ("nan", "-inf", "Infinity").
inline void ExpectNoNonFiniteText(const form::Window& window) {
    static const std::regex nonFinite("(^|[^a-z])[-+]?(nan|inf)([^a-z]|$)", std::regex::icase);
    for (const form::Control* control : window.controls()) {
        const std::string text = ShownText(*control);
        EXPECT_FALSE(std::regex_search(text, nonFinite)) << control->name() << " shows '" << text << "'";
    }
}

}  // namespace testing_support

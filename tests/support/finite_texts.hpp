#pragma once

#include <regex>
#include <string>
#include <vector>

#include "form/window.hpp"

namespace testing_support {

// Every edit text or caption of a window that spells a non-finite number ("nan", "inf").
inline std::vector<std::string> NonFiniteTexts(const form::Window& window) {
    std::vector<std::string> found;
    for (const form::Control* control : window.controls()) {
        std::string text;
        if (auto* edit = dynamic_cast<const form::Edit*>(control)) text = edit->text();
        else if (auto* captioned = dynamic_cast<const form::CaptionedControl*>(control)) text = captioned->caption();
        // "nan", "-nan", "inf", "INF" as words: " Information " is a caption, not a number.
        static const std::regex nonFinite("(^|[^a-z])(nan|inf)([^a-z]|$)", std::regex::icase);
        if (std::regex_search(text, nonFinite)) found.push_back(control->name() + "=" + text);
    }
    return found;
}

}  // namespace testing_support

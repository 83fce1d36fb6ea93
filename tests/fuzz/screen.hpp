#pragma once

#include <string>
#include <vector>

#include "form/window.hpp"

namespace fuzz {

// One text a user sees on a control: a field's text, a caption, a list's choice, a status panel.
struct ShownText {
    const form::Control* control;
    std::string text;
};

// Every text of the window's showing controls, in registration order.
std::vector<ShownText> VisibleTexts(const form::Window& window);

// The shown texts that spell a non-finite number: "nan", "inf" in any case and sign, and the
// "1.#INF" / "1.#IND" spellings, as words ("Information" is a caption, not a number).
std::vector<ShownText> NonFiniteTexts(const form::Window& window);
bool SpellsNonFinite(const std::string& text);

// "Edit12 '3.0' then '4.0'" for the first control whose text differs; empty when none does.
std::string FirstDifference(const std::vector<ShownText>& before, const std::vector<ShownText>& after);

}  // namespace fuzz

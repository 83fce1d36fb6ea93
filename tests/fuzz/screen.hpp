#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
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

// Whether a text spells a non-finite number: "nan", "inf" in any case and sign, and the
// "1.#INF" / "1.#IND" spellings, as words ("Information" is a caption, not a number).
bool SpellsNonFinite(std::string_view text);

// The shown texts of a window that spell a non-finite number, looking again only at the controls
// that changed since the last call (every change ticks a control's revision): cheap enough to
// run after every gesture.
class NonFiniteWatch {
public:
    std::vector<ShownText> Shown(const form::Window& window);

private:
    struct Seen {
        std::uint64_t revision = ~std::uint64_t{0};
        bool spells = false;
    };
    std::unordered_map<const form::Window*, std::vector<Seen>> seen_;
};

// "Edit12 '3.0' then '4.0'" for the first control whose text differs; empty when none does.
std::string FirstDifference(const std::vector<ShownText>& before, const std::vector<ShownText>& after);

}  // namespace fuzz

#include "fuzz/screen.hpp"

#include <cctype>

namespace fuzz {

namespace {

void AddTexts(const form::Control& control, std::vector<ShownText>& texts) {
    if (auto* field = dynamic_cast<const form::Edit*>(&control)) {
        texts.push_back({&control, field->text()});
    } else if (auto* combo = dynamic_cast<const form::ComboBox*>(&control)) {
        texts.push_back({&control, combo->text()});
    } else if (auto* list = dynamic_cast<const form::ListControl*>(&control)) {
        texts.push_back({&control, list->caption() + " #" + std::to_string(list->itemIndex())});
    } else if (auto* box = dynamic_cast<const form::CheckBox*>(&control)) {
        texts.push_back({&control, box->caption() + (box->checked() ? " [x]" : " [ ]")});
    } else if (auto* captioned = dynamic_cast<const form::CaptionedControl*>(&control)) {
        texts.push_back({&control, captioned->caption()});
    } else if (auto* status = dynamic_cast<const form::StatusBar*>(&control)) {
        for (const std::string& panel : status->panels()) texts.push_back({&control, panel});
    }
}

bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

}  // namespace

std::vector<ShownText> VisibleTexts(const form::Window& window) {
    std::vector<ShownText> texts;
    for (const form::Control* control : window.controls())
        if (control->showing()) AddTexts(*control, texts);
    return texts;
}

bool SpellsNonFinite(const std::string& text) {
    std::string lower = text;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* word : {"nan", "inf", "ind"}) {
        for (size_t at = lower.find(word); at != std::string::npos; at = lower.find(word, at + 1)) {
            const bool startsWord = at == 0 || !IsLetter(lower[at - 1]);
            const size_t end = at + 3;
            // "infinity" is the same number spelled out.
            const bool endsWord = end == lower.size() || !IsLetter(lower[end]) || lower.compare(at, 8, "infinity") == 0;
            // "ind" counts only in the "1.#IND" spelling: "Ind" begins plenty of words.
            if (startsWord && endsWord && (word[2] != 'd' || (at > 0 && lower[at - 1] == '#'))) return true;
        }
    }
    return false;
}

std::vector<ShownText> NonFiniteTexts(const form::Window& window) {
    std::vector<ShownText> found;
    for (ShownText& shown : VisibleTexts(window))
        if (SpellsNonFinite(shown.text)) found.push_back(std::move(shown));
    return found;
}

std::string FirstDifference(const std::vector<ShownText>& before, const std::vector<ShownText>& after) {
    for (size_t i = 0; i < before.size() && i < after.size(); ++i) {
        if (before[i].control->name() != after[i].control->name())
            return "the shown controls (" + before[i].control->name() + " then " + after[i].control->name() + ")";
        if (before[i].text != after[i].text)
            return before[i].control->name() + " '" + before[i].text + "' then '" + after[i].text + "'";
    }
    if (before.size() != after.size()) return "the number of shown texts";
    return {};
}

}  // namespace fuzz

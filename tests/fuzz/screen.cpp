/*
 * Collects the texts a user can see on a window, finds those that spell a non-finite number, and
 * compares two screens. ForEachText maps each control kind to the texts it shows, and both
 * VisibleTexts and NonFiniteWatch walk a window's controls through it. VisibleTexts replaces the
 * text of radio groups and check boxes with their choice, so a changed choice shows up as a
 * changed text. NonFiniteWatch remembers, for each window and control index, the revision it last
 * scanned and whether that scan found a spelling, so it rescans only controls whose revision
 * moved. FirstDifference then compares two VisibleTexts lists position by position.
 */
#include "fuzz/screen.hpp"

namespace fuzz {

namespace {

// Both helpers work on ASCII letters only, so bytes of UTF-8 sequences pass through Lower
// unchanged and never count as letters.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The word must already be lowercase; only the text side is folded. The bounds test comes first,
// so a match near the end never reads past the text.
bool MatchesAt(std::string_view text, size_t at, std::string_view word) {
    if (at + word.size() > text.size()) return false;
    for (size_t i = 0; i < word.size(); ++i)
        if (Lower(text[at + i]) != word[i]) return false;
    return true;
}

// Calls `visit(control, text)` for each text the control shows (without looking at whether it
// is shown): a field's text, a caption, a list's choice, each status panel.
template <typename Visit>
void ForEachText(const form::Control& control, Visit&& visit) {
    using K = form::Kind;
    switch (control.kind()) {
        case K::Edit: visit(static_cast<const form::Edit&>(control).text()); break;
        case K::ComboBox: {
            const auto& combo = static_cast<const form::ComboBox&>(control);
            const int index = combo.itemIndex();
            // A combo with no valid selection (index -1, or past the end of its items) shows its
            // caption instead of a choice.
            visit(index >= 0 && index < static_cast<int>(combo.items().size())
                      ? combo.items()[static_cast<size_t>(index)]
                      : combo.caption());
            break;
        }
        case K::StatusBar:
            for (const std::string& panel : static_cast<const form::StatusBar&>(control).panels()) visit(panel);
            break;
        case K::Label:
        case K::RadioGroup:
        case K::CheckBox:
        case K::GroupBox:
        case K::Panel:
        case K::Button:
        case K::StaticText: visit(static_cast<const form::CaptionedControl&>(control).caption()); break;
        default: break;
    }
}

}  // namespace

std::vector<ShownText> VisibleTexts(const form::Window& window) {
    std::vector<ShownText> texts;
    texts.reserve(window.controls().size());
    for (const form::Control* control : window.controls()) {
        if (!control->showing()) continue;
        using K = form::Kind;
        switch (control->kind()) {
            case K::RadioGroup: {
                const auto& list = static_cast<const form::RadioGroup&>(*control);
                // The caption plus the chosen index, e.g. "Units #2". A new choice then reads as a
                // differing text even though the caption stays the same.
                texts.push_back({control, list.caption() + " #" + std::to_string(list.itemIndex())});
                break;
            }
            case K::CheckBox: {
                const auto& box = static_cast<const form::CheckBox&>(*control);
                texts.push_back({control, box.caption() + (box.checked() ? " [x]" : " [ ]")});
                break;
            }
            default: ForEachText(*control, [&](const std::string& text) { texts.push_back({control, text}); });
        }
    }
    return texts;
}

bool SpellsNonFinite(std::string_view text) {
    for (size_t at = 0; at < text.size(); ++at) {
        const char first = Lower(text[at]);
        if (first != 'n' && first != 'i') continue;
        // A match must start a word. In "Main", the "in" follows 'a' and is skipped; in "-inf" and
        // "1.#INF" the letter before is '-' or '#', so the match counts.
        if (at > 0 && IsLetter(text[at - 1])) continue;  // inside a word
        const bool nan = MatchesAt(text, at, "nan");
        const bool inf = MatchesAt(text, at, "inf");
        // "ind" counts only in the "1.#IND" spelling: "Ind" begins plenty of words.
        const bool ind = MatchesAt(text, at, "ind") && at > 0 && text[at - 1] == '#';
        if (!nan && !inf && !ind) continue;
        // The three letters must also end the word. "Information" fails because 'o' follows "Inf",
        // and "nanometer" fails the same way, while "Infinity" passes through its own match.
        const size_t end = at + 3;
        // "infinity" is the same number spelled out.
        if (end == text.size() || !IsLetter(text[end]) || (inf && MatchesAt(text, at, "infinity"))) return true;
    }
    return false;
}

std::vector<ShownText> NonFiniteWatch::Shown(const form::Window& window) {
    std::vector<ShownText> found;
    // Entries are kept per window pointer. resize keeps the entries for indexes already seen. New
    // entries start at the all-ones revision, so the first call scans them.
    std::vector<Seen>& seen = seen_[&window];
    const auto& controls = window.controls();
    seen.resize(controls.size());
    for (size_t i = 0; i < controls.size(); ++i) {
        const form::Control& control = *controls[i];
        // The flag is recomputed whether or not the control is showing, so a hidden control that
        // comes back needs no rescan until its revision ticks.
        if (seen[i].revision != control.revision()) {
            seen[i].revision = control.revision();
            seen[i].spells = false;
            ForEachText(control,
                        [&](const std::string& text) { seen[i].spells = seen[i].spells || SpellsNonFinite(text); });
        }
        // The second pass, on flagged and showing controls only, reports the offending texts
        // themselves. For a status bar, only the panels that spell a non-finite number are
        // reported.
        if (seen[i].spells && control.showing()) {
            ForEachText(control, [&](const std::string& text) {
                if (SpellsNonFinite(text)) found.push_back({&control, text});
            });
        }
    }
    return found;
}

// A name mismatch is reported before any text, because the texts after it no longer line up. A
// size difference counts only when the shared prefix agrees. For example, [Edit1 '3', Edit2 '4']
// against [Edit1 '3', Edit2 '5'] gives "Edit2 '4' then '5'".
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

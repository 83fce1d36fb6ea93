/*
 * Drives the application through random or scripted gestures and checks the screen after each one.
 * A Session owns a Program built on fake services. RandomStep gathers what is reachable on the
 * shown windows, draws a weighted gesture and writes it as a text action. Run records that action,
 * Perform parses and plays it through Gestures, and CheckScreen then looks for slow steps and
 * non-finite texts; a solve that showed no message is repeated by CheckSolveAgain. Finish closes
 * dialogs, solves once more and may rebuild the same state in a fresh program to compare. Random
 * runs, replays and Shrink all share the action strings, and only the first failure is kept.
 */
#include "fuzz/session.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <set>

#include "app/menu.hpp"
#include "app/page_table.hpp"
#include "fuzz/formula_check.hpp"
#include "fuzz/screen.hpp"
#include "settings/registry_defaults.hpp"

namespace fuzz {

namespace {

using Clock = std::chrono::steady_clock;

// The name a script gives a control: bare on the main window, qualified elsewhere.
std::string ScriptName(const form::Control& control, const app::MainWindow& main) {
    // For example, control "Edit3" on a window named "Options" becomes "Options.Edit3". Perform
    // splits on the first '.' to find the control again.
    if (&control.window() == &main) return control.name();
    return control.window().name() + "." + control.name();
}

// The menu commands a user can pick, in menu order.
std::vector<std::string> MenuCommands(app::MainWindow& main) {
    // Walks the main and tray menus depth-first through a stack of pointers into the two local
    // vectors, which outlive the walk. A disabled item hides its whole subtree. Handlers the main
    // window has no command for are dropped, and the result is sorted and deduplicated, so it
    // comes out in alphabetical order.
    std::vector<std::string> handlers;
    std::vector<const app::MenuItem*> pending;
    const std::vector<app::MenuItem> menu = app::MainMenu();
    const std::vector<app::MenuItem> tray = app::TrayMenu();
    for (const auto* items : {&menu, &tray})
        for (const app::MenuItem& item : *items) pending.push_back(&item);
    while (!pending.empty()) {
        const app::MenuItem* item = pending.back();
        pending.pop_back();
        if (!item->enabled) continue;
        for (const app::MenuItem& child : item->children) pending.push_back(&child);
        if (!item->handler.empty() && main.HasCommand(item->handler)) handlers.push_back(item->handler);
    }
    std::sort(handlers.begin(), handlers.end());
    handlers.erase(std::unique(handlers.begin(), handlers.end()), handlers.end());
    return handlers;
}

// The number of decimals, max(0, 3 - floor(log10|v|)), gives about four significant digits. For
// example, 62 gives "62.00", 0.001 gives "0.001000" and 1e6 gives "1000000". For 0, the 1e-12 term
// keeps log10 finite, giving 15 decimals. The printed point is then swapped for the style's
// separator.
std::string NumberText(double value, const form::DecimalStyle& style) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f",
                  static_cast<int>(std::max(0.0, 3 - std::floor(std::log10(std::fabs(value) + 1e-12)))), value);
    std::string text = buffer;
    const size_t point = text.find('.');
    if (point != std::string::npos) text.replace(point, 1, style.separator());
    return text;
}

// What a user might type: the awkward texts, junk, and plausible numbers in the user's spelling.
std::string DrawText(Choices& choices, const form::DecimalStyle& style) {
    static const char* const kNonFinite[] = {"nan", "NaN", "-nan", "inf", "-inf", "INF", "1e309", "-1e400"};
    // Adjacent literals with no comma between them join into one entry, so some lines here are
    // halves of a single text, and std::size counts the joined entries.
    static const char* const kNonAscii[] = {"\xC2\xB5",
                                            "\xCE\xA9",
                                            "\xC3\xA9"
                                            "1",
                                            "\xEF\xBC\x93",
                                            "1\xD9\xAB"
                                            "5",
                                            "\xC2\xA0",
                                            "5\xE2\x80\xAF"
                                            "0"};
    static const double kPlausible[] = {0, 1, 2, 5, 10, 62, 100, 1000, 0.5, 0.001, 1e6, 1e9, -1, -50};
    // Cases 0 to 11 are explicit, and draws 12 to 15 (four in sixteen) fall to the default
    // magnitude. Cases 9 and 10 share a body, which doubles the weight of plain plausible numbers.
    switch (choices.Below(16)) {
        case 0: return "";
        case 1: return "-0";
        case 2: return choices.OneIn(2) ? "1e308" : "-1e308";
        case 3: return choices.OneIn(2) ? "1e-320" : "1e-308";
        case 4: return kNonFinite[choices.Below(std::size(kNonFinite))];
        case 5: {
            std::string junk;
            // Eight printable ASCII characters, each drawn from '!' to '~' (94 choices).
            for (int i = 0; i < 8; ++i) junk += static_cast<char>(0x21 + choices.Below(0x7E - 0x21 + 1));
            return junk;
        }
        case 6: return kNonAscii[choices.Below(std::size(kNonAscii))];
        case 7: {
            static const char* const kSeparators[] = {".", ","};
            // Half the time the style's own separator, otherwise a point or a comma at random, so
            // the separator of another style gets typed as well.
            return choices.OneIn(2) ? style.separator() : kSeparators[choices.Below(2)];
        }
        case 8: {
            const std::string number = NumberText(kPlausible[choices.Below(std::size(kPlausible))], style);
            static const char* const kPads[] = {" ", "  ", "\t"};
            const std::string pad = kPads[choices.Below(3)];
            switch (choices.Below(3)) {
                case 0: return pad + number;
                case 1: return number + pad;
                default: return pad + number + pad;
            }
        }
        case 9:
        case 10: return NumberText(kPlausible[choices.Below(std::size(kPlausible))], style);
        case 11: return std::to_string(choices.Below(200));
        default: {
            // A plausible magnitude from a thousandth to a hundred thousand.
            const double mantissa = 1 + choices.Below(999) / 100.0;
            const double value = mantissa * std::pow(10.0, static_cast<int>(choices.Below(9)) - 3);
            return NumberText(choices.OneIn(12) ? -value : value, style);
        }
    }
}

// Any failure gives -1, as do trailing characters ("3x"), a leading '+' or a space, all of which
// from_chars rejects. A real "-1" is indistinguishable, so callers check the range or pass the
// value on.
int ParseInt(const std::string& text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return -1;
    return value;
}

std::string ShellQuote(const std::string& word) {
    // A word of letters, digits and the listed punctuation goes out bare. Anything else, the empty
    // word included, goes in single quotes, with each inner quote closed, escaped and reopened:
    // it's becomes 'it'\''s'.
    const bool plain = !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) ||
               std::string_view(":=._-,+/").find(c) != std::string_view::npos;
    });
    if (plain) return word;
    std::string quoted = "'";
    for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// What the fresh program must agree on: every shown text but the status bar, whose warnings and
// hints tell what happened before rather than what the inputs give.
// Two texts depend on the session's history by design and are left out as well: the wire
// page's resistance caption, which the unit switch spells short, and the padstack's internal pad
// results while its ring fields show "N/A" (they use the ring and isolation held from before).
std::vector<ShownText> Comparable(const form::Window& window) {
    // Edit34 showing "N/A" marks the held ring state; only then are Edit37 and Edit38 dropped.
    std::vector<ShownText> texts = VisibleTexts(window);
    const auto* ring = window.FindAs<form::Edit>("Edit34");
    const bool heldRing = ring && ring->showing() && ring->text() == "N/A";
    std::erase_if(texts, [&](const ShownText& shown) {
        const std::string& name = shown.control->name();
        return shown.control->kind() == form::Kind::StatusBar || name == "Label200" ||
               (heldRing && (name == "Edit37" || name == "Edit38"));
    });
    return texts;
}

// Makes the choices of `to` (lists, check boxes, tabs, track bars) those of `from` through
// gestures, on the controls `from` shows (or all of them); true when one moved.
bool MatchChoices(const form::Window& from, form::Window& to, const form::Gestures& gestures, bool onlyShowing) {
    // Peers are matched by name, and each peer is cast to the kind of its namesake, so both
    // windows must come from the same form. A list with no choice (-1) is left as it is. The
    // boolean lets the caller repeat until nothing moves.
    bool moved = false;
    for (const form::Control* control : from.controls()) {
        if (onlyShowing && !control->showing()) continue;
        form::Control* peer = to.Find(control->name());
        if (!peer || (onlyShowing && !peer->showing())) continue;
        if (auto* list = dynamic_cast<const form::ListControl*>(control)) {
            if (list->itemIndex() >= 0 && static_cast<form::ListControl&>(*peer).itemIndex() != list->itemIndex()) {
                gestures.Select(*peer, list->itemIndex());
                moved = true;
            }
        } else if (auto* box = dynamic_cast<const form::CheckBox*>(control)) {
            auto& peerBox = static_cast<form::CheckBox&>(*peer);
            if (peerBox.checked() != box->checked()) {
                gestures.Check(peerBox, box->checked());
                moved = true;
            }
        } else if (auto* tabs = dynamic_cast<const form::TabControl*>(control)) {
            if (static_cast<form::TabControl&>(*peer).tabIndex() != tabs->tabIndex()) {
                gestures.ClickTab(static_cast<form::TabControl&>(*peer), tabs->tabIndex());
                moved = true;
            }
        } else if (auto* bar = dynamic_cast<const form::TrackBar*>(control)) {
            auto& peerBar = static_cast<form::TrackBar&>(*peer);
            if (peerBar.position() != bar->position()) {
                gestures.Track(peerBar, bar->position());
                moved = true;
            }
        }
    }
    return moved;
}

}  // namespace

// Point has no case of its own past the switch, so it and any value outside the enum both yield
// Point.
form::DecimalStyle StyleOf(form::DecimalStyle::Kind kind) {
    switch (kind) {
        case form::DecimalStyle::Kind::Comma: return form::DecimalStyle::Comma();
        case form::DecimalStyle::Kind::Other: return form::DecimalStyle::Other();
        case form::DecimalStyle::Kind::Point: break;
    }
    return form::DecimalStyle::Point();
}

// The word ScriptLine writes after "--decimal", with the same fall-through to "point".
const char* DecimalWord(form::DecimalStyle::Kind kind) {
    switch (kind) {
        case form::DecimalStyle::Kind::Comma: return "comma";
        case form::DecimalStyle::Kind::Other: return "other";
        case form::DecimalStyle::Kind::Point: break;
    }
    return "point";
}

Session::Session(form::DecimalStyle::Kind decimal, Limits limits)
    : decimal_(decimal), limits_(limits), fakes_(settings::kDefaultValues), gestures_(fakes_.messages) {
    program_ = std::make_unique<app::Program>(fakes_.services(), StyleOf(decimal));
    program_->Start();
}

Session::~Session() = default;

// The session ends once the main window asks to exit; no step runs after that.
bool Session::ended() const { return program_->mainWindow().exitRequested(); }

std::vector<std::string> Session::actions() const {
    // The list is copied under the lock that also guards the push in Run.
    std::lock_guard lock(actionsMutex_);
    return actions_;
}

void Session::Fail(std::string kind, std::string detail) {
    // Only the first failure is kept, so the reported kind and detail are those of the earliest
    // check that failed.
    if (!failure_) failure_ = Failure{std::move(kind), std::move(detail)};
}

void Session::RandomStep(Choices& choices) {
    app::MainWindow& main = program_->mainWindow();
    const form::DecimalStyle& style = main.decimalStyle();
    // What a user can reach now, by the gesture it takes.
    enum Gesture { Type, Enter, Select, Check, Spin, Track, Click, Focus, Leave, Menu, Page, Close, Solve, kGestures };
    // The weights add up to 100, so each one is a percentage. For example, a draw of 45 passes
    // Type (45 - 30 = 15) and Enter (15 - 12 = 3), and lands on Select because 3 < 14.
    static constexpr int kWeights[kGestures] = {30, 12, 14, 5, 5, 3, 8, 3, 5, 3, 3, 3, 6};
    std::vector<form::Control*> reachable[kGestures];
    std::vector<form::Window*> dialogs;
    for (form::Window* window : program_->windows()) {
        if (!window->shown()) continue;
        if (window != &main) dialogs.push_back(window);
        for (form::Control* control : window->controls()) {
            // Kinds that take no gesture first: the walk up the parents costs more than this.
            switch (control->kind()) {
                case form::Kind::GroupBox:
                case form::Kind::Panel:
                case form::Kind::StaticText:
                case form::Kind::Shape:
                case form::Kind::ProgressBar:
                case form::Kind::Memo:
                case form::Kind::StatusBar: continue;
                case form::Kind::Label:
                    if (!static_cast<form::Label&>(*control).onClick) continue;
                    break;
                default: break;
            }
            if (!control->interactive()) continue;
            switch (control->kind()) {
                case form::Kind::Edit: {
                    auto& field = static_cast<form::Edit&>(*control);
                    if (!field.readOnly()) reachable[Type].push_back(control);
                    if (field.onKeyDown) reachable[Enter].push_back(control);
                    if (field.onClick) reachable[Focus].push_back(control);
                    if (field.onExit) reachable[Leave].push_back(control);
                    break;
                }
                case form::Kind::RadioGroup:
                case form::Kind::ComboBox:
                    if (!static_cast<form::ListControl&>(*control).items().empty())
                        reachable[Select].push_back(control);
                    break;
                case form::Kind::TabControl: reachable[Select].push_back(control); break;
                case form::Kind::CheckBox: reachable[Check].push_back(control); break;
                case form::Kind::UpDown:
                    reachable[Spin].push_back(control);
                    if (static_cast<form::UpDown&>(*control).onExit) reachable[Leave].push_back(control);
                    break;
                case form::Kind::TrackBar: reachable[Track].push_back(control); break;
                case form::Kind::Button: reachable[Click].push_back(control); break;
                case form::Kind::Label:
                    if (static_cast<form::Label&>(*control).onClick) reachable[Click].push_back(control);
                    break;
                case form::Kind::Image:
                    if (static_cast<form::Image&>(*control).onClick) reachable[Click].push_back(control);
                    break;
                default: break;
            }
        }
    }
    // With main hidden or disabled, as behind a modal dialog, no menu or page gesture is offered.
    const bool menus = main.shown() && main.enabled();
    // Static: built once from the first session's main window and reused by every later session in
    // the process, with the enabled states of that moment.
    static const std::vector<std::string> commands = MenuCommands(main);

    std::string action = "solve";
    for (int attempt = 0; attempt < 8; ++attempt) {
        int total = 0;
        for (int weight : kWeights) total += weight;
        // The loop below subtracts weights until the draw falls inside one, picking the gesture in
        // proportion to its weight.
        int draw = static_cast<int>(choices.Below(static_cast<std::uint32_t>(total)));
        int gesture = 0;
        while (draw >= kWeights[gesture]) draw -= kWeights[gesture++];
        const auto& candidates = reachable[gesture];
        auto pick = [&]() -> form::Control& {
            return *candidates[choices.Below(static_cast<std::uint32_t>(candidates.size()))];
        };
        // Gestures from Type to Leave need a control, so with none reachable the draw is repeated;
        // each continue below does the same. After eight failed draws the action stays "solve".
        if (gesture <= Leave && candidates.empty()) continue;
        switch (gesture) {
            case Type: {
                form::Control& field = pick();
                action = "set:" + ScriptName(field, main) + "=" + DrawText(choices, style);
                break;
            }
            case Enter: action = "enter:" + ScriptName(pick(), main); break;
            case Select: {
                form::Control& control = pick();
                int count = 0;
                if (auto* tabs = dynamic_cast<form::TabControl*>(&control))
                    count = static_cast<int>(tabs->tabs().size());
                else count = static_cast<int>(static_cast<form::ListControl&>(control).items().size());
                if (count == 0) continue;
                action = "select:" + ScriptName(control, main) + "=" +
                         std::to_string(choices.Below(static_cast<std::uint32_t>(count)));
                break;
            }
            case Check: {
                auto& box = static_cast<form::CheckBox&>(pick());
                // The action writes the opposite of the box's current state, so a check gesture
                // always toggles it.
                action = "check:" + ScriptName(box, main) + (box.checked() ? "=0" : "=1");
                break;
            }
            case Spin: action = "spin:" + ScriptName(pick(), main) + (choices.OneIn(2) ? "=up" : "=down"); break;
            case Track: {
                auto& bar = static_cast<form::TrackBar&>(pick());
                // The span is inclusive; for example, min 0 and max 10 give 11 positions. A span
                // of zero or less still draws from one position, giving min.
                const int span = bar.max() - bar.min() + 1;
                action = "track:" + ScriptName(bar, main) + "=" +
                         std::to_string(bar.min() +
                                        static_cast<int>(choices.Below(static_cast<std::uint32_t>(std::max(span, 1)))));
                break;
            }
            case Click: action = "click:" + ScriptName(pick(), main); break;
            case Focus: action = "focus:" + ScriptName(pick(), main); break;
            case Leave: action = "leave:" + ScriptName(pick(), main); break;
            case Menu:
                if (!menus || commands.empty()) continue;
                action = "menu:" + commands[choices.Below(static_cast<std::uint32_t>(commands.size()))];
                break;
            case Page:
                if (!menus) continue;
                action = "page:" + std::to_string(choices.Below(app::kPageCount));
                break;
            case Close:
                if (dialogs.empty()) continue;
                action = "close:" + dialogs[choices.Below(static_cast<std::uint32_t>(dialogs.size()))]->name();
                break;
            default: action = "solve"; break;
        }
        break;
    }
    Run(action);
}

void Session::Replay(const std::string& action) { Run(action); }

// Every action is recorded before it runs, so a throwing or slow action is still in the script
// that reproduces it.
void Session::Run(const std::string& action) {
    {
        std::lock_guard lock(actionsMutex_);
        actions_.push_back(action);
    }
    // A count of message boxes before the action; a different count afterwards means the program
    // told the user something during it.
    const size_t messagesBefore = fakes_.messages.shown.size();
    const Clock::time_point start = Clock::now();
    try {
        Perform(action);
    } catch (const std::exception& error) {
        Fail("exception", action + ": " + error.what());
    } catch (...) {
        Fail("exception", action + ": an exception that is no std::exception");
    }
    const bool told = fakes_.messages.shown.size() != messagesBefore;
    // The screen is checked even after an exception, which leaves the exception as the kept
    // failure.
    CheckScreen(Clock::now() - start, action);
    // A solve that reset a field or stopped at one is not a settled screen: its later checks
    // compared the numbers as read, so only a quiet solve must be repeatable.
    if (action == "solve" && !told) CheckSolveAgain();
    // Finish requires this quiet flag before comparing with a fresh program.
    lastSolveQuiet_ = action == "solve" && !told;
}

void Session::Perform(const std::string& action) {
    app::MainWindow& main = program_->mainWindow();
    // Actions read "verb:target=argument". Only the first ':' and the first '=' split, so the
    // argument may itself contain '='. For example, "set:Options.Edit3=1,5" names window
    // "Options", control "Edit3" and text "1,5".
    const size_t colon = action.find(':');
    const std::string verb = action.substr(0, colon);
    const std::string rest = colon == std::string::npos ? std::string() : action.substr(colon + 1);
    const bool menus = main.shown() && main.enabled();
    if (verb == "solve") {
        if (main.solveButton.interactive()) gestures_.Click(main.solveButton);
        return;
    }
    if (verb == "page") {
        const int page = ParseInt(rest);
        if (menus && page >= 0 && page < app::kPageCount)
            main.RunCommand(app::kPages[static_cast<size_t>(page)].menuHandler);
        return;
    }
    if (verb == "menu") {
        if (menus) main.RunCommand(rest);
        return;
    }
    if (verb == "close") {
        if (form::Window* window = program_->FindWindow(rest); window && window->shown()) gestures_.Close(*window);
        return;
    }
    const size_t equals = rest.find('=');
    const std::string target = rest.substr(0, equals);
    const std::string argument = equals == std::string::npos ? std::string() : rest.substr(equals + 1);
    form::Control* control = nullptr;
    if (const size_t dot = target.find('.'); dot != std::string::npos) {
        if (form::Window* window = program_->FindWindow(target.substr(0, dot)))
            control = window->Find(target.substr(dot + 1));
    } else {
        control = main.Find(target);
    }
    // A missing or non-interactive target is skipped silently, so a shortened script whose target
    // no longer exists still replays.
    if (!control || !control->interactive()) return;
    auto* field = dynamic_cast<form::Edit*>(control);
    if (verb == "set" && field && !field->readOnly()) {
        gestures_.Type(*field, argument);
        // typed_ keeps, for each field, the form::TypedText of the argument and the field's
        // maxLength. typedTexts_ gathers all of them for the handover rule in CheckScreen.
        typed_[field] = form::TypedText(argument, field->maxLength());
        typedTexts_.insert(typed_[field]);
    } else if (verb == "enter" && field) {
        gestures_.Enter(*field);
    } else if (verb == "focus" && field) {
        gestures_.Focus(*field);
    } else if (verb == "leave") {
        gestures_.Leave(*control);
    } else if (verb == "select" || verb == "tab") {
        // A failed index parse reaches Select as -1.
        gestures_.Select(*control, ParseInt(argument));
    } else if (verb == "check") {
        // Only "1" checks the box, and any other argument clears it; likewise "up" spins +1 and
        // anything else spins -1.
        if (auto* box = dynamic_cast<form::CheckBox*>(control)) gestures_.Check(*box, argument == "1");
    } else if (verb == "spin") {
        if (auto* spinner = dynamic_cast<form::UpDown*>(control)) gestures_.Spin(*spinner, argument == "up" ? 1 : -1);
    } else if (verb == "track") {
        if (auto* bar = dynamic_cast<form::TrackBar*>(control)) gestures_.Track(*bar, ParseInt(argument));
    } else if (verb == "click") {
        gestures_.Click(*control);
    }
}

void Session::CheckScreen(Clock::duration took, const std::string& action) {
    // The time limit is checked first, so a slow step counts as a failure even when its screen is
    // fine.
    if (took > limits_.step) {
        Fail("slow", action + " took " +
                         std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()) + " ms");
    }
    for (form::Window* window : program_->windows()) {
        if (!window->shown()) continue;
        for (const ShownText& shown : nonFinite_.Shown(*window)) {
            // The user's own text, in the field it was typed into or in an input field it was
            // handed over to as it stands (the wavelength page's "Er Eff Calculator").
            const auto* field = dynamic_cast<const form::Edit*>(shown.control);
            // The lookup also runs for non-Edit controls with a null key; no field is recorded
            // under null, so the lookup fails and only the rules below decide.
            const auto typed = typed_.find(field);
            if (typed != typed_.end() && typed->second == shown.text) continue;
            // A typed text shown in another editable field is allowed as well, since one field may
            // hand its input to another.
            if (field && !field->readOnly() && typedTexts_.contains(shown.text)) continue;
            Fail("non-finite", "after " + action + ": " + ScriptName(*shown.control, program_->mainWindow()) +
                                   " shows '" + shown.text + "'");
        }
    }
}

void Session::CheckSolveAgain() {
    app::MainWindow& main = program_->mainWindow();
    // Skipped once the program has exited or when Solve cannot be clicked, as behind a modal
    // dialog.
    if (ended() || !main.solveButton.interactive()) return;
    const std::vector<ShownText> before = VisibleTexts(main);
    // The second click must leave every shown text as it was; any difference is reported as a
    // stale solve.
    gestures_.Click(main.solveButton);
    const std::vector<ShownText> after = VisibleTexts(main);
    if (const std::string difference = FirstDifference(before, after); !difference.empty())
        Fail("stale", "solving again changed " + difference);
    // A settled impedance page shows what its formula gives: a number, or "Error" where it has none.
    const bool manualCopper = program_->programOptions().manualCopperWeight.checked();
    if (const std::string disagreement = ImpedanceDisagreement(main, manualCopper); !disagreement.empty())
        Fail("formula", disagreement);
}

void Session::Finish() {
    if (ended()) return;
    // Each close goes through Run, so it is recorded in the script and checked like any other
    // step.
    for (form::Window* window : program_->windows())
        if (window != &program_->mainWindow() && window->shown()) Run("close:" + window->name());
    if (ended() || !program_->mainWindow().solveButton.interactive()) return;
    // The final solve sets lastSolveQuiet_, which the fresh check below requires.
    Run("solve");
    // With manual copper weight on, the options panel shows what the page was when it was
    // switched on (on the pages 13 to 19 it stays as it was, and no page change redoes it), and
    // the manual fields hold what was written then: no fresh program can be led there.
    const bool manualCopper = program_->programOptions().manualCopperWeight.checked();
    if (limits_.freshCheck && !failure_ && lastSolveQuiet_ && !manualCopper) CheckFreshProgram();
}

// The same settings, decimal style, page, choices and typed inputs given to a fresh program
// through gestures, then "Solve!": every text on the main window must come out the same.
void Session::CheckFreshProgram() {
    // The fresh program starts from a copy of the session's current settings values, not the
    // defaults, so it reads the same stored settings.
    app::MainWindow& main = program_->mainWindow();
    form::FakeServices freshServices;
    freshServices.settings.values = fakes_.settings.values;
    app::Program fresh(freshServices.services(), StyleOf(decimal_));
    fresh.Start();
    app::MainWindow& other = fresh.mainWindow();
    const form::Gestures gestures(freshServices.messages);
    // The unit system first (it converts the fields), then the other choices until they settle,
    // before and after the page is opened (a page may refuse a choice another page took, such as
    // a material, and keep it when it is opened with it).
    if (other.unitsList.itemIndex() != main.unitsList.itemIndex())
        gestures.Pick(other.unitsList, main.unitsList.itemIndex());
    // "Custom" keeps the current factor of the laminate chosen before it: choose one with the same.
    for (int item = 0; item < static_cast<int>(other.materialList.items().size()) &&
                       other.materialCurrentFactor() != main.materialCurrentFactor();
         ++item)
        gestures.Pick(other.materialList, item);
    for (form::Window* window : program_->windows())
        if (window != &main) MatchChoices(*window, *fresh.FindWindow(window->name()), gestures, false);
    const auto openPage = [&](int page) { other.RunCommand(app::kPages[static_cast<size_t>(page)].menuHandler); };
    for (int round = 0; round < 6; ++round) {
        // Rounds 0 and 1 always run, the page is opened in round 2, and from round 2 on a round
        // that moves nothing ends the loop.
        if (round == 2 && other.currentPageNumber() != main.currentPageNumber()) openPage(main.currentPageNumber());
        if (!MatchChoices(main, other, gestures, true) && round >= 2) break;
    }
    // A page may refuse a choice (the Er effective page refuses "Air") that it keeps when it is
    // opened with it: choose it where it is taken, then come back.
    if (other.materialList.itemIndex() != main.materialList.itemIndex() && main.materialList.showing()) {
        // Visits the pages in order, picking main's material wherever the list takes a gesture,
        // until it matches. Then it returns to main's page and matches the choices again.
        for (int page = 0; page < app::kPageCount && other.materialList.itemIndex() != main.materialList.itemIndex();
             ++page) {
            openPage(page);
            if (other.materialList.interactive()) gestures.Pick(other.materialList, main.materialList.itemIndex());
        }
        openPage(main.currentPageNumber());
        MatchChoices(main, other, gestures, true);
    }
    if (other.currentPageNumber() != main.currentPageNumber()) {
        Fail("fresh", "a fresh program cannot open page " + std::to_string(main.currentPageNumber()));
        return;
    }
    for (const form::Control* control : main.controls()) {
        auto* field = dynamic_cast<const form::Edit*>(control);
        if (!field || field->readOnly() || !field->showing()) continue;
        auto* peer = other.FindAs<form::Edit>(field->name());
        // Fills only showing, editable fields whose text differs, copying the text exactly as main
        // shows it.
        if (peer && peer->showing() && peer->text() != field->text()) gestures.Fill(*peer, field->text());
    }
    if (!other.solveButton.interactive()) {
        Fail("fresh", "Solve! is not reachable in a fresh program given the same inputs");
        return;
    }
    // Leaving an emptied Tg field shows "FR-4 STD" without choosing it: the current factor of
    // the laminate chosen before stays, and the list no longer says which that was.
    if (other.materialCurrentFactor() != main.materialCurrentFactor()) return;
    freshCompared_ = true;
    // A message here may be a hidden field's reset (a field the page does not use): only what
    // shows counts.
    gestures.Click(other.solveButton);
    if (const std::string difference = FirstDifference(Comparable(main), Comparable(other)); !difference.empty())
        Fail("fresh", "a fresh program given the same inputs differs: " + difference);
}

SessionResult RunRandomSession(Choices& choices, int steps, Limits limits) {
    // Point is listed twice, so half the sessions use point, a quarter comma and a quarter the
    // other style.
    static constexpr form::DecimalStyle::Kind kStyles[] = {
        form::DecimalStyle::Kind::Point, form::DecimalStyle::Kind::Point, form::DecimalStyle::Kind::Comma,
        form::DecimalStyle::Kind::Other};
    Session session(kStyles[choices.Below(4)], limits);
    // Stops at the first failure, an exit, exhausted choices, or the step limit, whichever comes
    // first.
    for (int step = 0; step < steps && !session.failure() && !session.ended() && !choices.Exhausted(); ++step)
        session.RandomStep(choices);
    if (!session.failure()) session.Finish();
    return {session.decimal(), session.actions(), session.failure()};
}

SessionResult ReplaySession(form::DecimalStyle::Kind decimal, const std::vector<std::string>& actions, Limits limits) {
    // Replays take the decimal style as given instead of drawing it, so a printed script runs the
    // same session.
    Session session(decimal, limits);
    for (const std::string& action : actions) {
        if (session.failure() || session.ended()) break;
        session.Replay(action);
    }
    if (!session.failure()) session.Finish();
    return {session.decimal(), session.actions(), session.failure()};
}

std::vector<std::string> Shrink(form::DecimalStyle::Kind decimal, std::vector<std::string> actions,
                                const std::string& kind, Limits limits) {
    // A candidate counts when its replay fails with the same kind; the detail may differ.
    auto failsAlike = [&](const std::vector<std::string>& candidate) {
        const SessionResult result = ReplaySession(decimal, candidate, limits);
        return result.failure && result.failure->kind == kind;
    };
    // Drop chunks, halving their size down to single actions, while the replay still fails alike.
    for (size_t chunk = std::max<size_t>(actions.size() / 2, 1); chunk >= 1; chunk /= 2) {
        for (size_t at = 0; at < actions.size();) {
            std::vector<std::string> candidate = actions;
            candidate.erase(candidate.begin() + static_cast<std::ptrdiff_t>(at),
                            candidate.begin() + static_cast<std::ptrdiff_t>(std::min(at + chunk, actions.size())));
            if (failsAlike(candidate)) actions = std::move(candidate);
            else at += chunk;
        }
        if (chunk == 1) break;
    }
    return actions;
}

std::string ScriptLine(form::DecimalStyle::Kind decimal, const std::vector<std::string>& actions) {
    // For example, comma style with ["set:Edit1=1,5", "solve"] gives "... --decimal comma
    // set:Edit1=1,5 solve", because ':', '=' and ',' need no quotes.
    std::string line = "kalvex-cli script --decimal ";
    line += DecimalWord(decimal);
    for (const std::string& action : actions) line += " " + ShellQuote(action);
    return line;
}

}  // namespace fuzz

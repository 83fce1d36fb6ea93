#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "form/decimal.hpp"
#include "form/fakes.hpp"
#include "form/gestures.hpp"
#include "program/program.hpp"
#include "fuzz/choices.hpp"
#include "fuzz/screen.hpp"

namespace fuzz {

// What a session found wrong: the kind ("non-finite", "slow", "stale", "fresh", "exception")
// and what was seen.
struct Failure {
    std::string kind;
    std::string detail;
};

struct Limits {
    // A gesture that takes longer is a failure (a sanitizer build is several times slower).
    std::chrono::milliseconds step {
#if defined(__SANITIZE_ADDRESS__) || defined(__OPTIMIZE__) == 0
        5000
#else
        1000
#endif
    };
    // Whether the end of a session compares its screen with a fresh program's.
    bool freshCheck = true;
};

// One user session on the whole headless program, started as the desktop program starts on a
// machine holding the installed defaults. Every gesture goes through form::Gestures on a control a
// user can reach (shown and enabled), is written down in the `kalvex-cli script` action syntax, and
// is followed by the checks:
//   - no control on a shown window spells a non-finite number, apart from a field's own typed text;
//   - the gesture took less than Limits::step;
//   - after "Solve!", solving again changes no visible text (no stale result);
// and Finish() adds: with the dialogs closed and the page solved, a fresh program given the same
// settings, choices and typed inputs through gestures shows the same texts on the page.
class Session {
public:
    Session(form::DecimalStyle::Kind decimal, Limits limits = {});
    ~Session();

    // Draws one gesture a user could make now, performs it and checks what it left.
    void RandomStep(Choices& choices);
    // Performs a written action (a control that cannot be reached ignores it), then the checks.
    void Replay(const std::string& action);
    // The end-of-session checks (closes the dialogs and solves first; those gestures are written
    // down too).
    void Finish();

    bool ended() const;  // an exit command or the install dialog's "Run " ended the program
    const std::optional<Failure>& failure() const { return failure_; }
    // The actions so far; safe to read from a watchdog thread.
    std::vector<std::string> actions() const;
    form::DecimalStyle::Kind decimal() const { return decimal_; }
    // Whether Finish() compared the screen with a fresh program's (it does not when the last
    // solve told something, or the screen depends on the session's history by design).
    bool freshCompared() const { return freshCompared_; }

    app::Program& program() { return *program_; }

private:
    struct Target;
    void Perform(const std::string& action);
    void Run(const std::string& action);
    void CheckScreen(std::chrono::steady_clock::duration took, const std::string& action);
    void CheckSolveAgain();
    void CheckFreshProgram();
    void Fail(std::string kind, std::string detail);

    form::DecimalStyle::Kind decimal_;
    Limits limits_;
    form::FakeServices fakes_;
    std::unique_ptr<app::Program> program_;
    form::Gestures gestures_;
    // What the user typed last into each field: a field may show its own "nan".
    std::map<const form::Edit*, std::string> typed_;
    std::set<std::string> typedTexts_;
    NonFiniteWatch nonFinite_;
    mutable std::mutex actionsMutex_;
    std::vector<std::string> actions_;
    std::optional<Failure> failure_;
    bool lastSolveQuiet_ = false;
    bool freshCompared_ = false;
};

form::DecimalStyle StyleOf(form::DecimalStyle::Kind kind);
// The `--decimal` word of kalvex-cli for the style.
const char* DecimalWord(form::DecimalStyle::Kind kind);

struct SessionResult {
    form::DecimalStyle::Kind decimal;
    std::vector<std::string> actions;
    std::optional<Failure> failure;
};

// A whole random session of at most `steps` gestures; the decimal style is drawn first.
SessionResult RunRandomSession(Choices& choices, int steps, Limits limits = {});
// Replays written actions in a fresh session and runs the end checks.
SessionResult ReplaySession(form::DecimalStyle::Kind decimal, const std::vector<std::string>& actions,
                            Limits limits = {});
// Drops actions while the replay still fails the same way; the shortest list found.
std::vector<std::string> Shrink(form::DecimalStyle::Kind decimal, std::vector<std::string> actions,
                                const std::string& kind, Limits limits = {});
// The failing session as a command line a developer can paste.
std::string ScriptLine(form::DecimalStyle::Kind decimal, const std::vector<std::string>& actions);

}  // namespace fuzz

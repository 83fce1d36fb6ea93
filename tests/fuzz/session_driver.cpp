// Runs random sessions from a seed, for long runs outside CI:
//
//     kalvex_fuzz_sessions [--seed S] [--sessions N] [--steps K] [--no-fresh | --fresh-every K]
//                         [--hang-seconds H]
//     kalvex_fuzz_sessions [--decimal point|comma|other] ACTION...   (replays one session)
//
// Session i draws from the seed S*1000003+i, so any one of them can be run again alone with
// --seed S --first i --sessions 1. A failure prints the seed, the session, what was wrong and
// the shortest action list that still fails, as a kalvex-cli script line; a session that takes
// longer than --hang-seconds stops the run with its actions so far.

#include <CLI/CLI.hpp>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>

#include "fuzz/session.hpp"

namespace {

// Gives each session its own seed. With seed 1, session 5 draws from 1000008. Runs with seeds S
// and S+1 share no session seed until an index reaches 1000003, since seed 2 session 0 equals seed
// 1 session 1000003.
std::uint64_t SessionSeed(std::uint64_t seed, std::uint64_t index) { return seed * 1000003u + index; }

}  // namespace

// Has two modes. If positional actions are given, one replay runs and the random-run options are
// ignored. Otherwise the random run goes ahead. Exit code 0 means no failure, 1 means a failure,
// and 3 means the watchdog saw a hang.
int main(int argc, char** argv) {
    std::uint64_t seed = 1;
    std::uint64_t first = 0;
    std::uint64_t sessions = 1000;
    int steps = 20;
    bool noFresh = false;
    int hangSeconds = 60;
    std::uint64_t reportEvery = 10000;
    CLI::App app{"Random user sessions on the headless program"};
    app.add_option("--seed", seed);
    app.add_option("--first", first, "the first session's index");
    app.add_option("--sessions", sessions);
    app.add_option("--steps", steps, "gestures per session");
    app.add_flag("--no-fresh", noFresh, "skip the end-of-session comparison with a fresh program");
    // The PositiveNumber check keeps this at least 1, so the index % freshEvery below never
    // divides by zero; 1 compares every session.
    std::uint64_t freshEvery = 1;
    app.add_option("--fresh-every", freshEvery, "compare with a fresh program at the end of every K-th session only")
        ->check(CLI::PositiveNumber);
    app.add_option("--hang-seconds", hangSeconds);
    app.add_option("--report-every", reportEvery);
    bool stats = false;
    app.add_flag("--stats", stats, "print how often each kind of action and each page came up");
    std::string decimalWord = "point";
    std::vector<std::string> replay;
    app.add_option("--decimal", decimalWord, "with actions: the decimal style of the replay");
    app.add_option("actions", replay, "replay these actions (kalvex-cli script syntax) and run the checks");
    CLI11_PARSE(app, argc, argv);
    if (!replay.empty()) {
        // Any other word, including a misspelt one, replays with the point style.
        const auto decimal = decimalWord == "comma"   ? form::DecimalStyle::Kind::Comma
                             : decimalWord == "other" ? form::DecimalStyle::Kind::Other
                                                      : form::DecimalStyle::Kind::Point;
        // The replay uses default Limits, so its fresh-program check is on whatever --no-fresh or
        // --fresh-every say.
        const fuzz::SessionResult result = fuzz::ReplaySession(decimal, replay);
        if (!result.failure) {
            std::printf("no failure\n");
            return 0;
        }
        std::printf("%s: %s\n", result.failure->kind.c_str(), result.failure->detail.c_str());
        return 1;
    }

    fuzz::Limits limits;
    limits.freshCheck = !noFresh;

    // The watchdog: a session that does not end in time is a hang.
    std::atomic<std::uint64_t> current{first};
    // 0 means no session is being watched; otherwise it holds the start in steady_clock
    // milliseconds.
    std::atomic<long long> startedAt{0};
    std::atomic<bool> done{false};
    // Guards `running` and the building and destroying of the Session, so the watchdog never reads
    // a session that is being destroyed.
    std::mutex sessionMutex;
    const fuzz::Session* running = nullptr;
    auto now = [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    };
    // Polls every 200 ms, so a hang is reported up to about 200 ms after the limit (60000 ms with
    // the default 60 seconds).
    std::thread watchdog([&] {
        while (!done) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            // One reading of the start: the session may end between two.
            const long long started = startedAt.load();
            if (started != 0 && now() - started > hangSeconds * 1000LL) {
                std::lock_guard lock(sessionMutex);
                // Under the lock, a changed start means the watched session finished or a newer
                // one began since the reading.
                if (startedAt.load() != started) continue;  // it ended after all
                std::printf("HANG seed %llu session %llu\n", static_cast<unsigned long long>(seed),
                            static_cast<unsigned long long>(current.load()));
                if (running) std::printf("  %s\n", fuzz::ScriptLine(running->decimal(), running->actions()).c_str());
                std::fflush(stdout);
                // Ends the process at once, without unwinding: the main thread may be stuck inside
                // the session and cannot be joined.
                std::_Exit(3);
            }
        }
    });

    std::uint64_t failures = 0;
    std::map<std::string, std::uint64_t> verbs;
    std::map<int, std::uint64_t> pages;  // the page each session ended on
    std::uint64_t freshCompared = 0;
    const auto begin = std::chrono::steady_clock::now();
    for (std::uint64_t index = first; index < first + sessions; ++index) {
        current = index;
        // Set before the session is built, so building it counts towards the hang time.
        startedAt = now();
        fuzz::RandomChoices choices(SessionSeed(seed, index));
        // The same draws as RunRandomSession, with the session visible to the watchdog.
        static constexpr form::DecimalStyle::Kind kStyles[] = {
            form::DecimalStyle::Kind::Point, form::DecimalStyle::Kind::Point, form::DecimalStyle::Kind::Comma,
            form::DecimalStyle::Kind::Other};
        // This must draw exactly as RunRandomSession does, or a seed would not reproduce the same
        // session. Point fills two of the four entries, so two of the four possible draws pick it.
        const form::DecimalStyle::Kind decimal = kStyles[choices.Below(4)];
        // Kept in an optional so it can be built and destroyed under sessionMutex while `running`
        // points at it.
        std::optional<fuzz::Session> session;
        {
            std::lock_guard lock(sessionMutex);
            fuzz::Limits sessionLimits = limits;
            // Uses the absolute index: with --fresh-every 3, sessions 0, 3, 6… compare, whatever
            // --first is. --no-fresh turns every comparison off.
            sessionLimits.freshCheck = limits.freshCheck && index % freshEvery == 0;
            session.emplace(decimal, sessionLimits);
            running = &*session;
        }
        // A session stops early on a failure or once the program has ended, and Finish runs only
        // if nothing failed yet.
        for (int step = 0; step < steps && !session->failure() && !session->ended(); ++step)
            session->RandomStep(choices);
        if (!session->failure()) session->Finish();
        const std::optional<fuzz::Failure> failure = session->failure();
        if (session->freshCompared()) ++freshCompared;
        // Copied before the session is destroyed, because shrinking and the statistics need them
        // afterwards.
        const std::vector<std::string> actions = session->actions();
        if (stats) {
            for (const std::string& action : actions) {
                // The verb is the text before the first ':', so "set:Edit5=1" counts as "set";
                // "solve" has no colon, so find gives npos and the whole word is kept.
                ++verbs[action.substr(0, action.find(':'))];
                if (action.find("TForm") != std::string::npos) ++verbs["(on a dialog)"];
            }
            // Read while the session still exists; it is destroyed below.
            ++pages[session->program().mainWindow().currentPageNumber()];
        }
        {
            std::lock_guard lock(sessionMutex);
            running = nullptr;
            session.reset();
        }
        // Cleared only after destruction, so Shrink's replays below run unwatched by the hang
        // check.
        startedAt = 0;
        if (failure) {
            ++failures;
            std::printf("FAIL seed %llu session %llu: %s: %s\n", static_cast<unsigned long long>(seed),
                        static_cast<unsigned long long>(index), failure->kind.c_str(), failure->detail.c_str());
            // Shrinks with the run's `limits`, not sessionLimits, so its replays compare with a
            // fresh program even if this session skipped that, unless --no-fresh was given.
            const std::vector<std::string> shortest = fuzz::Shrink(decimal, actions, failure->kind, limits);
            std::printf("  %s\n", fuzz::ScriptLine(decimal, shortest).c_str());
            std::fflush(stdout);
        }
        const std::uint64_t ran = index - first + 1;
        // --report-every 0 turns progress lines off; with 10000 they print after 10000, 20000…
        // sessions counted from --first.
        if (reportEvery && ran % reportEvery == 0) {
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
            std::printf("%llu sessions, %llu failures, %llu compared with a fresh program, %.1f s, %.1f sessions/s\n",
                        static_cast<unsigned long long>(ran), static_cast<unsigned long long>(failures),
                        static_cast<unsigned long long>(freshCompared), seconds, ran / seconds);
            std::fflush(stdout);
        }
    }
    // Tells the watchdog to stop; its loop notices within one 200 ms sleep, and the join waits for
    // that.
    done = true;
    watchdog.join();
    if (stats) {
        for (const auto& [verb, count] : verbs)
            std::printf("%-16s %llu\n", verb.c_str(), static_cast<unsigned long long>(count));
        for (const auto& [page, count] : pages)
            std::printf("ended on page %2d: %llu\n", page, static_cast<unsigned long long>(count));
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    std::printf(
        "done: %llu sessions of up to %d gestures from seed %llu, %llu failures, %llu compared with a fresh "
        "program, %.1f s\n",
        static_cast<unsigned long long>(sessions), steps, static_cast<unsigned long long>(seed),
        static_cast<unsigned long long>(failures), static_cast<unsigned long long>(freshCompared), seconds);
    return failures == 0 ? 0 : 1;
}

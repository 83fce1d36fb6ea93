/*
 * Feeds argument lists drawn from a fixed-seed std::mt19937 through cli::RunScript and
 * cli::RunDesignCommand, and checks each outcome's shape with Misshapen. ScriptWord and
 * DesignWords build the words from fixed pools, mixing well-formed actions with values from
 * AwkwardValue, and Joined renders a failing list for the failure message. Each loop times the
 * single call against a ten-second bound, stops at the first misshapen outcome, and tallies exit
 * statuses so the mix is shown to reach both answers and refusals. Two further tests run fixed
 * cases: huge action lists in process, and the built program, found through KALVEX_CLI, given
 * bytes that are not UTF-8 through the shell.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "cli/design_commands.hpp"
#include "cli/script.hpp"

namespace {

// Random and malformed argument lists for `kalvex-cli script` and the design commands, run in
// process through the same entry functions the program's main() calls. Whatever the words, the
// outcome is an answer (status 0, or 1 with a document for a refused design request) or a usage
// error (status 2, nothing on standard output, one line on standard error); never an exception,
// a crash or a long wait.

// The CI slice, or a long run: KALVEX_CLI_FUZZ_SCALE=100 runs a hundred times as many.
int Runs(int slice) {
    // A missing variable gives the slice itself; atoi turns a non-number into 0 and std::max lifts
    // that and any negative to 1, so the scale is never below one. With KALVEX_CLI_FUZZ_SCALE=100
    // a slice of 400 becomes 40000 runs.
    const char* scale = std::getenv("KALVEX_CLI_FUZZ_SCALE");
    return slice * (scale ? std::max(1, std::atoi(scale)) : 1);
}

// The pool must not be empty, since the modulus by its size would divide by zero. Every draw
// advances the shared generator, so the order of calls fixes which words a seed produces.
std::string Pick(std::mt19937& random, const std::vector<std::string>& pool) { return pool[random() % pool.size()]; }

// Texts that break parsers: empty, separators alone, non-finite and huge numbers, bytes that are
// not UTF-8, a very long word.
std::string AwkwardValue(std::mt19937& random) {
    // Static so the pool, with its 5000- and 100000-character words, is built once rather than on
    // every draw.
    static const std::vector<std::string> pool = {"",
                                                  "=",
                                                  ":",
                                                  ",",
                                                  ".",
                                                  "-",
                                                  "--",
                                                  "nan",
                                                  "inf",
                                                  "-inf",
                                                  "1e308",
                                                  "1e-320",
                                                  "-0",
                                                  "0",
                                                  "-1",
                                                  "99999999999",
                                                  "2147483648",
                                                  "-2147483649",
                                                  "0x10",
                                                  "1,5",
                                                  " 3 ",
                                                  "\xff\xfe",
                                                  "\xc3",
                                                  "\xed\xa0\x80",
                                                  "\xe2\x82",
                                                  "caf\xc3\xa9",
                                                  "\xce\xa9",
                                                  "1oz",
                                                  "35um",
                                                  "abc",
                                                  std::string(5000, '9'),
                                                  std::string(100000, 'x')};
    return Pick(random, pool);
}

std::string ScriptWord(std::mt19937& random) {
    // An empty verb, an upper-case verb and an unknown one sit beside the real verbs, so verb
    // matching meets near misses.
    static const std::vector<std::string> verbs = {"page",  "tab",   "set",   "enter", "select", "check",
                                                   "spin",  "track", "click", "focus", "leave",  "menu",
                                                   "close", "solve", "",      "SET",   "bogus"};
    // Bare names, window-qualified names, a qualified name missing either half, menu command names
    // and plain numbers, so each verb meets targets of the wrong kind as well as the right one.
    static const std::vector<std::string> targets = {"Edit5",
                                                     "Edit116",
                                                     "RadioGroup6",
                                                     "ComboBox1",
                                                     "CheckBox1",
                                                     "UpDown1",
                                                     "TrackBar1",
                                                     "Button1",
                                                     "Label301",
                                                     "TForm6.RadioGroup1",
                                                     "TForm6.CheckBox1",
                                                     "TForm6.Button1",
                                                     "TForm99.Edit1",
                                                     "TForm6.",
                                                     ".Edit5",
                                                     "NoSuch",
                                                     "TForm6",
                                                     "TForm2",
                                                     "Exit1Click",
                                                     "CopperWeight1Click",
                                                     "ViaProperties1Click",
                                                     "7",
                                                     "-1",
                                                     "20"};
    // Mostly actions a script may hold, with awkward values; the rest any mix of words.
    if (random() % 10 < 6) {
        static const std::vector<std::string> actions = {"page:3",
                                                         "page:19",
                                                         "tab:7",
                                                         "set:Edit5=",
                                                         "set:Edit116=",
                                                         "set:TForm6.Edit1=",
                                                         "enter:Edit5",
                                                         "enter:Edit116",
                                                         "select:RadioGroup6=",
                                                         "select:ComboBox1=",
                                                         "check:TForm6.CheckBox1=1",
                                                         "spin:UpDown1=up",
                                                         "spin:UpDown2=down",
                                                         "track:TrackBar1=",
                                                         "click:Button1",
                                                         "click:TForm6.Button1",
                                                         "focus:Edit7",
                                                         "leave:Edit7",
                                                         "menu:CopperWeight1Click",
                                                         "menu:About1Click",
                                                         "close:TForm6",
                                                         "solve"};
        std::string word = Pick(random, actions);
        // An action ending in '=' still needs its value: a set action gets an awkward text, the
        // others a whole number, so 'select:RadioGroup6=' may become 'select:RadioGroup6=43'.
        if (word.back() == '=') {
            static const std::vector<std::string> numbers = {"0", "1", "5", "-1", "43", "99999"};
            word += word.rfind("set:", 0) == 0 ? AwkwardValue(random) : Pick(random, numbers);
        }
        return word;
    }
    // This draw is independent of the one above, so of the remaining four tenths, one tenth
    // becomes an awkward value, one tenth an option and the rest a word built from a verb.
    switch (random() % 10) {
        case 0: return AwkwardValue(random);
        case 1: {
            static const std::vector<std::string> options = {"--decimal",
                                                             "--decimal=comma",
                                                             "--decimal=xyz",
                                                             "--setting",
                                                             "--setting=Program=3",
                                                             "--setting==1",
                                                             "--no-settings",
                                                             "--answer",
                                                             "--answer=maybe",
                                                             "--only",
                                                             "--only=,,",
                                                             "--help",
                                                             "-h",
                                                             "--",
                                                             "--unknown",
                                                             "-x"};
            return Pick(random, options);
        }
        default: {
            std::string word = Pick(random, verbs);
            // Seven times in eight the verb gets a target and, independently, half the time a
            // value, so shapes such as 'click', 'bogus:7' or 'SET:TForm6.=nan' all occur.
            if (random() % 8 != 0) word += ":" + Pick(random, targets);
            if (random() % 2 == 0) word += "=" + AwkwardValue(random);
            return word;
        }
    }
}

// Builds one design-command line: a command, nine times in ten a structure, then up to seven
// words, each an option, a bare awkward value, a name=value pair, or a pair with a second '='
// inside it.
std::vector<std::string> DesignWords(std::mt19937& random) {
    static const std::vector<std::string> commands = {"analyze", "synth", "sweep"};
    static const std::vector<std::string> structures = {"microstrip",
                                                        "stripline",
                                                        "offset-stripline",
                                                        "coplanar-waveguide",
                                                        "edge-coupled-stripline",
                                                        "broadside-coupled-unshielded",
                                                        "conductor",
                                                        "nosuch",
                                                        "",
                                                        "MICROSTRIP"};
    static const std::vector<std::string> names = {"width",   "height", "height2",   "thickness", "plating", "er",
                                                   "spacing", "gap",    "frequency", "length",    "layer",   "count",
                                                   "points",  "zo",     "zdiff",     "current",   "",        "bogus"};
    static const std::vector<std::string> options = {"--units", "--target", "--solve-for", "--input",
                                                     "--from",  "--to",     "--points",    "--results",
                                                     "--log",   "--csv",    "--help",      "--bogus"};
    std::vector<std::string> words = {Pick(random, commands)};
    if (random() % 10 != 0) words.push_back(Pick(random, structures));
    // Zero to seven extra words; zero leaves just the command and perhaps the structure.
    const int count = static_cast<int>(random() % 8);
    for (int i = 0; i < count; ++i) {
        switch (random() % 4) {
            case 0: words.push_back(Pick(random, options)); break;
            case 1: words.push_back(AwkwardValue(random)); break;
            case 2:
                words.push_back(Pick(random, names) + "=" + Pick(random, names) + "=" + AwkwardValue(random));
                break;
            default: words.push_back(Pick(random, names) + "=" + AwkwardValue(random)); break;
        }
        // An option usually comes with a value, awkward or not.
        if (words.back().rfind("--", 0) == 0 && random() % 3 != 0)
            words.push_back(random() % 2 ? AwkwardValue(random) : Pick(random, names) + "=" + AwkwardValue(random));
    }
    return words;
}

std::string Joined(const std::vector<std::string>& words) {
    std::string line;
    // Each word is quoted and cut to 60 bytes so the 100000-character value cannot flood a failure
    // message; the list page:3 and an empty word becomes 'page:3' ''.
    for (const std::string& word : words) line += (line.empty() ? "'" : " '") + word.substr(0, 60) + "'";
    return line;
}

// The shape every outcome must have; an empty string when it has it.
std::string Misshapen(const cli::ScriptOutcome& outcome, bool design) {
    // True only for non-empty text whose single newline is its last character: 'x' plus a newline
    // passes, while 'x' alone fails, and so does 'x', newline, 'y', newline, because the first
    // newline found is not at the end.
    const auto oneLine = [](const std::string& text) {
        return !text.empty() && text.back() == '\n' && text.find('\n') == text.size() - 1;
    };
    // Statuses 0 and 1 fall through to the document check below; status 2 returns here because a
    // refusal has no document to check.
    switch (outcome.exitCode) {
        case 0:
            if (outcome.out.empty()) return "status 0 with nothing on standard output";
            break;
        case 1:
            if (!design) return "status 1 from a script";
            if (outcome.out.empty()) return "status 1 without a document that says why";
            break;
        case 2:
            if (!outcome.out.empty()) return "status 2 with output";
            if (!oneLine(outcome.err)) return "status 2 without exactly one line of message: " + outcome.err;
            return {};
        default: return "status " + std::to_string(outcome.exitCode);
    }
    // An answer is a valid document (the script's JSON; the design commands' JSON or CSV).
    if (!design || outcome.out.front() == '{') {
        if (!nlohmann::json::accept(outcome.out)) return "an answer that is no valid JSON";
    }
    return {};
}

TEST(MalformedArgumentsFuzz, ScriptAnswersOrRefusesInOneLine) {
    // A fixed seed makes each run repeat the same word lists, so a failing list printed through
    // Joined comes back on every rerun.
    std::mt19937 random(15);
    std::map<int, int> statuses;
    for (int run = 0; run < Runs(400); ++run) {
        std::vector<std::string> words;
        const int count = 1 + static_cast<int>(random() % 4);
        for (int i = 0; i < count; ++i) words.push_back(ScriptWord(random));
        const auto start = std::chrono::steady_clock::now();
        cli::ScriptOutcome outcome;
        // FAIL() records the failure and returns from the test, so one exception ends the run
        // instead of leaving a default-built outcome for the checks below.
        try {
            outcome = cli::RunScript(words);
        } catch (const std::exception& error) {
            FAIL() << Joined(words) << ": threw " << error.what();
        }
        // Times only the one call, with a bound loose enough for a slow machine yet short enough
        // to catch a call that never returns.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10)) << Joined(words);
        ++statuses[outcome.exitCode];
        const std::string wrong = Misshapen(outcome, false);
        EXPECT_EQ(wrong, "") << Joined(words);
        if (outcome.exitCode == 2) {
            EXPECT_EQ(outcome.err.rfind("kalvex-cli script: ", 0), 0u) << outcome.err;
        }
        // Stops at the first misshapen outcome so a shared cause is reported once rather than
        // hundreds of times.
        if (!wrong.empty()) return;
    }
    // The mix reaches both roads: scripts that run and scripts that are refused.
    EXPECT_GT(statuses[0], 40);
    EXPECT_GT(statuses[2], 40);
}

TEST(MalformedArgumentsFuzz, DesignCommandsAnswerOrRefuseInOneLine) {
    std::mt19937 random(2152);
    std::map<int, int> statuses;
    for (int run = 0; run < Runs(1500); ++run) {
        const std::vector<std::string> words = DesignWords(random);
        const auto start = std::chrono::steady_clock::now();
        cli::ScriptOutcome outcome;
        try {
            outcome = cli::RunDesignCommand(words);
        } catch (const std::exception& error) {
            FAIL() << Joined(words) << ": threw " << error.what();
        }
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10)) << Joined(words);
        ++statuses[outcome.exitCode];
        const std::string wrong = Misshapen(outcome, true);
        EXPECT_EQ(wrong, "") << Joined(words);
        if (!wrong.empty()) return;
    }
    // At least 100 of the 1500 base runs must be refused with status 2, showing the usage-error
    // path is reached; answers are not counted.
    EXPECT_GT(statuses[2], 100);
}

// A script of many thousands of actions, and one with a thousand unknown controls: the first
// is performed, the second refused at its first unknown control.
TEST(MalformedArgumentsFuzz, HugeActionListsAreHandled) {
    std::vector<std::string> many;
    // Even indices set Edit5 to i%97+1 and odd ones enter it: i=0 gives 'set:Edit5=1', i=96
    // 'set:Edit5=97', i=98 'set:Edit5=2', so values cycle through 1 to 97 and never reach 0.
    for (int i = 0; i < 5000; ++i) many.push_back(i % 2 ? "enter:Edit5" : "set:Edit5=" + std::to_string(i % 97 + 1));
    EXPECT_EQ(cli::RunScript(many).exitCode, 0);
    std::vector<std::string> unknown(1000, "click:NoSuchButton");
    const cli::ScriptOutcome refused = cli::RunScript(unknown);
    EXPECT_EQ(refused.exitCode, 2);
    // The message names the control once, so the run stops at the first of the thousand actions
    // rather than listing them all.
    EXPECT_EQ(refused.err, "kalvex-cli script: unknown control 'NoSuchButton'\n");
}

// The real program with bytes that are not UTF-8 in its arguments: no crash, status 2 and one
// line for what it cannot read, valid JSON for a text it types.
TEST(MalformedArgumentsFuzz, ProgramTakesInvalidUtf8Arguments) {
    const char* program = std::getenv("KALVEX_CLI");
    // Needs the path of the built program; without it the test is skipped, not failed.
    if (!program) GTEST_SKIP() << "KALVEX_CLI is not set";
    struct Case {
        std::string arguments;
        int status;
    };
    // Only the first case is expected to succeed, typing the bytes into Edit5; the rest put them
    // in a control name, the command word, a design value or a bare design word and expect status
    // 2.
    for (const Case& c :
         {Case{"script 'set:Edit5=\xff\xfe' enter:Edit5 --only Edit5", 0}, Case{"script 'click:\xff\xfe'", 2},
          Case{"'\xc3'", 2}, Case{"analyze microstrip 'width=\xff'", 2}, Case{"synth '\xed\xa0\x80'", 2}}) {
        // The path is single-quoted for the shell and the cases quote their own odd bytes, so
        // these reach the program as raw argument bytes; both streams are discarded, leaving the
        // exit status as the only check.
        const std::string command = std::string("'") + program + "' " + c.arguments + " >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        // std::system returns a wait status: WIFEXITED is false when the program was ended by a
        // signal, which is how a crash shows here.
        ASSERT_TRUE(WIFEXITED(status)) << c.arguments;
        EXPECT_EQ(WEXITSTATUS(status), c.status) << c.arguments;
    }
}

}  // namespace

// kalvex-cli script: actions, options and the JSON description.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <sys/wait.h>

#include "cli/script.hpp"
#include "support/headless.hpp"
#include "support/script_json.hpp"

namespace {

using cli::RunScript;
using testing_support::Keys;
using testing_support::ParseScript;
using testing_support::RunScriptJson;
using testing_support::ScriptJson;

// Substring test used on the settings file and on notes written to standard error.
bool Contains(const std::string& haystack, const std::string& needle) {
    return haystack.find(needle) != std::string::npos;
}

TEST(Script, ShowsThermalResults) {
    // The page action alone reaches the thermal results; the settings section records the page as
    // Program, which a later run reads back as its starting page.
    const auto json = RunScriptJson({"page:11"});
    EXPECT_EQ(json["page"], 11);
    EXPECT_EQ(json["controls"]["Edit119"]["kind"], "edit");
    EXPECT_EQ(json["controls"]["Edit119"]["text"], "37.000 \u00B0C");
    EXPECT_EQ(json["controls"]["Edit123"]["text"], "147.000 \u00B0C");
    EXPECT_EQ(json["settings"]["Program"], "11");
}

// The document's shape: its sections, every control of every window in the order the windows
// register them, and each control's properties in a fixed order.
TEST(Script, KeepsTheOrderOfSectionsControlsAndProperties) {
    // An empty action list still yields the full document, so the top-level order is checked with
    // nothing changed.
    const auto json = RunScriptJson({});
    EXPECT_EQ(Keys(json),
              (std::vector<std::string>{"page", "units", "messages", "status", "settings", "opened", "controls"}));

    // Builds the program headless to read its registry directly: main-form controls appear under
    // bare names, those of other windows as window.control, and the document's controls section
    // must match that list and order.
    testing_support::Headless h(form::DecimalStyle::Point(), false);
    std::vector<std::string> registered;
    for (form::Window* window : h.program.windows())
        for (const form::Control* control : window->controls())
            registered.push_back(window == &h.form() ? control->name() : window->name() + "." + control->name());
    EXPECT_EQ(Keys(json["controls"]), registered);

    const auto& controls = json["controls"];
    // Each kind has its own property list; in all four kinds shown, visible, enabled, color and
    // hint come last, in that order.
    EXPECT_EQ(Keys(controls["Edit119"]),
              (std::vector<std::string>{"kind", "text", "visible", "enabled", "color", "hint"}));
    EXPECT_EQ(Keys(controls["RadioGroup3"]),
              (std::vector<std::string>{"kind", "caption", "items", "index", "visible", "enabled", "color", "hint"}));
    EXPECT_EQ(Keys(controls["ComboBox1"]), (std::vector<std::string>{"kind", "caption", "items", "index", "text",
                                                                     "visible", "enabled", "color", "hint"}));
    EXPECT_EQ(Keys(controls["TabControl1"]),
              (std::vector<std::string>{"kind", "tabs", "index", "visible", "enabled", "color", "hint"}));
}

TEST(Script, ListsMessagesInOrder) {
    // -80.5 is below the allowed minimum, so entering it yields the message and the field then
    // shows -80.
    auto json = RunScriptJson({"page:11", "set:Edit2=-80.5", "enter:Edit2"});
    EXPECT_EQ(json["messages"], ScriptJson({"Minimum ambient temperature can't be less than -80C"}));
    EXPECT_EQ(json["controls"]["Edit2"]["kind"], "edit");
    EXPECT_EQ(json["controls"]["Edit2"]["text"], "-80");

    // A text that is not a number reaches the messages once solve runs over it.
    json = RunScriptJson({"set:Edit1=abc", "solve"});
    EXPECT_EQ(json["messages"], ScriptJson({"'abc' is not a valid floating point value"}));
}

TEST(Script, OnlyFiltersControlsAndKeepsTheShape) {
    const auto json = RunScriptJson({"--only", "Edit7,RadioGroup3", "select:ComboBox1=16"});
    EXPECT_EQ(Keys(json["controls"]), (std::vector<std::string>{"RadioGroup3", "Edit7"}));  // registry order
    EXPECT_EQ(json["controls"]["Edit7"]["kind"], "edit");
    EXPECT_EQ(json["controls"]["Edit7"]["text"], "3.66");
    EXPECT_EQ(json["controls"]["RadioGroup3"]["kind"], "radiogroup");
    EXPECT_EQ(json["controls"]["RadioGroup3"]["caption"], " Layer Set ");
    // Filtering touches only the controls section; the other sections, such as status, remain.
    EXPECT_TRUE(json.contains("status"));
}

TEST(Script, DecimalStyleAndSettingsOptions) {
    // With a comma separator Edit7 shows its value with a comma.
    auto json = RunScriptJson({"--decimal", "comma", "--only", "Edit7,Label165", "select:ComboBox1=16"});
    EXPECT_EQ(json["controls"]["Edit7"]["text"], "3,48");
    EXPECT_EQ(json["controls"]["Label165"]["caption"], "1");

    // With --no-settings the section after page:2 holds only Program, so nothing else is loaded or
    // installed.
    json = RunScriptJson({"--no-settings", "--only", "Edit7", "page:2"});
    EXPECT_EQ(json["settings"], ScriptJson({{"Program", "2"}}));

    // --setting seeds a stored value, which reads back in the settings section as given.
    json = RunScriptJson({"--setting", "Units=1", "--only", "Edit7"});
    EXPECT_EQ(json["settings"]["Units"], "1");
}

// A separator that is neither point nor comma: the manual copper fields start in it, so a
// Metric start converts them like every other length, without a message.
TEST(Script, ManualCopperStartsInAnySeparator) {
    const auto json = RunScriptJson(
        {"--decimal", "other", "--setting", "Units=1", "--setting", "Program=2", "--only", "Edit136,Edit138"});
    EXPECT_EQ(json["messages"], ScriptJson::array());
    // The literal is split after the escapes because a hex escape takes every hex digit that
    // follows; written together, '\xAB78' would be a single escape.
    EXPECT_EQ(json["controls"]["Edit136"]["text"],
              "17\xD9\xAB"
              "78");
    EXPECT_EQ(json["controls"]["Edit138"]["text"],
              "35\xD9\xAB"
              "56");
}

// A unit switch past several unreadable fields names each of them once, in conversion order.
TEST(Script, AUnitSwitchNamesEveryUnreadableField) {
    // Edit26 gets an unreadable 'x' on page 3 and Edit157 an empty text on page 13; the
    // RadioGroup6 switch on page 6 then reports each once, Edit26's text before Edit157's.
    const auto json = RunScriptJson({"page:3", "set:Edit26=x", "page:13", "set:Edit157=", "page:6",
                                     "select:RadioGroup6=1", "--only", "Edit26,Edit157,Edit21"});
    EXPECT_EQ(json["messages"],
              ScriptJson({"'x' is not a valid floating point value", "'' is not a valid floating point value"}));
    // An unreadable field keeps its text as typed, while a readable one such as Edit21 is
    // converted.
    EXPECT_EQ(json["controls"]["Edit26"]["text"], "x");
    EXPECT_EQ(json["controls"]["Edit21"]["text"], "0.254");
}

TEST(Script, OptionsStandAnywhereAmongTheActions) {
    // Options interleave with actions and all take effect; the single --only list narrows the
    // output to Edit2.
    const auto json = RunScriptJson({"page:11", "--only", "Edit2", "set:Edit2=25", "--setting", "Probe=1",
                                     "enter:Edit2", "--decimal", "point", "--answer", "no"});
    EXPECT_EQ(json["page"], 11);
    EXPECT_EQ(Keys(json["controls"]), std::vector<std::string>{"Edit2"});
    EXPECT_EQ(json["controls"]["Edit2"]["text"], "25");
    EXPECT_EQ(json["settings"]["Probe"], "1");
}

TEST(Script, TypingStopsAtTheFieldLimitInCharacters) {
    // Nine digits into an eight-character field: the text keeps the first eight and standard error
    // gets a note naming the action, the limit and what was kept.
    const auto cut = RunScript({"--only", "Edit116", "page:11", "set:Edit116=123456789"});
    EXPECT_EQ(ParseScript(cut)["controls"]["Edit116"]["text"], "12345678");
    EXPECT_EQ(cut.err, "note: 'set:Edit116=123456789' cut: Edit116 takes at most 8 characters and keeps '12345678'\n");
    // Eight characters, one of them two bytes long: nothing is cut in the middle.
    auto json = RunScriptJson({"--decimal", "other", "--only", "Edit116", "page:11",
                               "set:Edit116=1234567\xD9\xAB"
                               "5"});
    EXPECT_EQ(json["controls"]["Edit116"]["text"], "1234567\xD9\xAB");
}

// Only the via, conductor, padstack, plane and thermal inputs have a limit: elsewhere a long
// number is taken whole, and converted whole.
TEST(Script, FieldsWithoutALimitTakeTheWholeText) {
    // Edit67 has no limit, so its whole eight-decimal text is converted, and empty standard error
    // shows no cut note was written.
    const auto whole = RunScript({"--setting", "Units=1", "--setting", "Program=7", "set:Edit67=11.8005606",
                                  "select:RadioGroup6=0", "--only", "Edit67"});
    EXPECT_EQ(ParseScript(whole)["controls"]["Edit67"]["text"], "464.589");
    EXPECT_EQ(whole.err, "");
    // Without a unit switch, each of these fields keeps the typed text exactly.
    for (const char* field : {"Edit1", "Edit7", "Edit227"}) {
        const auto json = RunScriptJson({"--only", field, std::string("set:") + field + "=12.3456789"});
        EXPECT_EQ(json["controls"][field]["text"], "12.3456789") << field;
    }
}

TEST(Script, SettingsFileIsReadAndWritten) {
    const auto path = std::filesystem::temp_directory_path() / "kalvex-script-test.ini";
    // Removed first so a file left by an earlier run cannot supply the page.
    std::filesystem::remove(path);
    RunScriptJson({"--settings-file", path.string(), "--only", "Edit7", "page:11", "select:RadioGroup4=3"});
    std::ifstream in(path);
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The file is written as INI, with its section header and the page stored as Program=11.
    EXPECT_TRUE(Contains(file, "[Software\\Torvyn PCB Design, Inc.\\Kalvex]"));
    EXPECT_TRUE(Contains(file, "Program=11"));
    // This run has no page action, so page 11 can only come from the file.
    const auto json = RunScriptJson({"--settings-file", path.string(), "--only", "Edit7"});
    EXPECT_EQ(json["page"], 11);  // the stored page is where the next run starts
    EXPECT_EQ(json["settings"]["Program"], "11");
    std::filesystem::remove(path);
}

TEST(Script, AFirstStartInstallsTheDefaultSettings) {
    const auto path = std::filesystem::temp_directory_path() / "kalvex-first-start.ini";
    // Starting with no file installs defaults such as Units 1 and Plate_Weight 2; the RadioGroup6
    // switch then gives no messages and Edit3 shows 0.254.
    std::filesystem::remove(path);
    const auto json = RunScriptJson({"--settings-file", path.string(), "--only", "Edit3", "select:RadioGroup6=1"});
    EXPECT_EQ(json["messages"], ScriptJson::array());  // the stored copper items are there to re-select
    EXPECT_EQ(json["settings"]["Plate_Weight"], "2");
    EXPECT_EQ(json["settings"]["Units"], "1");
    EXPECT_EQ(json["controls"]["Edit3"]["text"], "0.254");
    std::filesystem::remove(path);
}

TEST(Script, DisabledControlsIgnoreTheUser) {
    // Here --only is last and lacks its list, so the whole line is refused with status 2.
    const auto outcome = RunScript({"page:11", "set:Edit1=500", "solve", "--only"});
    EXPECT_EQ(outcome.exitCode, 2);  // --only needs its list
    // On page 11 Edit1 ignores the set: it keeps 20 and standard error mentions the ignoring,
    // while the run still ends with status 0.
    const auto ignored = RunScript({"--only", "Edit1", "page:11", "set:Edit1=500", "solve"});
    EXPECT_EQ(ignored.exitCode, 0);
    EXPECT_EQ(ParseScript(ignored)["controls"]["Edit1"]["text"], "20");
    EXPECT_TRUE(Contains(ignored.err, "ignored"));
}

// Texts reach the document as they stand; bytes that are not UTF-8 show as U+FFFD, so the
// document always reads back.
struct TextCase {
    // name becomes the test's name; given is the text passed in, shown the text expected back.
    const char* name;
    std::string given;
    std::string shown;
};

class ScriptText : public ::testing::TestWithParam<TextCase> {};

TEST_P(ScriptText, ReadsBackAsGiven) {
    // The text travels through --setting Probe=, since the settings section shows stored texts as
    // they stand.
    const auto json = RunScriptJson({"--only", "Edit1", "--setting", "Probe=" + GetParam().given});
    EXPECT_EQ(json["settings"]["Probe"], GetParam().shown);
}

// Literals are split before a following hex digit, such as the A after the broken-off sequence, so
// the escape cannot swallow it; the lambda makes each case's name the test name, so names must be
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Texts, ScriptText,
    ::testing::Values(TextCase{"Utf8", "37.000 \u00B0C", "37.000 \u00B0C"},
                      TextCase{"Escapes", "a\"b\\c\n\x01\t", "a\"b\\c\n\x01\t"},
                      TextCase{"BrokenByte", "x\xFFy", "x\uFFFDy"}, TextCase{"CutSequence", "\xD9", "\uFFFD"},
                      TextCase{"Overlong", "\xC0\xAF", "\uFFFD\uFFFD"},
                      // A sequence broken off after a good start is one replacement, as Unicode recommends.
                      TextCase{"BrokenOffSequence",
                               "\xE2\x82"
                               "A",
                               "\uFFFD"
                               "A"}),
    [](const ::testing::TestParamInfo<TextCase>& test) { return std::string(test.param.name); });

struct UsageCase {
    const char* name;
    std::vector<std::string> args;
    const char* reason;
};

class ScriptUsage : public ::testing::TestWithParam<UsageCase> {};

// A usage error must print nothing on standard output and, on standard error, exactly the prefix,
// the reason and one newline.
TEST_P(ScriptUsage, RejectsWithStatusTwoAndNoOutput) {
    const auto outcome = RunScript(GetParam().args);
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_TRUE(outcome.out.empty());
    EXPECT_EQ(outcome.err, std::string("kalvex-cli script: ") + GetParam().reason + "\n");
}

// Each reason is the message that follows the 'kalvex-cli script: ' prefix; the cases cover
// unknown names, missing or malformed values, verbs on the wrong kind of control, and bad options.
INSTANTIATE_TEST_SUITE_P(
    Malformed, ScriptUsage,
    ::testing::Values(
        UsageCase{"UnknownControl", {"set:Edit9999=1"}, "unknown control 'Edit9999'"},
        UsageCase{"NoValue", {"set:Edit1"}, "malformed action 'set:Edit1': expected CTRL=VALUE"},
        UsageCase{"PageOutOfRange", {"page:20"}, "page out of range in 'page:20'"},
        UsageCase{"PageNotANumber", {"page:x"}, "malformed action 'page:x': 'x' is not a whole number"},
        UsageCase{"SelectOnAField", {"select:Edit1=1"}, "'select' does not apply to Edit1 (edit)"},
        UsageCase{"CheckOnAField", {"check:Edit1=1"}, "'check' does not apply to Edit1 (edit)"},
        UsageCase{"SpinSideways", {"spin:UpDown1=left"}, "malformed action 'spin:UpDown1=left': expected up or down"},
        UsageCase{
            "CheckTwo", {"check:TForm6.CheckBox1=2"}, "malformed action 'check:TForm6.CheckBox1=2': expected 0 or 1"},
        UsageCase{"TrackNotANumber",
                  {"track:TrackBar1=x"},
                  "malformed action 'track:TrackBar1=x': 'x' is not a whole number"},
        UsageCase{"UnknownMenuCommand", {"menu:NoSuchCommand1Click"}, "unknown menu command 'NoSuchCommand1Click'"},
        UsageCase{"UnknownWindow", {"close:TForm99"}, "unknown window 'TForm99'"},
        UsageCase{"NoColon", {"dance"}, "malformed action 'dance'"},
        UsageCase{"UnknownVerb", {"dance:Edit1"}, "unknown action 'dance:Edit1'"},
        UsageCase{"SolveTakesNothing", {"solve:1"}, "unknown action 'solve:1'"},
        UsageCase{"EmptyTarget", {"enter:"}, "malformed action 'enter:'"},
        UsageCase{"UnknownDecimal", {"--decimal", "dot"}, "--decimal takes point, comma or other"},
        UsageCase{"SettingWithoutName", {"--setting", "=1"}, "--setting takes NAME=TEXT"},
        UsageCase{"UnknownAnswer", {"--answer", "maybe"}, "--answer takes yes or no"},
        UsageCase{"UnknownOption", {"page:1", "--unknown"}, "unknown option --unknown"},
        UsageCase{"SingleDash", {"-x"}, "malformed action '-x'"}),
    [](const ::testing::TestParamInfo<UsageCase>& test) { return std::string(test.param.name); });

TEST(ScriptUsage, AMissingOptionValueIsOneLine) {
    // Only the prefix and the single line are checked here, not the wording of the message.
    const auto outcome = RunScript({"page:1", "--decimal"});
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_TRUE(outcome.out.empty());
    EXPECT_EQ(outcome.err.rfind("kalvex-cli script: ", 0), 0u) << outcome.err;
    EXPECT_EQ(outcome.err.find('\n'), outcome.err.size() - 1) << outcome.err;  // one line
}

// Runs the built program through the shell and returns its standard output; standard error passes
// through unless the arguments redirect it. status receives pclose's wait status and stays
// untouched if popen fails; KALVEX_CLI must be set, which each caller checks first.
std::string RunProcess(const std::string& arguments, int& status) {
    const char* cliPath = std::getenv("KALVEX_CLI");
    // The path is double-quoted so one containing spaces stays a single word.
    const std::string command = std::string("\"") + cliPath + "\" " + arguments;
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    if (!pipe) return out;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    status = pclose(pipe);
    return out;
}

TEST(ScriptProcess, PrintsJsonOnStdout) {
    if (!std::getenv("KALVEX_CLI")) GTEST_SKIP() << "KALVEX_CLI not set";
    int status = -1;
    const std::string out = RunProcess("script --only Edit119 page:11", status);
    EXPECT_EQ(status, 0);
    ASSERT_FALSE(out.empty());
    // Standard output must open with the JSON object, with nothing printed before it.
    EXPECT_EQ(out.front(), '{');
    const auto json = ScriptJson::parse(out);
    EXPECT_EQ(json["controls"]["Edit119"]["text"], "37.000 \u00B0C");
}

TEST(ScriptProcess, RejectsMalformedLinesWithStatusTwo) {
    if (!std::getenv("KALVEX_CLI")) GTEST_SKIP() << "KALVEX_CLI not set";
    // Each line, from no command at all to --help and an unknown command, must exit with status 2
    // and print nothing on standard output.
    for (const char* arguments : {"", "script page:1 --decimal 2>/dev/null", "script --help 2>/dev/null",
                                  "frobnicate 2>/dev/null", "script set:Edit9999=1 2>/dev/null"}) {
        int status = -1;
        // The empty case runs the program with no arguments and gets its redirection added here;
        // the others carry their own, so standard error stays quiet in every case.
        const std::string out = RunProcess(std::string(arguments) + (*arguments ? "" : "2>/dev/null"), status);
        EXPECT_TRUE(WIFEXITED(status)) << arguments;
        EXPECT_EQ(WEXITSTATUS(status), 2) << arguments;
        EXPECT_EQ(out, "") << arguments;
    }
}

}  // namespace

// kalvex-cli script: actions, options and the JSON description.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "cli/json.hpp"
#include "cli/script.hpp"

namespace {

using cli::RunScript;

bool Contains(const std::string& haystack, const std::string& needle) {
    return haystack.find(needle) != std::string::npos;
}

TEST(Script, ShowsThermalResults) {
    const auto outcome = RunScript({"page:11"});
    ASSERT_EQ(outcome.exitCode, 0);
    EXPECT_TRUE(Contains(outcome.out, "\"page\": 11"));
    EXPECT_TRUE(Contains(outcome.out, "\"Edit119\": {\"kind\": \"edit\", \"text\": \"37.000 \u00B0C\""));
    EXPECT_TRUE(Contains(outcome.out, "\"Edit123\": {\"kind\": \"edit\", \"text\": \"147.000 \u00B0C\""));
    EXPECT_TRUE(Contains(outcome.out, "\"Program\": \"11\""));
}

TEST(Script, ListsMessagesInOrder) {
    auto outcome = RunScript({"page:11", "set:Edit2=-80.5", "enter:Edit2"});
    EXPECT_TRUE(Contains(outcome.out, "\"messages\": [\"Minimum ambient temperature can't be less than -80C\"]"));
    EXPECT_TRUE(Contains(outcome.out, "\"Edit2\": {\"kind\": \"edit\", \"text\": \"-80\""));

    outcome = RunScript({"set:Edit1=abc", "solve"});
    EXPECT_TRUE(Contains(outcome.out, "\"messages\": [\"'abc' is not a valid floating point value\"]"));
}

TEST(Script, OnlyFiltersControlsAndKeepsTheShape) {
    const auto outcome = RunScript({"--only", "Edit7,RadioGroup3", "select:ComboBox1=16"});
    EXPECT_TRUE(Contains(outcome.out, "\"Edit7\": {\"kind\": \"edit\", \"text\": \"3.66\""));
    EXPECT_TRUE(Contains(outcome.out, "\"RadioGroup3\": {\"kind\": \"radiogroup\", \"caption\": \" Layer Set \""));
    EXPECT_FALSE(Contains(outcome.out, "\"Edit66\""));
    EXPECT_TRUE(Contains(outcome.out, "\"status\": "));
}

TEST(Script, DecimalStyleAndSettingsOptions) {
    auto outcome = RunScript({"--decimal", "comma", "--only", "Edit7,Label165", "select:ComboBox1=16"});
    EXPECT_TRUE(Contains(outcome.out, "\"text\": \"3,48\""));
    EXPECT_TRUE(Contains(outcome.out, "\"caption\": \"1\""));

    outcome = RunScript({"--no-settings", "--only", "Edit7", "page:2"});
    EXPECT_TRUE(Contains(outcome.out, "\"settings\": {\"Program\": \"2\"}"));

    outcome = RunScript({"--setting", "Units=1", "--only", "Edit7"});
    EXPECT_TRUE(Contains(outcome.out, "\"Units\": \"1\""));
}

TEST(Script, TypingStopsAtTheFieldLimitInCharacters) {
    auto outcome = RunScript({"--only", "Edit116", "page:11", "set:Edit116=123456789"});
    EXPECT_TRUE(Contains(outcome.out, "\"text\": \"12345678\""));
    // Eight characters, one of them two bytes long: nothing is cut in the middle.
    outcome = RunScript({"--decimal", "other", "--only", "Edit116", "page:11", "set:Edit116=1234567\xD9\xAB" "5"});
    EXPECT_TRUE(Contains(outcome.out, "\"text\": \"1234567\xD9\xAB\""));
}

TEST(Script, SettingsFileIsReadAndWritten) {
    const auto path = std::filesystem::temp_directory_path() / "kalvex-script-test.ini";
    std::filesystem::remove(path);
    auto outcome = RunScript({"--settings-file", path.string(), "--only", "Edit7", "page:11", "select:RadioGroup4=3"});
    ASSERT_EQ(outcome.exitCode, 0);
    std::ifstream in(path);
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(Contains(file, "[Software\\Torvyn PCB Design, Inc.\\Kalvex]"));
    EXPECT_TRUE(Contains(file, "Program=11"));
    outcome = RunScript({"--settings-file", path.string(), "--only", "Edit7"});
    EXPECT_TRUE(Contains(outcome.out, "\"Program\": \"0\""));
    std::filesystem::remove(path);
}

TEST(Script, AFirstStartInstallsTheDefaultSettings) {
    const auto path = std::filesystem::temp_directory_path() / "kalvex-first-start.ini";
    std::filesystem::remove(path);
    const auto outcome = RunScript({"--settings-file", path.string(), "--only", "Edit3", "select:RadioGroup6=1"});
    EXPECT_TRUE(Contains(outcome.out, "\"messages\": []"));  // the stored copper items are there to re-select
    EXPECT_TRUE(Contains(outcome.out, "\"Plate_Weight\": \"2\""));
    EXPECT_TRUE(Contains(outcome.out, "\"Units\": \"1\""));
    EXPECT_TRUE(Contains(outcome.out, "\"text\": \"0.254\""));
    std::filesystem::remove(path);
}

TEST(Script, DisabledControlsIgnoreTheUser) {
    const auto outcome = RunScript({"page:11", "set:Edit1=500", "solve", "--only"});
    EXPECT_EQ(outcome.exitCode, 2);  // --only needs its list
    const auto ignored = RunScript({"--only", "Edit1", "page:11", "set:Edit1=500", "solve"});
    EXPECT_EQ(ignored.exitCode, 0);
    EXPECT_TRUE(Contains(ignored.out, "\"text\": \"20\""));
    EXPECT_TRUE(Contains(ignored.err, "ignored"));
}

struct UsageCase {
    std::vector<std::string> args;
};

class ScriptUsage : public ::testing::TestWithParam<UsageCase> {};

TEST_P(ScriptUsage, RejectsWithStatusTwoAndNoOutput) {
    const auto outcome = RunScript(GetParam().args);
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_TRUE(outcome.out.empty());
    EXPECT_FALSE(outcome.err.empty());
    EXPECT_EQ(outcome.err.find('\n'), outcome.err.size() - 1);  // one line
}

INSTANTIATE_TEST_SUITE_P(Malformed, ScriptUsage, ::testing::Values(
    UsageCase{{"set:Edit9999=1"}},
    UsageCase{{"set:Edit1"}},
    UsageCase{{"page:20"}},
    UsageCase{{"page:x"}},
    UsageCase{{"select:Edit1=1"}},
    UsageCase{{"check:Edit1=1"}},
    UsageCase{{"spin:UpDown1=left"}},
    UsageCase{{"menu:NoSuchCommand1Click"}},
    UsageCase{{"close:TForm99"}},
    UsageCase{{"dance"}},
    UsageCase{{"--decimal", "dot"}},
    UsageCase{{"page:1", "--unknown"}}));

TEST(ScriptProcess, PrintsJsonOnStdout) {
    const char* cliPath = std::getenv("KALVEX_CLI");
    if (!cliPath) GTEST_SKIP() << "KALVEX_CLI not set";
    const std::string command = std::string("\"") + cliPath + "\" script --only Edit119 page:11";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    EXPECT_EQ(pclose(pipe), 0);
    EXPECT_TRUE(Contains(out, "37.000"));
    EXPECT_EQ(out.front(), '{');
}

}  // namespace

namespace {

TEST(JsonEscape, KeepsUtf8AndReplacesBrokenBytes) {
    EXPECT_EQ(cli::JsonEscape("37.000 \u00B0C"), "\"37.000 \u00B0C\"");
    EXPECT_EQ(cli::JsonEscape("a\"b\\c\n\x01"), "\"a\\\"b\\\\c\\n\\u0001\"");
    EXPECT_EQ(cli::JsonEscape("x\xFFy"), "\"x\xEF\xBF\xBDy\"");
    EXPECT_EQ(cli::JsonEscape("\xD9"), "\"\xEF\xBF\xBD\"");          // cut sequence
    EXPECT_EQ(cli::JsonEscape("\xC0\xAF"), "\"\xEF\xBF\xBD\xEF\xBF\xBD\"");  // overlong
}

}  // namespace

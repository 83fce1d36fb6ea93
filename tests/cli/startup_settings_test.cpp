// kalvex-cli script brings back what the settings key holds, as the window does, and a bad
// stored text costs only its own value.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/case_names.hpp"
#include "support/script_json.hpp"

namespace {

namespace fs = std::filesystem;
using testing_support::PrintTo;
using testing_support::RunScriptJson;
using testing_support::ScriptJson;

// Passed after "--only" so the script's JSON reports just these controls, comma-separated; each
// control the parametrized test reads below is named here, so adding a check on another control
// means adding it to this list.
const char* const kShown =
    "RadioGroup4,RadioGroup1,Label301,TForm6.RadioGroup1,TForm6.RadioGroup2,"
    "TForm6.CheckBox1,TForm6.CheckBox2,Edit3";

// One stored-settings scenario: the options that seed or suppress the settings key, then the start
// the script must report; the fields are read positionally by the aggregate initializers in the
// suite, so their order must match them.
struct StoredCase {
    const char* name;
    std::vector<std::string> options;  // before the shown controls
    // Expected json["page"].
    int page;
    // Expected json["units"], either "metric" or "imperial"; it also decides the expected Edit3
    // text.
    const char* units;
    // Expected index of RadioGroup4; the next three fields are the indexes of RadioGroup1,
    // TForm6.RadioGroup1 and TForm6.RadioGroup2 in that order.
    int base;
    int plate;
    int ipc;
    int etch;
    // Expected checked state of TForm6.CheckBox1.
    bool manual;
    // Expected checked state of TForm6.CheckBox2; the stored key is inverted, so
    // "Via_Height_Enable=0" gives true.
    bool viaHeightDisabled;
    // Expected visibility of Label301, the flag that some stored text was bad or missing.
    bool registryError;
    // Compared as a whole JSON array, so an empty vector demands that no message at all was
    // produced.
    std::vector<std::string> messages;
};

class StartFromSettings : public ::testing::TestWithParam<StoredCase> {};

TEST_P(StartFromSettings, GivesTheDocumentedStart) {
    const StoredCase& c = GetParam();
    // Copied so the case's own options come first and "--only" with kShown is appended after them.
    std::vector<std::string> args = c.options;
    args.emplace_back("--only");
    args.emplace_back(kShown);
    const ScriptJson json = RunScriptJson(args);
    const ScriptJson& controls = json["controls"];
    EXPECT_EQ(json["messages"], ScriptJson(c.messages));
    EXPECT_EQ(json["page"], c.page);
    EXPECT_EQ(json["units"], c.units);
    EXPECT_EQ(controls["RadioGroup4"]["index"], c.base);
    EXPECT_EQ(controls["RadioGroup1"]["index"], c.plate);
    EXPECT_EQ(controls["TForm6.RadioGroup1"]["index"], c.ipc);
    EXPECT_EQ(controls["TForm6.RadioGroup2"]["index"], c.etch);
    EXPECT_EQ(controls["TForm6.CheckBox1"]["checked"], c.manual);
    EXPECT_EQ(controls["TForm6.CheckBox2"]["checked"], c.viaHeightDisabled);
    EXPECT_EQ(controls["Label301"]["visible"], c.registryError);
    // No case stores a value for Edit3, so its text depends only on the units the run ends up in.
    EXPECT_EQ(controls["Edit3"]["text"], std::string(c.units) == "metric" ? "0.254" : "10");
}

// Turns each "Key=value" seed into a "--setting" flag and its value; for example {"Program=7",
// "Units=1"} gives four arguments.
std::vector<std::string> Seeds(std::initializer_list<const char*> seeds) {
    std::vector<std::string> args;
    for (const char* seed : seeds) {
        args.emplace_back("--setting");
        args.emplace_back(seed);
    }
    return args;
}

// The cases read against each other: 1 and 2 are the RadioGroup4 and RadioGroup1 indexes when
// nothing valid is stored (as in MissingKey, run with "--no-settings"), and in Empty, Junk and
// OutOfRange only the bad keys fall back while the good ones still apply: in Junk, "Units=1" still
// gives metric beside "Program=abc"; in OutOfRange, "Plate_Weight=7" falls back to 2 although 6 is
// accepted in CopperInImperial, and "Via_Height_Enable=0" still checks the box.
INSTANTIATE_TEST_SUITE_P(
    StoredTexts, StartFromSettings,
    ::testing::Values(StoredCase{"Valid",
                                 Seeds({"Program=7", "Units=1", "Base_Weight=4", "Plate_Weight=0", "IPC_Version=2",
                                        "Derating=1", "Manual_Copper_Weight=1", "Via_Height_Enable=0"}),
                                 7,
                                 "metric",
                                 4,
                                 0,
                                 2,
                                 1,
                                 true,
                                 true,
                                 false,
                                 {}},
                      StoredCase{"CopperInImperial",
                                 Seeds({"Program=12", "Base_Weight=7", "Plate_Weight=6"}),
                                 12,
                                 "imperial",
                                 7,
                                 6,
                                 0,
                                 0,
                                 false,
                                 false,
                                 false,
                                 {}},
                      StoredCase{"Empty",
                                 Seeds({"Units=", "Program=1", "IPC_Version=1"}),
                                 1,
                                 "imperial",
                                 1,
                                 2,
                                 1,
                                 0,
                                 false,
                                 false,
                                 true,
                                 {}},
                      StoredCase{"Junk",
                                 Seeds({"Program=abc", "Units=1", "Base_Weight=x"}),
                                 0,
                                 "metric",
                                 1,
                                 2,
                                 0,
                                 0,
                                 false,
                                 false,
                                 true,
                                 {}},
                      StoredCase{
                          "OutOfRange",
                          Seeds({"Program=20", "Units=2", "Plate_Weight=7", "Derating=-1", "Via_Height_Enable=0"}),
                          0,
                          "imperial",
                          1,
                          2,
                          0,
                          0,
                          false,
                          true,
                          true,
                          {}},
                      StoredCase{"MissingKey", {"--no-settings"}, 0, "imperial", 1, 2, 0, 0, false, false, true, {}}),
    testing_support::NameField{});

// Gives each test its own folder under the system temp directory, so the settings file a test
// writes is never seen by another.
class StartFromFile : public ::testing::Test {
protected:
    void SetUp() override {
        // Named after the running test, so two tests of this fixture never share a folder.
        dir = fs::temp_directory_path() /
              ("kalvex_cli_start_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Removed first so files left by an earlier, interrupted run cannot act as stored
        // settings.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

// A settings file that is missing is installed with the defaults, as on a first start: a
// healthy key, nothing flagged.
TEST_F(StartFromFile, AMissingFileStartsHealthy) {
    // Only the path is made here; the file itself does not exist until the script runs.
    const fs::path file = dir / "Kalvex.ini";
    const ScriptJson json = RunScriptJson({"--settings-file", file.string(), "--only", "Label301"});
    EXPECT_EQ(json["messages"], ScriptJson::array());
    EXPECT_EQ(json["controls"]["Label301"]["visible"], false);
    // The file's settings report a written Registry_Status of "0".
    EXPECT_EQ(json["settings"]["Registry_Status"], "0");
    EXPECT_TRUE(fs::exists(file));
}

// A file that cannot be read (here a folder in its place): the form's defaults, the error label,
// and one message for the writes that fail, never one per write.
TEST_F(StartFromFile, AnUnreadableFileStartsOnTheDefaults) {
    // The folder itself is given as the settings file; the script's page and select commands must
    // still take effect in memory.
    const ScriptJson json = RunScriptJson(
        {"--settings-file", dir.string(), "--only", "Label301,RadioGroup4", "page:7", "select:RadioGroup4=3"});
    EXPECT_EQ(json["messages"], ScriptJson::array({"Failed to set data for 'Program'"}));
    EXPECT_EQ(json["controls"]["Label301"]["visible"], true);
    EXPECT_EQ(json["page"], 7);
    EXPECT_EQ(json["units"], "imperial");
    EXPECT_EQ(json["controls"]["RadioGroup4"]["index"], 3);
    // The run leaves the folder in place rather than replacing it with a file.
    EXPECT_TRUE(fs::is_directory(dir));
}

// The stored choices written by one run come back in the next, as in the window.
TEST_F(StartFromFile, AChoiceMadeInOneRunIsTheNextRunsStart) {
    const fs::path file = dir / "Kalvex.ini";
    // The first run's choices, ending with the click on TForm6.Button1; its JSON is not checked,
    // only what the file holds afterwards.
    RunScriptJson({"--settings-file", file.string(), "--only", "Edit3", "page:3", "select:RadioGroup4=5",
                   "select:RadioGroup6=1", "menu:CopperWeight1Click", "select:TForm6.RadioGroup1=1",
                   "check:TForm6.CheckBox2=1", "click:TForm6.Button1"});
    // A second process that reads the same file, so everything it reports as chosen came through
    // the file.
    const ScriptJson json = RunScriptJson({"--settings-file", file.string(), "--only", kShown});
    EXPECT_EQ(json["messages"], ScriptJson::array());
    EXPECT_EQ(json["page"], 3);
    EXPECT_EQ(json["units"], "metric");
    EXPECT_EQ(json["controls"]["RadioGroup4"]["index"], 5);
    EXPECT_EQ(json["controls"]["TForm6.RadioGroup1"]["index"], 1);
    EXPECT_EQ(json["controls"]["TForm6.CheckBox2"]["checked"], true);
    EXPECT_EQ(json["controls"]["Label301"]["visible"], false);
}

// "Run " in the install dialog ends the script's program with the defaults in the file.
TEST_F(StartFromFile, InstallDefaultsThroughTheScript) {
    const fs::path file = dir / "Kalvex.ini";
    // A section with an unreadable Program text, so the start shows the error label that the
    // script clicks next.
    std::ofstream(file) << "[Software\\Torvyn PCB Design, Inc.\\Kalvex]\nProgram=x\n";
    // Clicking Label301 opens the install dialog and TForm8.Button1 runs it; "page:5" after it
    // must never run.
    const ScriptJson json = RunScriptJson({"--settings-file", file.string(), "--only", "TForm8.Edit1,Label301",
                                           "click:Label301", "click:TForm8.Button1", "page:5"});
    EXPECT_EQ(json["controls"]["TForm8.Edit1"]["text"], file.string());
    EXPECT_EQ(json["page"], 0);  // ended before "page:5"
    EXPECT_EQ(json["settings"]["Program"], "0");
    // After installing, the file holds exactly ten settings, with Program rewritten to "0".
    EXPECT_EQ(json["settings"].size(), 10u);
}

}  // namespace

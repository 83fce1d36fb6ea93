#include "platform/ini_settings_store.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string Slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void Put(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

class IniSettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("kalvex_ini_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path dir;
};

// The file earlier builds write and read: one literal section named after the key, "Name=Text"
// lines with nothing quoted or escaped. Texts with a decimal comma, outer spaces, "%", ";",
// quotes or backslashes come back byte for byte, and a write puts them back the same way.
TEST_F(IniSettingsStoreTest, ReadsAndWritesTheEarlierFileTextUnchanged) {
    const fs::path file = dir / "Kalvex.ini";
    Put(file,
        "; written by hand\r\n"
        "[Other]\r\n"
        "Units=9\r\n"
        "[Software\\Torvyn PCB Design, Inc.\\Kalvex]\r\n"
        "Conductor_Reduction=0,5\r\n"
        "Note= two  spaces \r\n"
        "Percent=100%\r\n"
        "Quoted=\"q\";x\r\n"
        "Path=C:\\boards\\a.brd\r\n"
        "Units=1\r\n");
    platform::IniSettingsStore store(file.string());
    ASSERT_TRUE(store.OpenReadOnly());
    EXPECT_EQ(store.Read("Conductor_Reduction"), "0,5");
    EXPECT_EQ(store.Read("Note"), " two  spaces ");
    EXPECT_EQ(store.Read("Percent"), "100%");
    EXPECT_EQ(store.Read("Quoted"), "\"q\";x");
    EXPECT_EQ(store.Read("Path"), "C:\\boards\\a.brd");
    EXPECT_EQ(store.Read("Units"), "1");  // the key's own section, not [Other]
    EXPECT_EQ(store.Read("Missing"), "");

    ASSERT_TRUE(store.OpenOrCreate());
    ASSERT_TRUE(store.Write("Program", "7"));
    EXPECT_EQ(Slurp(file),
              "[Software\\Torvyn PCB Design, Inc.\\Kalvex]\n"
              "Conductor_Reduction=0,5\n"
              "Note= two  spaces \n"
              "Path=C:\\boards\\a.brd\n"
              "Percent=100%\n"
              "Program=7\n"
              "Quoted=\"q\";x\n"
              "Units=1\n");
    platform::IniSettingsStore again(file.string());
    ASSERT_TRUE(again.OpenReadOnly());
    EXPECT_EQ(again.values(), store.values());
}

// Every write replaces the file whole: a reader holding the old file keeps the old text (a link
// to it is not written through), no temporary is left beside it, and the directory is made when
// missing. A write the file could not hold is refused.
TEST_F(IniSettingsStoreTest, EachWriteReplacesTheFileWhole) {
    const fs::path file = dir / "nested" / "Kalvex.ini";
    platform::IniSettingsStore store(file.string());
    EXPECT_FALSE(store.Write("Units", "1"));  // not open
    ASSERT_TRUE(store.InstallDefaultsIfMissing());
    EXPECT_FALSE(store.InstallDefaultsIfMissing());
    ASSERT_TRUE(store.OpenOrCreate());
    const std::string installed = Slurp(file);
    EXPECT_NE(installed.find("\nUnits=0\n"), std::string::npos);

    const fs::path old = dir / "old.ini";
    fs::create_hard_link(file, old);
    ASSERT_TRUE(store.Write("Units", "1"));
    EXPECT_EQ(Slurp(old), installed);
    EXPECT_NE(Slurp(file).find("\nUnits=1\n"), std::string::npos);
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);

    EXPECT_FALSE(store.Write("Two\nLines", "1"));
    EXPECT_FALSE(store.Write("Units", "1\r\n[Other]"));
    EXPECT_FALSE(store.Write("A=B", "1"));
    EXPECT_EQ(store.Read("Units"), "1");
}

// A file that is not there opens read-only as missing; opening it for writing creates it.
TEST_F(IniSettingsStoreTest, OpeningAMissingFile) {
    const fs::path file = dir / "Kalvex.ini";
    platform::IniSettingsStore store(file.string());
    EXPECT_FALSE(store.OpenReadOnly());
    EXPECT_FALSE(fs::exists(file));
    ASSERT_TRUE(store.OpenOrCreate());
    EXPECT_EQ(Slurp(file), "[Software\\Torvyn PCB Design, Inc.\\Kalvex]\n");
}

// "Install defaults" replaces the whole key in one write: the file then holds exactly the lines
// the store said it would, in that order, and a reader of the old file keeps the old text.
TEST_F(IniSettingsStoreTest, ReplaceAllWritesExactlyItsLines) {
    const fs::path file = dir / "Kalvex.ini";
    Put(file, "[Software\\Torvyn PCB Design, Inc.\\Kalvex]\nProgram=x\nProbe=1\n");
    platform::IniSettingsStore store(file.string());
    const std::vector<form::SettingsStore::Value> values = {{"Units", "0"}, {"Program", "0"}};
    const std::vector<std::string> lines = store.Lines(values);
    EXPECT_EQ(lines, (std::vector<std::string>{"[Software\\Torvyn PCB Design, Inc.\\Kalvex]", "Units=0", "Program=0"}));
    fs::create_hard_link(file, dir / "old.ini");
    std::string why;
    ASSERT_TRUE(store.ReplaceAll(values, why)) << why;
    EXPECT_EQ(Slurp(file), lines[0] + "\n" + lines[1] + "\n" + lines[2] + "\n");
    EXPECT_EQ(Slurp(dir / "old.ini"), "[Software\\Torvyn PCB Design, Inc.\\Kalvex]\nProgram=x\nProbe=1\n");
    EXPECT_EQ(store.values(), (std::map<std::string, std::string>{{"Program", "0"}, {"Units", "0"}}));

    EXPECT_FALSE(store.ReplaceAll({{"Bad\nName", "1"}}, why));
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(store.values().size(), 2u);
}

// New folders on the way to the file are the owner's alone; a folder that exists keeps its
// permissions. A relative path is kept as the absolute one it meant when the store was made.
TEST_F(IniSettingsStoreTest, MakesOwnerOnlyFoldersAndKnowsItsAbsolutePath) {
    const fs::path file = dir / "config" / "Torvyn PCB Design, Inc." / "Kalvex.ini";
    fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    platform::IniSettingsStore store(file.string());
    ASSERT_TRUE(store.OpenOrCreate());
    for (const fs::path& folder : {file.parent_path(), file.parent_path().parent_path()})
        EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all) << folder;
    EXPECT_EQ(fs::status(dir).permissions() & fs::perms::all,
              fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);

    const fs::path cwd = fs::current_path();
    fs::current_path(dir);
    const platform::IniSettingsStore relative("here.ini");
    fs::current_path(cwd);
    EXPECT_EQ(relative.path(), (dir / "here.ini").string());
    EXPECT_EQ(relative.Location(), relative.path());
}

// A folder in the file's place cannot be read as the key, and is never written over.
TEST_F(IniSettingsStoreTest, AFolderIsNoSettingsFile) {
    platform::IniSettingsStore store(dir.string());
    EXPECT_FALSE(store.OpenReadOnly());
    EXPECT_FALSE(store.InstallDefaultsIfMissing());
    EXPECT_FALSE(store.OpenOrCreate());
    EXPECT_TRUE(fs::is_directory(dir));
}

// Sets an environment variable for the scope of a test and restores it afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

struct PathCase {
    const char* name;
    const char* xdg;
    const char* home;
    const char* expected;  // nullptr: the user database's home folder + "/.config"
};

class DefaultSettingsPath : public ::testing::TestWithParam<PathCase> {};

TEST_P(DefaultSettingsPath, IsAlwaysAbsolute) {
    const PathCase& c = GetParam();
    const ScopedEnv xdg("XDG_CONFIG_HOME", c.xdg);
    const ScopedEnv home("HOME", c.home);
    const std::string path = platform::DefaultSettingsPath();
    const std::string file = "/Torvyn PCB Design, Inc./Kalvex.ini";
    if (c.expected) {
        EXPECT_EQ(path, std::string(c.expected) + file);
    } else {
        ASSERT_FALSE(path.empty());
        EXPECT_EQ(path.front(), '/');
        EXPECT_NE(path.find("/.config" + file), std::string::npos) << path;
    }
}

INSTANTIATE_TEST_SUITE_P(Environment, DefaultSettingsPath,
                         ::testing::Values(PathCase{"XdgConfigHome", "/srv/cfg", "/home/u", "/srv/cfg"},
                                           PathCase{"EmptyXdgFallsBackToHome", "", "/home/u", "/home/u/.config"},
                                           PathCase{"RelativeXdgIsIgnored", "cfg", "/home/u", "/home/u/.config"},
                                           PathCase{"DotXdgIsIgnored", ".", "/home/u", "/home/u/.config"},
                                           PathCase{"RelativeHomeUsesTheUserDatabase", nullptr, "home", nullptr},
                                           PathCase{"NoHomeUsesTheUserDatabase", nullptr, nullptr, nullptr}),
                         [](const ::testing::TestParamInfo<PathCase>& param) { return std::string(param.param.name); });

}  // namespace

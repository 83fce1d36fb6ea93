// The install-defaults dialog: what it shows, what "Run " writes and when the program ends.
#include "settings/install_defaults.hpp"

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ini_settings_store.hpp"
#include "support/headless.hpp"

namespace {

namespace fs = std::filesystem;
using testing_support::Headless;

const std::vector<std::string> kDefaultLines = {
    "[Software\\Torvyn PCB Design, Inc.\\Kalvex]",
    "Conductor_Reduction=100",
    "IPC_Version=0",
    "Derating=0",
    "Manual_Copper_Weight=0",
    "Program=0",
    "Units=0",
    "Via_Height_Enable=1",
    "Registry_Status=0",
    "Base_Weight=1",
    "Plate_Weight=2",
};

std::vector<std::string> FileLines(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The program over a real settings file in a folder of its own.
class InstallDefaultsDialog : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("kalvex_install_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Starts the program on `file`, holding `text` when given.
    void StartOn(const fs::path& file, const char* text = nullptr) {
        if (text) std::ofstream(file) << text;
        store = std::make_unique<platform::IniSettingsStore>(file.string());
        program = std::make_unique<app::Program>(fakes.servicesWith(*store), form::DecimalStyle::Point());
        program->Start();
    }
    settings::InstallDefaultsDialog& dialog() { return program->installDefaults(); }
    app::MainWindow& form() { return program->mainWindow(); }

    fs::path dir;
    form::FakeServices fakes;
    std::unique_ptr<platform::IniSettingsStore> store;
    std::unique_ptr<app::Program> program;
    form::Gestures gestures{fakes.messages};
};

// A damaged file: the error label offers the dialog, whose preview is exactly what "Run " then
// puts in the file, which the next start reads as healthy.
TEST_F(InstallDefaultsDialog, RunWritesExactlyThePreviewAndEndsTheProgram) {
    const fs::path file = dir / "Kalvex.ini";
    StartOn(file, "[Software\\Torvyn PCB Design, Inc.\\Kalvex]\nProgram=x\nProbe=1\n");
    ASSERT_TRUE(form().registryError.visible());
    EXPECT_FALSE(dialog().shown());
    gestures.Click(form().registryError);
    EXPECT_TRUE(dialog().shown());
    EXPECT_TRUE(form().enabled());  // not modal
    EXPECT_EQ(dialog().caption(), "Registry Key Install...");
    EXPECT_EQ(dialog().defaultLines.lines(), kDefaultLines);
    EXPECT_EQ(dialog().settingsPath.text(), file.string());
    EXPECT_TRUE(dialog().settingsPath.readOnly());

    gestures.Click(dialog().runButton);
    EXPECT_THAT(fakes.messages.shown, ::testing::IsEmpty());
    EXPECT_EQ(FileLines(file), kDefaultLines);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);  // no temporary left
    EXPECT_FALSE(dialog().shown());
    EXPECT_TRUE(form().exitRequested());

    StartOn(file);
    EXPECT_FALSE(form().registryError.visible());
}

// A file that cannot be written: the reason is told, nothing is changed, the program runs on.
TEST_F(InstallDefaultsDialog, AFailedRunSaysWhyAndStaysOpen) {
    std::ofstream(dir / "blocker") << "a file where the folder should be";
    const fs::path file = dir / "blocker" / "Kalvex.ini";
    StartOn(file);
    fakes.messages.shown.clear();
    ASSERT_TRUE(form().RunCommand("ReinstallRegistryKeys1Click"));
    ASSERT_TRUE(dialog().shown());
    gestures.Click(dialog().runButton);
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_THAT(fakes.messages.shown[0],
                ::testing::StartsWith("The default values could not be written to '" + file.string() +
                                      "': " + (dir / "blocker").string() + " is not a folder"));
    EXPECT_TRUE(dialog().shown());
    EXPECT_FALSE(form().exitRequested());
}

TEST_F(InstallDefaultsDialog, CancelWritesNothing) {
    const fs::path file = dir / "Kalvex.ini";
    StartOn(file, "[Software\\Torvyn PCB Design, Inc.\\Kalvex]\nRegistry_Status=1\n");
    const std::vector<std::string> before = FileLines(file);
    ASSERT_TRUE(form().RunCommand("ReinstallRegistryKeys1Click"));
    gestures.Click(dialog().cancelButton);
    EXPECT_FALSE(dialog().shown());
    EXPECT_EQ(FileLines(file), before);
    EXPECT_FALSE(form().exitRequested());
}

// In memory (the CLI's store): the key then holds the ten defaults and nothing else.
TEST(InstallDefaults, ReplacesTheWholeKey) {
    Headless h;
    h.settings.values["Probe"] = "1";
    h.settings.values["Program"] = "x";
    h.form().RunCommand("ReinstallRegistryKeys1Click");
    h.gestures.Click(h.program.installDefaults().runButton);
    std::map<std::string, std::string> defaults;
    for (const auto& value : settings::kDefaultValues) defaults[value.name] = value.text;
    EXPECT_EQ(h.settings.values, defaults);
    EXPECT_TRUE(h.form().exitRequested());
}

}  // namespace

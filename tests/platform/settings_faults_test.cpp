#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <thread>

#include "cli/script.hpp"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// A damaged settings file, and the program started on it as the desktop program starts (the
// headless program with the INI store): it starts, says what is wrong once ("Registry Error!"
// for a key it cannot trust, one "Failed to set data" box for writes that fail), keeps working
// with the defaults, and leaves the file either as it was or whole.

constexpr const char* kSection = "[Software\\Torvyn PCB Design, Inc.\\Kalvex]";
// Gestures that write the stored page three times, and a result to compare.
const std::vector<std::string> kActions = {"page:11", "set:Edit116=4", "enter:Edit116", "page:3", "page:11"};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

std::string HealthyFile() {
    return std::string(kSection) +
           "\nBase_Weight=1\nConductor_Reduction=100\nDerating=0\nIPC_Version=0\nManual_Copper_Weight=0\nPlate_Weight=2\n"
           "Program=0\nRegistry_Status=0\nUnits=0\nVia_Height_Enable=1\n";
}

// A file the program wrote: the section line, then NAME=TEXT lines, each ended.
bool Whole(const std::string& text) {
    if (text.rfind(std::string(kSection) + "\n", 0) != 0 || text.back() != '\n') return false;
    std::istringstream lines(text.substr(std::string(kSection).size() + 1));
    for (std::string line; std::getline(lines, line);)
        if (line.find('=') == std::string::npos || line.find('=') == 0) return false;
    return true;
}

// What the gestures leave on the main window's fields: the defaults at work.
Json Results(const Json& document) {
    Json texts = Json::object();
    for (const auto& [name, control] : document.at("controls").items())
        if (name.find('.') == std::string::npos && control.contains("text")) texts[name] = control.at("text");
    return texts;
}

struct Outcome {
    int status = 0;
    Json document;
};

Outcome RunOn(const fs::path& file) {
    std::vector<std::string> args = {"--settings-file", file.string()};
    args.insert(args.end(), kActions.begin(), kActions.end());
    const cli::ScriptOutcome outcome = cli::RunScript(args);
    Outcome run{outcome.exitCode, Json()};
    if (outcome.exitCode == 0) run.document = Json::parse(outcome.out);
    return run;
}

class SettingsFaults : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("kalvex_settings_faults_" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        file_ = folder_ / "Kalvex.ini";
        // What the gestures give on a healthy key: the defaults at work.
        const fs::path healthy = folder_ / "healthy.ini";
        WriteFile(healthy, HealthyFile());
        const Outcome run = RunOn(healthy);
        ASSERT_EQ(run.status, 0);
        expected_ = Results(run.document);
        fs::remove(healthy);
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(file_, fs::perms::owner_all, ec);
        fs::remove_all(folder_, ec);
    }
    // Nothing but the settings file (and no temporary of a write) in the folder.
    std::vector<std::string> Leftovers() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_))
            if (entry.path() != file_) names.push_back(entry.path().filename().string());
        return names;
    }

    fs::path folder_;
    fs::path file_;
    Json expected_;
};

struct Fault {
    const char* name;
    std::function<void(const fs::path& file)> damage;
    bool registryError;     // the key cannot be trusted: "Registry Error!" shows
    bool writesFail;        // every write fails: one "Failed to set data" box, the file as it was
    bool needsPermissions;  // a row that cannot fail for root, who may read and write anything
};

TEST_F(SettingsFaults, ProgramStartsSaysOnceKeepsDefaultsAndLeavesNoHalfFile) {
    const bool root = ::geteuid() == 0;
    const std::vector<Fault> faults = {
        {"missing", [](const fs::path&) {}, false, false, false},
        {"empty", [](const fs::path& f) { WriteFile(f, ""); }, true, false, false},
        {"truncated", [](const fs::path& f) { WriteFile(f, HealthyFile().substr(0, 70)); }, true, false, false},
        {"binary",
         [](const fs::path& f) {
             std::mt19937 random(7);
             std::string bytes(4096, '\0');
             for (char& byte : bytes) byte = static_cast<char>(random());
             WriteFile(f, bytes);
         },
         true, false, false},
        {"read-only",
         [](const fs::path& f) {
             WriteFile(f, HealthyFile());
             fs::permissions(f, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         },
         false, !root, false},
        {"unreadable",
         [](const fs::path& f) {
             WriteFile(f, HealthyFile());
             fs::permissions(f, fs::perms::none);
         },
         true, true, true},
        {"directory", [](const fs::path& f) { fs::create_directory(f); }, true, true, false},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        if (fault.needsPermissions && root) continue;  // root reads and writes a chmod 000 file
        fault.damage(file_);
        const std::string before = fs::is_regular_file(file_) ? ReadFile(file_) : std::string();
        const Outcome run = RunOn(file_);
        ASSERT_EQ(run.status, 0);
        EXPECT_EQ(run.document.at("controls").at("Label301").at("visible").get<bool>(), fault.registryError);
        const std::vector<std::string> told = run.document.at("messages");
        if (fault.writesFail) EXPECT_EQ(told, std::vector<std::string>{"Failed to set data for 'Program'"});
        else EXPECT_TRUE(told.empty()) << told.front();
        EXPECT_EQ(Results(run.document), expected_);
        if (fault.writesFail) {
            if (fs::is_regular_file(file_)) {
                fs::permissions(file_, fs::perms::owner_all);
                EXPECT_EQ(ReadFile(file_), before);
            } else {
                EXPECT_TRUE(fs::is_directory(file_));
            }
        } else {
            const std::string after = ReadFile(file_);
            EXPECT_TRUE(Whole(after)) << after;
            EXPECT_NE(after.find("\nProgram=11\n"), std::string::npos) << after;
        }
        EXPECT_TRUE(Leftovers().empty()) << Leftovers().front();
        std::error_code ec;
        fs::permissions(file_, fs::perms::owner_all, ec);
        fs::remove_all(file_);
    }
}

// Another program rewrites the file over and over, in place and in pieces, while this one starts
// and writes: it keeps working with what it reads, and what is left is one whole file.
TEST_F(SettingsFaults, FileRewrittenWhileTheProgramRuns) {
    WriteFile(file_, HealthyFile());
    std::atomic<bool> stop{false};
    std::thread rewriter([&] {
        const std::string text = HealthyFile();
        while (!stop) {
            std::ofstream out(file_, std::ios::binary | std::ios::trunc);
            out << text.substr(0, text.size() / 2);
            out.flush();
            out << text.substr(text.size() / 2);
        }
    });
    for (int run = 0; run < 5; ++run) {
        const Outcome result = RunOn(file_);
        ASSERT_EQ(result.status, 0);
        EXPECT_EQ(Results(result.document), expected_);
    }
    stop = true;
    rewriter.join();
    const std::string after = ReadFile(file_);
    EXPECT_TRUE(Whole(after)) << after;
    EXPECT_TRUE(Leftovers().empty()) << Leftovers().front();
}

// A full disk under the real program (a preloaded write() that fails with ENOSPC for the
// settings folder): one "Failed to set data" box, the old file byte for byte, no temporary left.
TEST_F(SettingsFaults, FullDiskKeepsTheOldFile) {
    const char* program = std::getenv("KALVEX_CLI");
    if (!program) GTEST_SKIP() << "KALVEX_CLI is not set";
    const fs::path shim = fs::path(program).parent_path() / "tests" / "libkalvex_enospc_shim.so";
    ASSERT_TRUE(fs::exists(shim)) << shim;
    WriteFile(file_, HealthyFile());
    const fs::path out = folder_.string() + ".out";
    std::string command = "KALVEX_ENOSPC_FOLDER='" + folder_.string() + "' LD_PRELOAD='" + shim.string() +
                          "' ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0 '" + program +
                          "' script --settings-file '" + file_.string() + "'";
    for (const std::string& action : kActions) command += " " + action;
    command += " > '" + out.string() + "'";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    const Json document = Json::parse(ReadFile(out));
    fs::remove(out);
    EXPECT_EQ(document.at("messages"), Json::array({"Failed to set data for 'Program'"}));
    EXPECT_EQ(Results(document), expected_);
    EXPECT_EQ(ReadFile(file_), HealthyFile());
    EXPECT_TRUE(Leftovers().empty()) << Leftovers().front();
}

}  // namespace

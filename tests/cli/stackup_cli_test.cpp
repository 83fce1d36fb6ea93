/*
 * Checks the stackup command against the field and loss commands, and its failures against exact
 * messages. A fixture gives each test its own temporary folder and can write an eight-layer
 * stackup with four rules on every non-plane copper layer. The stackup command runs in process
 * through RunStackup. Each rule and layer result is cross-checked by printing its section into the
 * folder and solving that file with the field or loss command. Other tests cover solved widths
 * surviving a save and reload, refused files and requests, a KiCad demo board when one is
 * installed, and a save that fails on a full disk under the real program.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli/design_commands.hpp"
#include "cli/loss_command.hpp"
#include "cli/stackup_command.hpp"
#include "stackup/stackup_file.hpp"
#include "stackup/templates.hpp"

namespace fs = std::filesystem;
using Json = nlohmann::json;
using namespace stackup;

namespace {

class StackupCli : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder name joins the process id and the test name, so concurrent runs and separate
        // tests never share a folder. TearDown removes it with everything written inside.
        folder_ = fs::temp_directory_path() / ("kalvex-stackup-cli-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string Path(const std::string& name) const { return (folder_ / name).string(); }

    static std::string Read(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
    static void Write(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }

    // Eight layers with a rule of every kind on every routing layer, etched copper.
    std::string EightLayerFile() const {
        // An etch factor of 3 makes the copper etched rather than straight-walled.
        Stackup s = Template(8);
        s.etchFactor = 3;
        std::vector<RuleLayer> routing;
        // Only copper layers whose role is not Plane get the rules, each with the same three
        // lengths.
        for (int i : CopperLayers(s))
            if (s.layers[static_cast<std::size_t>(i)].role != CopperRole::Plane)
                routing.push_back({i, 0.12e-3, 0.15e-3, 0.2e-3});
        // One rule of each of the four kinds over the same routing layers. The cross-check later
        // expects 16 results, that is four routing layers for each rule.
        s.rules.push_back({"50R", RuleKind::SingleEnded, 50, {10, true}, routing});
        s.rules.push_back({"100R", RuleKind::Differential, 100, {10, true}, routing});
        s.rules.push_back({"CPW", RuleKind::CoplanarSingle, 50, {5, true}, routing});
        s.rules.push_back({"GCPW pair", RuleKind::CoplanarDifferential, 90, {5, true}, routing});
        const std::string path = Path("eight.kxstack");
        // EXPECT rather than ASSERT, because gtest's ASSERT macros can only return from a void
        // function and this one returns the path. An empty string means the save succeeded.
        EXPECT_EQ(SaveStackupFile(path, s, "mils"), "");
        return path;
    }

    fs::path folder_;
};

// RunStackupCommand takes the full argument list, command name first, so "stackup" is put in
// front.
cli::ScriptOutcome RunStackup(std::vector<std::string> args) {
    args.insert(args.begin(), "stackup");
    return cli::RunStackupCommand(args);
}

}  // namespace

TEST_F(StackupCli, EveryResultIsWhatTheFieldCommandGivesForItsSection) {
    const std::string file = EightLayerFile();
    // The JSON table holds a "rules" array, and each rule holds a "layers" array of results.
    const cli::ScriptOutcome table = RunStackup({file, "--json"});
    ASSERT_EQ(table.exitCode, 0) << table.err;
    const Json document = Json::parse(table.out);
    int compared = 0;
    for (const Json& rule : document.at("rules")) {
        for (const Json& entry : rule.at("layers")) {
            const std::string which = rule.at("name").get<std::string>() + ":" + entry.at("layer").get<std::string>();
            SCOPED_TRACE(which);
            // A section is chosen as "rule:layer", using the names the table itself reports.
            const cli::ScriptOutcome printed = RunStackup({file, "--print-section", which});
            ASSERT_EQ(printed.exitCode, 0) << printed.err;
            // The same file is overwritten for every entry, and it is solved before the next
            // write.
            const std::string section = Path("section.json");
            Write(section, printed.out);
            const cli::ScriptOutcome field = cli::RunDesignCommand({"field", "--section", section});
            ASSERT_EQ(field.exitCode, 0) << field.out << field.err;
            const Json solved = Json::parse(field.out).at("field");
            const Json& result = entry.at("result");
            ASSERT_FALSE(result.contains("error")) << result;
            // Pair rules report Zdiff, Zcommon and the odd-mode Er. Every other rule reports Zo
            // and the effective Er of a single line.
            if (rule.at("result") == "zdiff") {
                EXPECT_NEAR(result.at("zdiff").get<double>(), solved.at("pair").at("zdiff").at("value").get<double>(),
                            1e-6);
                EXPECT_NEAR(result.at("zcommon").get<double>(),
                            solved.at("pair").at("zcommon").at("value").get<double>(), 1e-6);
                EXPECT_NEAR(result.at("er_effective").get<double>(),
                            solved.at("pair").at("er_odd").at("value").get<double>(), 1e-9);
            } else {
                EXPECT_NEAR(result.at("zo").get<double>(), solved.at("line").at("zo").at("value").get<double>(), 1e-6);
                EXPECT_NEAR(result.at("er_effective").get<double>(),
                            solved.at("line").at("er_effective").at("value").get<double>(), 1e-9);
            }
            ++compared;
        }
    }
    // 16 is four rules on four routing layers each; fewer would mean entries were skipped.
    EXPECT_EQ(compared, 16);
}

TEST_F(StackupCli, TheLossColumnIsWhatTheLossCommandGivesForTheSection) {
    Stackup s = Template(8);
    // Rule 50R routes on layers 1 and 5 and 100R only on layer 5, giving three results to compare.
    s.rules.push_back({"50R", RuleKind::SingleEnded, 50, {10, true}, {{1, 0.15e-3}, {5, 0.12e-3}}});
    s.rules.push_back({"100R", RuleKind::Differential, 100, {10, true}, {{5, 0.1e-3, 0.2e-3}}});
    const std::string file = Path("loss.kxstack");
    ASSERT_EQ(SaveStackupFile(file, s, "mm"), "");
    const cli::ScriptOutcome table = RunStackup({file, "--json", "--loss-frequency", "8GHz"});
    ASSERT_EQ(table.exitCode, 0) << table.err;
    const Json document = Json::parse(table.out);
    // The text "8GHz" must come back as 8e9 Hz.
    EXPECT_EQ(document.at("loss_frequency_hz"), 8e9);
    int compared = 0;
    for (const Json& rule : document.at("rules"))
        for (const Json& entry : rule.at("layers")) {
            const std::string which = rule.at("name").get<std::string>() + ":" + entry.at("layer").get<std::string>();
            SCOPED_TRACE(which);
            Write(Path("section.json"), RunStackup({file, "--print-section", which}).out);
            // The template's materials hold at 1 GHz, the loss command's default anchor.
            const cli::ScriptOutcome loss =
                cli::RunLossCommand({"loss", "--section", Path("section.json"), "--frequency", "8e9"});
            ASSERT_EQ(loss.exitCode, 0) << loss.out << loss.err;
            const Json point = Json::parse(loss.out).at("points").at(0);
            // Pair rules are compared with the differential mode, and other rules with the first
            // line.
            const Json& mode = rule.at("result") == "zdiff" ? point.at("differential") : point.at("lines").at(0);
            EXPECT_NEAR(entry.at("result").at("loss_db_per_inch").get<double>(),
                        mode.at("loss_db_per_in").get<double>(), 1e-9);
            ++compared;
        }
    EXPECT_EQ(compared, 3);
}

TEST_F(StackupCli, SolvedWidthsAreSavedAndReadBack) {
    const std::string file = EightLayerFile();
    const std::string saved = Path("solved.kxstack");
    const cli::ScriptOutcome solved =
        RunStackup({file, "--solve-widths", "--grid", "0.1mil", "--units", "mils", "--csv", "--save", saved});
    ASSERT_EQ(solved.exitCode, 0) << solved.err;
    std::istringstream rows(solved.out);
    std::string row;
    std::getline(rows, row);
    // rfind with position 0 only checks that the header starts with these columns.
    EXPECT_EQ(row.rfind("rule,kind,layer,width (mils),spacing (mils),pour gap (mils),", 0), 0u) << row;
    int count = 0;
    while (std::getline(rows, row)) {
        std::vector<std::string> cells;
        std::istringstream split(row);
        for (std::string cell; std::getline(split, cell, ',');) cells.push_back(cell);
        ASSERT_GE(cells.size(), 17u) << row;
        // A width on the 0.1 mil grid has a whole number of tenths; 4.7 mils gives 47.
        const double tenths = std::stod(cells[3]) * 10;
        EXPECT_NEAR(tenths, std::round(tenths), 1e-6) << row;  // on the 0.1 mil grid
        // Column 16 tells whether the solved result is within tolerance.
        EXPECT_EQ(cells[16], "yes") << row;                    // within tolerance
        ++count;
    }
    EXPECT_EQ(count, 16);
    // The saved file holds the solved widths: read back, it gives the same table.
    const cli::ScriptOutcome again = RunStackup({saved, "--units", "mils", "--csv"});
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(again.out, solved.out);
}

TEST_F(StackupCli, RefusedFilesAndUnreadableRequests) {
    const std::string file = EightLayerFile();
    const std::string newer = Path("newer.kxstack");
    Write(newer, R"({"format": "kalvex-stackup", "version": 9, "units": "mm", "layers": []})");
    // Each case pairs the arguments with the exit code and the whole stderr text, newline
    // included.
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string err;
    };
    // Files that cannot be read exit with 1 and bad requests with 2. Stdout stays empty in every
    // case.
    const Case cases[] = {
        {{newer},
         1,
         "kalvex-cli stackup: " + newer +
             ": the file is of version 9, newer than this program reads (version 1); open it with a newer Kalvex\n"},
        {{Path("none.kxstack")},
         1,
         "kalvex-cli stackup: " + Path("none.kxstack") + ": cannot read \"" + Path("none.kxstack") +
             "\": No such file or directory\n"},
        {{file, "--json", "--csv"}, 2, "kalvex-cli stackup: --json and --csv exclude each other\n"},
        {{file, "--grid", "0.1mil"}, 2, "kalvex-cli stackup: --grid goes with --solve-widths\n"},
        {{file, "--solve-widths", "--grid", "-1mm"},
         2,
         "kalvex-cli stackup: --grid '-1mm' is not a positive length (e.g. 0.1mil or 0.005mm)\n"},
        {{file, "--pro", "x.kicad_pro"}, 2, "kalvex-cli stackup: --pro goes with a KiCad board (.kicad_pcb)\n"},
        {{file, "--print-section", "50R:L2"}, 2, "kalvex-cli stackup: rule '50R' does not route on layer 'L2'\n"},
        {{file, "--print-section", "70R:L1"}, 2, "kalvex-cli stackup: no rule '70R' in the stackup\n"},
        {{file, "--report", Path("r.pdf")},
         2,
         "kalvex-cli stackup: --report is not available in this build of kalvex-cli\n"},
    };
    for (const Case& c : cases) {
        const cli::ScriptOutcome outcome = RunStackup(c.args);
        EXPECT_EQ(outcome.exitCode, c.exitCode) << c.err;
        EXPECT_EQ(outcome.err, c.err);
        EXPECT_EQ(outcome.out, "");
    }
    // --help alone needs no file and succeeds.
    EXPECT_EQ(RunStackup({"--help"}).exitCode, 0);
}

TEST_F(StackupCli, ADemoBoardWithItsProject) {
    const std::string board = "/usr/share/kicad/demos/video/video.kicad_pcb";
    // The test is skipped, not failed, when the demo board is absent.
    if (!fs::exists(board)) GTEST_SKIP() << "kicad-demos is not installed (scripts/setup installs it)";
    const cli::ScriptOutcome outcome =
        RunStackup({board, "--pro", "/usr/share/kicad/demos/video/video.kicad_pro", "--json"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    const Json document = Json::parse(outcome.out);
    EXPECT_EQ(document.at("name"), "video");
    EXPECT_EQ(document.at("rules").size(), 4u);  // Default and pwr, each single-ended and as a pair
    EXPECT_FALSE(document.at("notes").empty());
}

// A full disk under the real program: the save fails, says so, and the old file stays whole.
TEST_F(StackupCli, AFailedSaveKeepsTheOldFile) {
    // The real program is run as a separate process, found through KALVEX_CLI, with the shim
    // library beside it under tests.
    const char* program = std::getenv("KALVEX_CLI");
    if (!program) GTEST_SKIP() << "KALVEX_CLI is not set";
    const fs::path shim = fs::path(program).parent_path() / "tests" / "libkalvex_enospc_shim.so";
    ASSERT_TRUE(fs::exists(shim)) << shim;
    const std::string source = EightLayerFile();
    const fs::path full = folder_ / "full";
    fs::create_directories(full);
    const std::string target = (full / "board.kxstack").string();
    // The target starts as a byte copy of the source, and that copy is what must survive.
    Write(target, Read(source));
    const std::string before = Read(target);
    // The shim is preloaded through the shell and told which folder to treat as full. ASan's
    // link-order check is turned off, as it must be when another library is preloaded ahead of the
    // ASan runtime. Leak detection is also off. Stdout is dropped and stderr is kept in a file.
    const std::string command = "KALVEX_ENOSPC_FOLDER='" + full.string() + "' LD_PRELOAD='" + shim.string() +
                                "' ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0 '" + program + "' stackup '" +
                                source + "' --solve-widths --save '" + target + "' > /dev/null 2> '" + Path("err") +
                                "'";
    const int status = std::system(command.c_str());
    // WIFEXITED rules out death by a signal before the exit status is read.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_NE(Read(Path("err")).find("No space left on device (the old file is kept)"), std::string::npos)
        << Read(Path("err"));
    // Besides the content being unchanged, the full folder must hold only the target, with no
    // partial or temporary file left beside it.
    EXPECT_EQ(Read(target), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(full), fs::directory_iterator()), 1);
}

// kalvex-cli loss: every structure's loss as JSON, CSV and Touchstone; unreadable requests exit 2
// with one line, impossible ones exit 1 saying why.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/design_commands.hpp"
#include "cli/loss_command.hpp"

namespace {

using Json = nlohmann::ordered_json;

// The loss command reads its own name as the first word, so "loss" is prepended; args is taken by
// value for that.
Json RunJson(std::vector<std::string> args, int expectedStatus = 0) {
    args.insert(args.begin(), "loss");
    const cli::ScriptOutcome outcome = cli::RunLossCommand(args);
    EXPECT_EQ(outcome.exitCode, expectedStatus) << outcome.err << outcome.out;
    const Json json = Json::parse(outcome.out, nullptr, false);
    EXPECT_FALSE(json.is_discarded()) << outcome.out;
    return json;
}

// Null, strings, zero, negatives, infinity and nan all fail.
bool PositiveFinite(const Json& v) { return v.is_number() && std::isfinite(v.get<double>()) && v.get<double>() > 0; }

// Every impedance structure: finite, positive loss that grows with frequency; a pair's
// differential mode too. The unshielded broadside pair has nothing grounded: its differential
// mode alone has a return, its lines and common mode have no value (null) and no Touchstone file;
// the conductor calculator has no cross-section.
TEST(LossCli, EveryStructureGivesItsLoss) {
    const std::vector<std::string> structures = {"microstrip",
                                                 "embedded-microstrip",
                                                 "stripline",
                                                 "offset-stripline",
                                                 "dual-stripline",
                                                 "coplanar-waveguide",
                                                 "edge-coupled-microstrip",
                                                 "edge-coupled-stripline",
                                                 "edge-coupled-offset-stripline",
                                                 "edge-coupled-embedded-microstrip",
                                                 "broadside-coupled-shielded",
                                                 "broadside-coupled-unshielded",
                                                 "grounded-coplanar-pair"};
    for (const std::string& structure : structures) {
        // Three frequencies, a decade apart, are given as one comma-separated list.
        const Json json = RunJson({structure, "--frequency", "1e8,1e9,1e10"});
        ASSERT_EQ(json["points"].size(), 3u) << structure;
        double previous = 0;
        for (const Json& point : json["points"]) {
            // With two or more lines the differential mode is checked, otherwise the first line.
            const Json& mode = json["lines"].get<int>() >= 2 ? point["differential"] : point["lines"][0];
            EXPECT_TRUE(PositiveFinite(mode["loss_db_per_in"])) << structure << mode.dump();
            // previous starts at 0, so the loss must rise strictly: at 1e9 above its value at 1e8,
            // and at 1e10 above that.
            EXPECT_GT(mode["loss_db_per_in"].get<double>(), previous) << structure;
            previous = mode["loss_db_per_in"].get<double>();
            // Conductor and dielectric attenuation must each be positive, not only their sum.
            for (const char* part : {"conductor", "dielectric"})
                EXPECT_TRUE(PositiveFinite(mode["attenuation_db_per_m"][part])) << structure << part;
        }
    }
    // The unshielded broadside pair is checked alone: its first line has no loss and its common
    // mode no impedance, both null.
    const Json floating = RunJson({"broadside-coupled-unshielded", "--frequency", "1e9"});
    EXPECT_TRUE(floating["points"][0]["lines"][0]["loss_db_per_in"].is_null());
    EXPECT_TRUE(floating["points"][0]["common"]["zo"]["real"].is_null());
    // Even to /dev/null the Touchstone file is refused, with status 1 and an error, since its
    // lines have no value.
    EXPECT_TRUE(RunJson({"broadside-coupled-unshielded", "--frequency", "1e9", "--touchstone", "/dev/null"}, 1)
                    .contains("error"));
    // The conductor calculator has no cross-section, so asking it for loss is a request that
    // cannot be read, status 2.
    EXPECT_EQ(cli::RunLossCommand({"loss", "conductor", "--frequency", "1e9"}).exitCode, 2);
}

// Impossible values say why and exit 1; requests that cannot be read exit 2 with one line.
TEST(LossCli, RefusesImpossibleAndUnreadableRequests) {
    // Each of these parses, but one value is impossible: a zero frequency, a negative length, a
    // backwards range, a negative width, and so on.
    const std::vector<std::vector<std::string>> impossible = {
        {"stripline", "--frequency", "0"},
        {"stripline", "--frequency", "1e9", "--length", "-3in"},
        {"stripline", "--frequency", "1e9", "--df", "1"},
        {"stripline", "--frequency", "1e9", "--roughness", "huray", "--rz", "100"},
        {"stripline", "--frequency", "1e9", "--roughness", "hammerstad-jensen", "--rq", "foot=-1"},
        {"stripline", "--from", "1e9", "--to", "1e8"},
        {"stripline", "--frequency", "1e9", "--temperature", "-400"},
        {"stripline", "width=-4", "--frequency", "1e9"},
        {"microstrip", "--frequency", "1e9", "--budget", "1e6", "--length", "1mm"},
    };
    for (const std::vector<std::string>& args : impossible) {
        std::vector<std::string> words = {"loss"};
        words.insert(words.end(), args.begin(), args.end());
        const cli::ScriptOutcome outcome = cli::RunLossCommand(words);
        std::string shown;
        for (const std::string& a : args) shown += a + " ";
        EXPECT_EQ(outcome.exitCode, 1) << shown << outcome.err;
        const Json json = Json::parse(outcome.out, nullptr, false);
        // The error may sit at the top of the document or inside the budget, as for the last case:
        // a 1e6 dB budget over 1 mm.
        EXPECT_TRUE(json.contains("error") || (json.contains("budget") && json["budget"].contains("error"))) << shown;
    }
    // Each of these cannot be read: no frequency, text for a frequency, both a list and a range, a
    // range with no end, an unknown unit, model, option or structure, and a missing section file.
    const std::vector<std::vector<std::string>> unreadable = {
        {"stripline"},
        {"stripline", "--frequency", "abc"},
        {"stripline", "--frequency", "1e9", "--from", "1e8", "--to", "1e9"},
        {"stripline", "--from", "1e8"},
        {"stripline", "--frequency", "1e9", "--length", "3furlongs"},
        {"stripline", "--frequency", "1e9", "--roughness", "sandpaper", "--rq", "1"},
        {"stripline", "--frequency", "1e9", "--roughness", "groisse"},
        {"stripline", "--frequency", "1e9", "--rq", "1"},
        {"stripline", "--frequency", "1e9", "--roughness", "groisse", "--rq", "edges=1"},
        {"stripline", "--frequency", "1e9", "--format", "db"},
        {"stripline", "--frequency", "1e9", "--at", "1e9"},
        {"nothing", "--frequency", "1e9"},
        {"stripline", "--frequency", "1e9", "--section", "x.json"},
        {"--section", "/nonexistent/section.json", "--frequency", "1e9"},
        {"stripline", "--frequency", "1e9", "--bogus"},
    };
    for (const std::vector<std::string>& args : unreadable) {
        std::vector<std::string> words = {"loss"};
        words.insert(words.end(), args.begin(), args.end());
        const cli::ScriptOutcome outcome = cli::RunLossCommand(words);
        std::string shown;
        for (const std::string& a : args) shown += a + " ";
        EXPECT_EQ(outcome.exitCode, 2) << shown << outcome.out;
        // rfind from position 0 tests only whether stderr begins with the command's prefix.
        EXPECT_EQ(outcome.err.rfind("kalvex-cli loss: ", 0), 0u) << shown << outcome.err;
        // Exactly one newline, so the refusal is a single line.
        EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << shown << outcome.err;
        EXPECT_TRUE(outcome.out.empty()) << shown;
    }
}

// The pair's Touchstone file has four ports and one block per frequency; the CSV one row per
// frequency; a section file printed by `field` gives the structure's own answer; the budget's
// length loses the budget.
TEST(LossCli, WritesFilesAndAnswersBudgets) {
    // The process id in the folder name keeps test processes running at once from sharing files.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kalvex_loss_cli_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string s4p = (folder / "pair.s4p").string();
    // Seven logarithmic points from 1e7 to 2e10 Hz, written mixed-mode in dB to a four-port file.
    const Json written = RunJson({"edge-coupled-stripline", "--from", "1e7", "--to", "2e10", "--points", "7", "--log",
                                  "--touchstone", s4p, "--mixed-mode", "--format", "db"});
    EXPECT_EQ(written["touchstone"]["ports"], 4);
    std::ifstream file(s4p);
    std::stringstream text;
    text << file.rdbuf();
    // The option line says: frequencies in Hz, S-parameters in dB, 50-ohm reference.
    EXPECT_NE(text.str().find("# Hz S DB R 50\n"), std::string::npos);
    EXPECT_NE(text.str().find("1 = D1"), std::string::npos);
    int blocks = 0;
    // Data lines that start with a space continue a block, and lines starting with ! or # are
    // comments and options, so the lines left count the frequency blocks: 7.
    for (std::string line; std::getline(text, line);)
        if (!line.empty() && line[0] != '!' && line[0] != '#' && line[0] != ' ') ++blocks;
    EXPECT_EQ(blocks, 7);

    const cli::ScriptOutcome csv = cli::RunLossCommand({"loss", "stripline", "--frequency", "1e9,2e9,3e9", "--csv"});
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    // Three frequencies give four lines: the header and one row each.
    EXPECT_EQ(std::count(csv.out.begin(), csv.out.end(), '\n'), 4);
    EXPECT_EQ(csv.out.rfind("frequency (Hz),line 0 R (ohm/m),", 0), 0u);

    // The section that field prints for an 8-wide microstrip is saved and read back by loss.
    const cli::ScriptOutcome printed = cli::RunDesignCommand({"field", "microstrip", "width=8", "--print-section"});
    const std::string section = (folder / "line.json").string();
    std::ofstream(section) << printed.out;
    // With --df 0.02 added, the section's loss matches the structure's to double precision.
    const Json fromFile = RunJson({"--section", section, "--frequency", "5e9", "--df", "0.02"});
    const Json fromStructure = RunJson({"microstrip", "width=8", "--frequency", "5e9"});
    EXPECT_DOUBLE_EQ(fromFile["points"][0]["lines"][0]["loss_db_per_in"].get<double>(),
                     fromStructure["points"][0]["lines"][0]["loss_db_per_in"].get<double>());
    ASSERT_TRUE(fromStructure.contains("closed_form"));
    const Json& closed = fromStructure["closed_form"]["points"][0];
    // The closed-form conductor loss stays within 3% of the field's.
    EXPECT_NEAR(closed["conductor_db_per_m"].get<double>() / closed["field_conductor_db_per_m"].get<double>(), 1, 0.03);

    const Json budget = RunJson({"stripline", "--frequency", "14e9", "--budget", "10", "--at", "14e9"});
    const double length = budget["budget"]["longest_length_m"];
    const double perMetre = budget["points"][0]["lines"][0]["attenuation_db_per_m"]["total"];
    // The longest length times the total attenuation gives back the 10 dB budget: at 20 dB/m the
    // length would be 0.5 m.
    EXPECT_NEAR(length * perMetre, 10, 1e-9);
    // The folder is removed at the end; it is removed only if no assertion above stopped the test
    // first.
    std::filesystem::remove_all(folder);
}

// A structure's loss is that of the section `field --print-section` prints for it, to the last
// digit: the field solver's mesh follows the lengths' last bits, so a section built apart from
// the printed one differs in the sixth digit.
TEST(LossCli, AStructureLosesWhatItsPrintedSectionLoses) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kalvex_loss_print_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The same words go to field and to loss, so units and options match, and the metric pair is
    // checked in metric.
    const std::vector<std::vector<std::string>> structures = {
        {"embedded-microstrip"}, {"edge-coupled-microstrip", "--units", "metric"}, {"grounded-coplanar-pair"}};
    for (const std::vector<std::string>& words : structures) {
        std::vector<std::string> field = {"field"};
        field.insert(field.end(), words.begin(), words.end());
        field.push_back("--print-section");
        const cli::ScriptOutcome printed = cli::RunDesignCommand(field);
        ASSERT_EQ(printed.exitCode, 0) << printed.err;
        const std::string section = (folder / "section.json").string();
        // The one file name is rewritten for each structure.
        std::ofstream(section) << printed.out;
        std::vector<std::string> loss = words;
        loss.insert(loss.end(), {"--frequency", "1e9,1e10"});
        // Whole point arrays are compared as JSON, so every number must be identical, not merely
        // close.
        EXPECT_EQ(RunJson(loss)["points"],
                  RunJson({"--section", section, "--frequency", "1e9,1e10", "--df", "0.02"})["points"])
            << words.front();
    }
    std::filesystem::remove_all(folder);
}

TEST(LossCliProcess, HelpAndExitStatusReachTheShell) {
    // Help is checked in-process first, so it runs even when the environment variable for the
    // executable is unset.
    const cli::ScriptOutcome help = cli::RunLossCommand({"loss", "--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("example: kalvex-cli loss"), std::string::npos);
    const char* cli = std::getenv("KALVEX_CLI");
    if (!cli) GTEST_SKIP() << "KALVEX_CLI not set";
    // The statuses through the shell: 0 for an answer, 1 for a zero frequency, 2 for a missing
    // frequency.
    for (const auto& [arguments, status] : std::vector<std::pair<std::string, int>>{
             {"loss stripline --frequency 1e9", 0}, {"loss stripline --frequency 0", 1}, {"loss stripline", 2}}) {
        const std::string command = std::string("\"") + cli + "\" " + arguments + " >/dev/null 2>&1";
        const int raw = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(raw)) << arguments;
        EXPECT_EQ(WEXITSTATUS(raw), status) << arguments;
    }
}

}  // namespace

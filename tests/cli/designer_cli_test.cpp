// kalvex-cli analyze, synth and sweep: the engine's answers as JSON (and CSV), and the requests
// that cannot be read refused with status 2 and one line.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "cli/design_commands.hpp"
#include "design/structures.hpp"
#include "design/sweep.hpp"
#include "support/case_names.hpp"

namespace {

using Json = nlohmann::ordered_json;

// Runs a design command in-process and parses stdout without exceptions (the false flag), so bad
// JSON becomes a discarded value that the check below reports, rather than a throw. A wrong exit
// code is reported with stderr, but the JSON is still returned so the test can go on.
Json RunJson(const std::vector<std::string>& args, int expectedStatus = 0) {
    const cli::ScriptOutcome outcome = cli::RunDesignCommand(args);
    EXPECT_EQ(outcome.exitCode, expectedStatus) << outcome.err;
    const Json json = Json::parse(outcome.out, nullptr, false);
    EXPECT_FALSE(json.is_discarded()) << outcome.out;
    return json;
}

// Reads section.id.value as a double; get<double> throws for a value that is a string, such as a
// choice echoed back by name.
double Value(const Json& json, const char* section, const char* id) { return json[section][id]["value"].get<double>(); }

// The command's numbers must equal, bit for bit, those of a direct call to the engine with the
// same inputs, so the JSON writer must print doubles that read back exactly.
TEST(DesignCli, AnalyzesWithTheEnginesNumbers) {
    const Json json = RunJson({"analyze", "edge-coupled-stripline", "width=0.15", "spacing=0.2", "--units", "metric"});
    EXPECT_EQ(json["structure"], "edge-coupled-stripline");
    EXPECT_EQ(json["units"], "metric");
    design::Inputs inputs(*design::FindStructure("edge-coupled-stripline"), calc::UnitSystem::Metric);
    inputs.set("width", 0.15);
    inputs.set("spacing", 0.2);
    const design::Analysis analysis = design::Analyze(inputs);
    // Results are held by position, and the structure's result("zdiff") supplies the index,
    // dereferenced on the assumption that the id exists.
    EXPECT_EQ(Value(json, "results", "zdiff"), analysis.results[*inputs.structure().result("zdiff")]);
    EXPECT_EQ(json["results"]["zdiff"]["unit"], "ohms");
    EXPECT_EQ(json["inputs"]["width"]["unit"], "mm");
    EXPECT_TRUE(json["restrictions"].is_array());
}

// A copper weight's name stands for its thickness in the chosen unit system; choices go by name.
TEST(DesignCli, TakesCopperWeightsAndChoicesByName) {
    // In the default unit system 1oz gives the same results as a thickness of 1.4, and the choice
    // name bare the same as index 0.
    EXPECT_EQ(RunJson({"analyze", "microstrip", "thickness=1oz", "plating=bare"})["results"],
              RunJson({"analyze", "microstrip", "thickness=1.4", "plating=0"})["results"]);
    // In metric the same weight is read as 0.035, and the document echoes that number, not the
    // name.
    EXPECT_EQ(Value(RunJson({"analyze", "microstrip", "thickness=1oz", "--units", "metric"}), "inputs", "thickness"),
              0.035);
    // A choice given by name is echoed by name, yet gives the results of index 0, so both
    // spellings reach the engine as one value.
    EXPECT_EQ(RunJson({"analyze", "conductor", "layer=internal"})["inputs"]["layer"]["value"], "internal");
    EXPECT_EQ(RunJson({"analyze", "conductor", "layer=internal"})["results"],
              RunJson({"analyze", "conductor", "layer=0"})["results"]);
}

// Status 1, not 2: the request was read, but the engine refuses the geometry, and the reason comes
// in the JSON in place of results.
TEST(DesignCli, RefusedInputsAreStatusOneWithTheReason) {
    const Json json = RunJson({"analyze", "conductor", "width=1"}, 1);
    EXPECT_EQ(json["invalid"], "width must be greater than the copper thickness");
    EXPECT_FALSE(json.contains("results"));
}

// A synthesis case: name labels the test, args follow the word synth, result is the id read back,
// and target is what that result must reach.
struct SynthCase {
    std::string name;
    std::vector<std::string> args;
    const char* result;
    double target;
};

class DesignCliSynth : public ::testing::TestWithParam<SynthCase> {};

// The solution, analysed again on the command line, gives back the target.
TEST_P(DesignCliSynth, RoundTripsThroughAnalyze) {
    const SynthCase& c = GetParam();
    // The case's words go after "synth", in their given order.
    std::vector<std::string> args = {"synth"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const Json solved = RunJson(args);
    ASSERT_EQ(solved["status"], "solved") << solved.dump();
    // The second command is rebuilt only from the solved document: its structure, its unit system
    // and every input it prints.
    std::vector<std::string> again = {"analyze", solved["structure"], "--units", solved["units"]};
    for (const auto& [id, input] : solved["inputs"].items()) {
        std::ostringstream text;
        // Seventeen significant digits make every double read back to the same bits; at the
        // default six, a solved width would be rounded and the exact check on 202 could fail.
        text.precision(17);
        // Choices come back as names and are passed on as text, which analyze accepts as shown
        // above.
        if (input["value"].is_string()) text << input["value"].get<std::string>();
        else text << input["value"].get<double>();
        again.push_back(id + "=" + text.str());
    }
    const double achieved = Value(RunJson(again), "results", c.result);
    // The tolerance is relative: a 50-ohm target allows 5e-5 ohms.
    EXPECT_NEAR(achieved, c.target, std::abs(c.target) * 1e-6);
    // The result synth reports must be exactly what analyze computes for the inputs synth printed.
    EXPECT_EQ(Value(solved, "results", c.result), achieved);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, DesignCliSynth,
    ::testing::Values(SynthCase{"microstrip width", {"microstrip", "--target", "zo=50", "height=4"}, "zo", 50},
                      SynthCase{"default result", {"stripline", "--target", "45", "--units", "metric"}, "zo", 45},
                      SynthCase{"pair spacing metric",
                                {"edge-coupled-stripline", "--target", "zdiff=100", "--solve-for", "spacing", "--units",
                                 "metric", "width=0.1"},
                                "zdiff",
                                100},
                      SynthCase{"conductor width for current",
                                {"conductor", "--target", "current=3", "rise=10", "thickness=1oz"},
                                "current",
                                3},
                      SynthCase{"conductor resistance",
                                {"conductor", "--target", "resistance=0.05", "layer=internal"},
                                "resistance",
                                0.05}),
    testing_support::NameField{});

// A target out of reach still exits 1 with a message and the closest finite solution and result,
// not an error.
TEST(DesignCli, UnreachableTargetGivesTheClosestWithStatusOne) {
    const Json json = RunJson({"synth", "microstrip", "--target", "zo=5000"}, 1);
    EXPECT_EQ(json["status"], "unreachable");
    EXPECT_FALSE(json["message"].get<std::string>().empty());
    EXPECT_TRUE(std::isfinite(json["solution"]["value"].get<double>()));
    EXPECT_TRUE(std::isfinite(json["achieved"].get<double>()));
}

// A four-point logarithmic sweep from 1 to 1000 steps by a factor of ten: 1, 10, 100, 1000; the
// JSON and the CSV must both hold the engine's own points.
TEST(DesignCli, SweepJsonAndCsvCarryTheSamePoints) {
    const std::vector<std::string> args = {"sweep",         "edge-coupled-microstrip",
                                           "--input",       "spacing",
                                           "--from",        "1",
                                           "--to",          "1000",
                                           "--points",      "4",
                                           "--log",         "--results",
                                           "zdiff,s-over-h"};
    const Json json = RunJson(args);
    ASSERT_EQ(json["points"].size(), 4U);
    EXPECT_EQ(json["sweep"]["spacing"], "logarithmic");
    EXPECT_EQ(json["units_of"]["spacing"], "mils");

    const design::Inputs inputs(*design::FindStructure("edge-coupled-microstrip"), calc::UnitSystem::Imperial);
    // The engine's own sweep, in imperial, over the same range and spacing, with the same results
    // in the same order.
    const design::Sweep sweep =
        design::RunSweep(inputs, {"spacing", 1, 1000, 4, design::Spacing::Logarithmic, {"zdiff", "s-over-h"}});
    for (std::size_t point = 0; point < 4; ++point) {
        EXPECT_EQ(json["points"][point]["spacing"].get<double>(), sweep.x[point]);
        // Column 0 of the sweep is zdiff, the first id in the results list.
        EXPECT_EQ(json["points"][point]["zdiff"].get<double>(), sweep.value(point, 0));
    }
    // S/H leaves 0.1 to 3 at S = 100 over H = 15.
    EXPECT_EQ(json["points"][2]["restrictions"][0]["id"], "spacing-ratio");

    std::vector<std::string> csvArgs = args;
    csvArgs.push_back("--csv");
    const cli::ScriptOutcome csv = cli::RunDesignCommand(csvArgs);
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    std::istringstream lines(csv.out);
    std::string line;
    std::getline(lines, line);
    // The header gives x with its unit, each result with its unit if it has one (s-over-h has
    // none), then restrictions and invalid columns.
    EXPECT_EQ(line, "spacing (mils),zdiff (ohms),s-over-h,restrictions,invalid");
    for (std::size_t point = 0; point < 4; ++point) {
        ASSERT_TRUE(std::getline(lines, line));
        // The first field is x; the second is parsed from just after the first comma, and stod
        // stops at the next comma, so it reads zdiff alone.
        const double x = std::stod(line.substr(0, line.find(',')));
        const double zdiff = std::stod(line.substr(line.find(',') + 1));
        EXPECT_EQ(x, sweep.x[point]);
        EXPECT_EQ(zdiff, sweep.value(point, 0));  // shortest round-trip text
    }
    // Exactly four data lines follow the header, with nothing after them.
    EXPECT_FALSE(std::getline(lines, line));
}

// A request that cannot be read: a test name, the words, and the start of the one line expected on
// stderr.
struct Refusal {
    std::string name;
    std::vector<std::string> args;
    std::string message;
};

class DesignCliRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(DesignCliRefusal, ExitsTwoWithOneLine) {
    const cli::ScriptOutcome outcome = cli::RunDesignCommand(GetParam().args);
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_TRUE(outcome.out.empty());
    // A match at position 0 means stderr begins with the message; several messages give only their
    // beginning, so the rest of the line is free.
    EXPECT_EQ(outcome.err.find(GetParam().message), 0U) << outcome.err;
    // The first newline must be the last character, so stderr is exactly one line ending in a
    // newline.
    EXPECT_EQ(outcome.err.find('\n'), outcome.err.size() - 1) << outcome.err;
}

INSTANTIATE_TEST_SUITE_P(
    Requests, DesignCliRefusal,
    ::testing::Values(
        Refusal{"unknown structure", {"analyze", "microstripe"}, "kalvex-cli analyze: unknown structure 'microstripe'"},
        Refusal{"no structure", {"analyze"}, "kalvex-cli analyze: structure is required"},
        Refusal{"unknown input", {"analyze", "stripline", "gap=3"}, "kalvex-cli analyze: stripline has no input 'gap'"},
        Refusal{"no assignment", {"analyze", "stripline", "width"}, "kalvex-cli analyze: 'width' is no NAME=VALUE"},
        Refusal{"value not a number",
                {"analyze", "stripline", "width=5mil"},
                "kalvex-cli analyze: width '5mil' is not a number"},
        Refusal{
            "infinite value", {"analyze", "stripline", "width=inf"}, "kalvex-cli analyze: width 'inf' is not a number"},
        Refusal{"unknown copper weight",
                {"analyze", "stripline", "thickness=7oz"},
                "kalvex-cli analyze: thickness '7oz' is not a number"},
        Refusal{"unknown choice", {"analyze", "conductor", "layer=top"}, "kalvex-cli analyze: layer 'top' is none of"},
        Refusal{"unknown unit system",
                {"analyze", "stripline", "--units", "si"},
                "kalvex-cli analyze: unknown unit system 'si'"},
        Refusal{"unknown option", {"analyze", "stripline", "--frobnicate"}, "kalvex-cli analyze: "},
        Refusal{"no target", {"synth", "stripline"}, "kalvex-cli synth: --target is missing"},
        Refusal{"unknown result",
                {"synth", "stripline", "--target", "zdiff=100"},
                "kalvex-cli synth: stripline has no result 'zdiff'"},
        Refusal{"target not a number",
                {"synth", "stripline", "--target", "zo=fifty"},
                "kalvex-cli synth: target 'fifty' is not a number"},
        Refusal{"unsolvable input",
                {"synth", "microstrip", "--target", "50", "--solve-for", "frequency"},
                "kalvex-cli synth: microstrip cannot solve for frequency"},
        Refusal{"no sweep input",
                {"sweep", "stripline", "--from", "1", "--to", "2"},
                "kalvex-cli sweep: --input is missing"},
        Refusal{"choice swept",
                {"sweep", "conductor", "--input", "layer", "--from", "0", "--to", "1"},
                "kalvex-cli sweep: layer is a choice"},
        Refusal{"range not a number",
                {"sweep", "stripline", "--input", "width", "--from", "one", "--to", "2"},
                "kalvex-cli sweep: --from 'one' is not a number"},
        Refusal{"too many points",
                {"sweep", "stripline", "--input", "width", "--from", "1", "--to", "2", "--points", "10001"},
                "kalvex-cli sweep: --points must be a whole number from 1 to 10000"},
        Refusal{"log through zero",
                {"sweep", "stripline", "--input", "width", "--from", "0", "--to", "2", "--log"},
                "kalvex-cli sweep: a logarithmic sweep needs a range above 0"}),
    testing_support::NameField{});

// Help for all four commands, field included, exits 0, shows an example, and lists every structure
// with its inputs starting at width.
TEST(DesignCli, HelpListsStructuresInputsAndAnExample) {
    for (const char* command : {"analyze", "synth", "sweep", "field"}) {
        const cli::ScriptOutcome outcome = cli::RunDesignCommand({command, "--help"});
        EXPECT_EQ(outcome.exitCode, 0);
        EXPECT_NE(outcome.out.find(std::string("example: kalvex-cli ") + command), std::string::npos) << command;
        for (const design::StructureInfo& structure : design::Structures())
            EXPECT_NE(outcome.out.find("  " + std::string(structure.id) + ": width"), std::string::npos)
                << structure.id;
    }
}

// The program itself routes the commands and returns their status.
TEST(DesignCliProcess, ExitStatusReachesTheShell) {
    const char* cli = std::getenv("KALVEX_CLI");
    if (!cli) GTEST_SKIP() << "KALVEX_CLI not set";
    for (const auto& [arguments, status] : std::vector<std::pair<std::string, int>>{
             {"analyze stripline width=6", 0}, {"synth microstrip --target 5000", 1}, {"analyze nothing", 2}}) {
        // The path is quoted so a space in it survives the shell, and both output streams are
        // discarded so only the status is compared.
        const std::string command = std::string("\"") + cli + "\" " + arguments + " >/dev/null 2>&1";
        const int raw = std::system(command.c_str());
        // WIFEXITED rules out death by a signal, before WEXITSTATUS reads the status: 0 for an
        // answer, 1 for a target out of reach, 2 for an unknown structure.
        ASSERT_TRUE(WIFEXITED(raw)) << arguments;
        EXPECT_EQ(WEXITSTATUS(raw), status) << arguments;
    }
}

}  // namespace

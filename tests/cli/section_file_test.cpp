// Cross-sections as JSON files: every structure's printed section solves to the structure's own
// answer, and a bad file of any kind gives one line naming what is wrong, status 2 when it
// cannot be read as a section and 1 when the section cannot be solved.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "cli/design_commands.hpp"
#include "cli/section_file.hpp"
#include "design/field_check.hpp"
#include "design/structures.hpp"
#include "support/case_names.hpp"

namespace {

using Json = nlohmann::ordered_json;
using testing_support::PrintTo;

std::string WriteFile(const std::string& name, const std::string& text) {
    const std::string path = ::testing::TempDir() + "kalvex_section_" + testing_support::CaseName(name) + ".json";
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// The tolerance is relative: against a 50 ohm answer it allows 5e-8. When b is zero the tolerance
// is zero too, so the two values must then be equal.
void ExpectClose(double a, double b, const std::string& what) { EXPECT_NEAR(a, b, 1e-9 * std::abs(b)) << what; }

// Print a structure's section (with an etch, and a pour and mask where it takes them), solve
// the printed file: the answer is the structure's own, in either unit system.
TEST(SectionFile, EveryStructuresPrintedSectionSolvesToItsAnswer) {
    // Every structure outside the Current family is run twice, once in each unit system. The
    // command-line route and the direct route are compared on the same inputs.
    for (const design::StructureInfo& structure : design::Structures()) {
        if (structure.family == design::Family::Current) continue;
        for (const calc::UnitSystem units : {calc::UnitSystem::Imperial, calc::UnitSystem::Metric}) {
            const bool metric = units == calc::UnitSystem::Metric;
            // The command's arguments and the options below are built side by side. The solved
            // file and the direct check must see the same etch, pour and mask.
            std::vector<std::string> args = {"field", std::string(structure.id), "--etch", "1:1", "--print-section"};
            if (metric) args.insert(args.end(), {"--units", "metric"});
            design::SectionOptions options;
            options.etch = design::Etch::OneToOne;
            if (design::TakesGroundPour(structure)) {
                // The metric gap is not an exact conversion of the imperial one (6 mils is 0.1524
                // mm). Each run is only compared with the structure's inputs in its own units, so
                // the two need not match.
                options.pourGap = metric ? 0.15 : 6;
                args.insert(args.end(), {"--pour-gap", metric ? "0.15" : "6"});
            }
            if (design::HasSurfaceConductors(structure)) {
                // The brace order is thickness, Er, thickness on copper, as the flags beside it
                // show: 0.8 thickness, 3.3 Er, 0.5 on copper.
                options.mask = {metric ? 0.02 : 0.8, 3.3, metric ? 0.0125 : 0.5};
                args.insert(args.end(), {"--mask-thickness", metric ? "0.02" : "0.8", "--mask-on-copper",
                                         metric ? "0.0125" : "0.5", "--mask-er", "3.3"});
            }
            const std::string label = std::string(structure.id) + (metric ? " metric" : " imperial");
            // The first run only prints the section as JSON on stdout. The "units" key must follow
            // the chosen system, "mm" or "mils".
            const cli::ScriptOutcome printed = cli::RunDesignCommand(args);
            ASSERT_EQ(printed.exitCode, 0) << label << printed.err << printed.out;
            EXPECT_EQ(Json::parse(printed.out)["units"], metric ? "mm" : "mils");

            // The printed text is written to its own temporary file and solved on its own with
            // --section, with none of the structure's flags.
            const cli::ScriptOutcome solved =
                cli::RunDesignCommand({"field", "--section", WriteFile(label, printed.out)});
            ASSERT_EQ(solved.exitCode, 0) << label << solved.err << solved.out;
            const Json field = Json::parse(solved.out)["field"];
            // The reference answer is solved directly from the structure's inputs with the same
            // options, without going through the file.
            const design::FieldCheck check = design::CheckWithField(design::Inputs(structure, units), options);
            ASSERT_TRUE(check.field.solution) << label << check.error;
            const fieldsolver::Solution& expected = *check.field.solution;
            // Zo is compared only when the direct answer is finite, and Zdiff only for two-line
            // structures. The first capacitance entry is always compared, because the printed
            // matrix row 0 column 0 matches element 0 of the flat matrix.
            if (std::isfinite(expected.line.zo)) ExpectClose(field["line"]["zo"]["value"], expected.line.zo, label);
            if (expected.lineCount == 2) ExpectClose(field["pair"]["zdiff"]["value"], expected.pair.zdiff, label);
            ExpectClose(field["capacitance"]["matrix"][0][0], expected.capacitanceMatrix[0], label);
        }
    }
}

// The printed document is the section: every number back in metres within rounding.
TEST(SectionFile, ReadsBackWhatItPrints) {
    // A trapezoidal etch with a 4 mil top face, a 5 mil pour gap and a full mask, all in imperial
    // units.
    design::SectionOptions options;
    options.etch = design::Etch::TopWidth;
    options.topWidth = 4;
    options.pourGap = 5;
    options.mask = {0.8, 3.5, 0.5};
    const auto geometry = design::BuildCrossSection(
        design::Inputs(*design::FindStructure("edge-coupled-microstrip"), calc::UnitSystem::Imperial), options);
    ASSERT_TRUE(geometry.section) << geometry.error;
    // The section is printed in micrometres, and reading it must bring every length back to
    // metres.
    const cli::SectionReading reading = cli::ReadSection(cli::PrintSection(*geometry.section, "um"));
    ASSERT_TRUE(reading.section) << reading.error;
    const fieldsolver::CrossSection& a = *geometry.section;
    const fieldsolver::CrossSection& b = *reading.section;
    ASSERT_EQ(a.conductors.size(), b.conductors.size());
    for (std::size_t k = 0; k < a.conductors.size(); ++k) {
        EXPECT_EQ(a.conductors[k].signal, b.conductors[k].signal);
        EXPECT_EQ(a.conductors[k].reachesLeft, b.conductors[k].reachesLeft);
        EXPECT_EQ(a.conductors[k].reachesRight, b.conductors[k].reachesRight);
        ASSERT_EQ(a.conductors[k].topFace.has_value(), b.conductors[k].topFace.has_value());
        // The tolerance of 1e-15 is absolute, in metres. A 10 mil edge is 2.54e-4 m, so only
        // rounding in the last digits is allowed.
        EXPECT_NEAR(a.conductors[k].box.left, b.conductors[k].box.left, 1e-15);
        EXPECT_NEAR(a.conductors[k].box.top, b.conductors[k].box.top, 1e-15);
        if (a.conductors[k].topFace) {
            EXPECT_NEAR(a.conductors[k].topFace->left, b.conductors[k].topFace->left, 1e-15);
        }
    }
    // The mask thickness on copper must survive the round trip. 0.5 mil is 0.5 × 25.4e-6 = 1.27e-5
    // m.
    ASSERT_TRUE(b.mask && b.mask->onCopper);
    EXPECT_NEAR(*b.mask->onCopper, 0.5 * 25.4e-6, 1e-15);
    EXPECT_EQ(b.groundBelow, a.groundBelow);
}

// One bad document, the exit status it must give, and a piece of text the single message must
// contain.
struct BadFile {
    std::string name;
    std::string document;
    int status;           // 2 malformed, 1 refused
    std::string message;  // a part of the one line
};

class BadSectionFile : public ::testing::TestWithParam<BadFile> {};

// Through the command line: status 2 with one line on stderr, or status 1 with the reason in the
// document; never a crash or a hang.
TEST_P(BadSectionFile, GivesOneMessage) {
    // Each case is written to a file named from its case, so cases never share a file.
    const BadFile& c = GetParam();
    const std::string path = WriteFile(c.name, c.document);
    const cli::ScriptOutcome outcome = cli::RunDesignCommand({"field", "--section", path});
    ASSERT_EQ(outcome.exitCode, c.status) << outcome.err << outcome.out;
    std::string message;
    // For status 2, stdout stays empty and stderr starts with the program and path prefix. The
    // first newline must also be the last character, so stderr holds exactly one line.
    if (c.status == 2) {
        EXPECT_TRUE(outcome.out.empty());
        EXPECT_EQ(outcome.err.find("kalvex-cli field: " + path + ": "), 0U) << outcome.err;
        EXPECT_EQ(outcome.err.find('\n'), outcome.err.size() - 1) << outcome.err;
        message = outcome.err;
    } else {
        const Json json = Json::parse(outcome.out);
        ASSERT_TRUE(json.contains("error")) << outcome.out;
        EXPECT_FALSE(json.contains("field"));
        message = json["error"];
    }
    // An empty expected message, as in the nine-line case, matches any message, because find("")
    // returns 0.
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
    // Calling the reader directly must mark the text as malformed exactly when the command gives
    // status 2. This ties the reader's verdict to the exit status.
    EXPECT_EQ(cli::ReadSection(c.document).malformed, c.status == 2);
}

// A microstrip with its pieces swapped for bad ones.
std::string Microstrip(const std::string& conductors, const std::string& rest = R"("planes": {"below": 0})",
                       const std::string& layers = R"([{"name": "core", "bottom": 0, "top": 10, "er": 4.6}])") {
    // The pieces are spliced into a microstrip document in mils. An empty rest leaves out the
    // planes key altogether. The default single core runs from 0 to 10 with Er 4.6, so a conductor
    // with bottom 10 sits on its top.
    return R"({"units": "mils", "layers": )" + layers + R"(, "conductors": [)" + conductors + "]" +
           (rest.empty() ? "" : ", " + rest) + "}";
}
// A trace 5 wide (from -2.5 to 2.5) and 1.4 thick, sitting on the core, for cases whose fault lies
// elsewhere.
const std::string kLine = R"({"name": "trace", "line": 0, "left": -2.5, "right": 2.5, "bottom": 10, "top": 11.4})";

// Line k spans 10k to 10k+5, all from 10 to 11 high, with no comma before the first. Lines(2)
// gives 0 to 5 and 10 to 15, so the lines never overlap and only their count is at fault.
std::string Lines(int count) {
    std::string list;
    for (int k = 0; k < count; ++k)
        list += (k ? "," : "") + std::string(R"({"line": )") + std::to_string(k) + R"(, "left": )" +
                std::to_string(10 * k) + R"(, "right": )" + std::to_string(10 * k + 5) +
                R"(, "bottom": 10, "top": 11})";
    return list;
}

// Nested(3) is "[[[]]]": arrays only, nested depth deep.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// The cases the reader rejects (status 2) come first, then those it reads but the solver refuses
// (status 1).
INSTANTIATE_TEST_SUITE_P(
    Sections, BadSectionFile,
    ::testing::Values(
        // Cannot be read as a section.
        BadFile{"not JSON", "{\"units\": ", 2, "not a JSON document"},
        BadFile{"empty file", "", 2, "not a JSON document"},
        BadFile{"an array", "[1, 2]", 2, "the section must be a JSON object"},
        BadFile{"no units", R"({"conductors": []})", 2, "no \"units\""},
        BadFile{"unknown unit", R"({"units": "furlongs", "conductors": []})", 2, "\"furlongs\" are none of mils"},
        BadFile{"no conductors", R"({"units": "mm"})", 2, "no \"conductors\""},
        BadFile{"misspelt key",
                Microstrip(R"({"line": 0, "left": -2, "right": 2, "bottom": 10, "top": 11, "widht": 3})"), 2,
                "conductor 1 has an unknown key \"widht\""},
        BadFile{"length as text", Microstrip(R"({"line": 0, "left": "-2", "right": 2, "bottom": 10, "top": 11})"), 2,
                "conductor 1: \"left\" must be a number"},
        BadFile{"missing top", Microstrip(R"({"name": "trace", "line": 0, "left": -2, "right": 2, "bottom": 10})"), 2,
                "conductor 1 (\"trace\") has no \"top\""},
        BadFile{"line and ground",
                Microstrip(R"({"line": 0, "ground": true, "left": -2, "right": 2, "bottom": 10, "top": 11})"), 2,
                "conductor 1 must be either a driven line"},
        BadFile{"negative line number", Microstrip(R"({"line": -1, "left": -2, "right": 2, "bottom": 10, "top": 11})"),
                2, "\"line\" must be a whole number from 0"},
        BadFile{"half a top face",
                Microstrip(R"({"line": 0, "left": -2, "right": 2, "bottom": 10, "top": 11, "top_left": -1})"), 2,
                "needs both \"top_left\" and \"top_right\""},
        BadFile{"number beyond a double", Microstrip(kLine, "", R"([{"bottom": 0, "top": 1e999, "er": 4.6}])"), 2,
                "number overflow parsing '1e999'"},
        BadFile{"mask without Er", Microstrip(kLine, R"("planes": {"below": 0}, "mask": {"thickness": 1})"), 2,
                "the mask has no \"er\""},
        BadFile{"nested a thousand deep", R"({"units": "mils", "conductors": )" + Nested(1000) + "}", 2,
                "nests deeper"},
        // A section the solver cannot take.
        BadFile{"zero width", Microstrip(R"({"line": 0, "left": 2, "right": 2, "bottom": 10, "top": 11})"), 1,
                "conductor 1"},
        BadFile{"negative thickness", Microstrip(R"({"line": 0, "left": -2, "right": 2, "bottom": 10, "top": 9})"), 1,
                "conductor 1"},
        BadFile{"overlapping copper",
                Microstrip(kLine + R"(, {"line": 1, "left": 2, "right": 7, "bottom": 10, "top": 11.4})"), 1,
                "conductor 1 (\"trace\") and conductor 2"},
        BadFile{"conductor inside the plane",
                Microstrip(R"({"line": 0, "left": -2, "right": 2, "bottom": -3, "top": 1})"), 1, "conductor 1"},
        BadFile{
            "top wider than the etch allows",
            Microstrip(
                R"({"line": 0, "left": -2, "right": 2, "bottom": 10, "top": 10.1, "top_left": -20, "top_right": 20})"),
            1, "conductor 1 has a side wall that leans more than"},
        BadFile{"top face reversed",
                Microstrip(
                    R"({"line": 0, "left": -2, "right": 2, "bottom": 10, "top": 11, "top_left": 1, "top_right": -1})"),
                1, "conductor 1 has a top face whose right end lies left of its left end"},
        BadFile{"planes crossed", Microstrip(kLine, R"("planes": {"below": 20, "above": 5})"), 1,
                "the plane above must be above the plane below"},
        BadFile{"no line to drive", Microstrip(R"({"ground": true, "left": -2, "right": 2, "bottom": 10, "top": 11})"),
                1, "line"},
        BadFile{"Er below 1",
                Microstrip(kLine, R"("planes": {"below": 0})", R"([{"bottom": 0, "top": 10, "er": 0.5}])"), 1,
                "layer 1"},
        BadFile{"a line reaching out",
                Microstrip(R"({"line": 0, "left": -2, "right": 2, "bottom": 10, "top": 11, "reaches_left": true})"), 1,
                "only a ground may reach out"},
        BadFile{"more lines than the solver takes", Microstrip(Lines(9)), 1, ""},
        BadFile{"more conductors than a section may have", Microstrip(Lines(65)), 1, "65 conductors, more than 64"}),
    testing_support::NameField{});

// Each combination must be refused with status 2 and its message on stderr. The same file then
// solves on its own, which shows the refusals come from the combination and not from the file.
TEST(SectionFileRequests, RefusesWhatCannotGoTogether) {
    const std::string path = WriteFile("plain microstrip", Microstrip(kLine));
    for (const auto& [args, message] : std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{"field", "microstrip", "--section", path}, "--section solves the file alone"},
             {{"field", "--section", path, "--pour-gap", "3"}, "--section solves the file alone"},
             {{"field", "--section", "/nonexistent/section.json"}, "cannot read the section file"},
             {{"field"}, "a structure or --section FILE is required"},
             {{"field", "microstrip", "--print-section", "--target", "zo=50"},
              "--print-section prints the inputs' section"}}) {
        const cli::ScriptOutcome outcome = cli::RunDesignCommand(args);
        EXPECT_EQ(outcome.exitCode, 2) << outcome.out;
        EXPECT_NE(outcome.err.find(message), std::string::npos) << outcome.err;
    }
    const cli::ScriptOutcome good = cli::RunDesignCommand({"field", "--section", path});
    ASSERT_EQ(good.exitCode, 0) << good.err << good.out;
    // The plain microstrip drives one line, so the solved document reports "lines": 1.
    EXPECT_EQ(Json::parse(good.out)["lines"], 1);
}

}  // namespace

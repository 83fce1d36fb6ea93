/*
 * Tests the Kalvex stackup file format. StackupText writes a Stackup in a chosen unit,
 * ReadStackupText and ReadStackupFile turn text or a file back into a FileReading that holds
 * either a stackup or an error, and SaveStackupFile writes to disk. WithRules sets non-default
 * etch, loss and roughness values and adds rules of three kinds, so a round trip covers most
 * fields. ExpectSame compares two stackups field by field with small length tolerances. Document
 * splices layers and rules into an otherwise valid version-1 millimetre document, which the error
 * cases use.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "stack_builder.hpp"
#include "stackup/stackup_file.hpp"
#include "stackup/templates.hpp"

using namespace stackup;

namespace {

Stackup WithRules() {
    Stackup s = Template(6);
    s.etchFactor = 2.5;
    s.lossFrequency = 12.5e9;
    s.roughnessModel = loss::RoughnessModel::Huray;
    s.layers[1].roughness = 0.8e-6;
    // Tolerance {10, true} is 10 percent, and {5, false} on the next rule is a value that is not a
    // percentage. Lengths are given in metres.
    s.rules.push_back({"50R", RuleKind::SingleEnded, 50, {10, true}, {{1, 0.1524e-3}, {5, 0.1e-3}}});
    // The pair's reference is overridden to only a plane above, so the optional References value
    // has to survive writing and reading.
    RuleLayer pair{5, 0.09e-3, 0.11e-3, 0};
    pair.references = References{3, std::nullopt};
    // The comma in the name checks that rule names are quoted correctly in the output.
    s.rules.push_back({"90R, USB", RuleKind::Differential, 90, {5, false}, {pair}});
    s.rules.push_back({"CPW", RuleKind::CoplanarDifferential, 100, {7.5, true}, {{1, 0.2e-3, 0.2e-3, 0.15e-3}}});
    return s;
}

void ExpectSame(const Stackup& a, const Stackup& b) {
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.typical, b.typical);
    EXPECT_DOUBLE_EQ(a.etchFactor, b.etchFactor);
    EXPECT_DOUBLE_EQ(a.lossFrequency, b.lossFrequency);
    EXPECT_EQ(a.roughnessModel, b.roughnessModel);
    ASSERT_EQ(a.layers.size(), b.layers.size());
    for (std::size_t i = 0; i < a.layers.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(a.layers[i].kind, b.layers[i].kind);
        EXPECT_EQ(a.layers[i].name, b.layers[i].name);
        EXPECT_EQ(a.layers[i].material, b.layers[i].material);
        // Tolerances of 1e-15 m absorb rounding from converting to and from units such as mils or
        // inches.
        EXPECT_NEAR(a.layers[i].thickness, b.layers[i].thickness, 1e-15);
        EXPECT_EQ(a.layers[i].role, b.layers[i].role);
        EXPECT_NEAR(a.layers[i].roughness, b.layers[i].roughness, 1e-18);
        // Dielectric-only fields are not compared for copper layers, so they need not survive a
        // round trip there.
        if (a.layers[i].kind == LayerKind::Copper) continue;
        EXPECT_EQ(a.layers[i].dielectric, b.layers[i].dielectric);
        EXPECT_DOUBLE_EQ(a.layers[i].er, b.layers[i].er);
        EXPECT_DOUBLE_EQ(a.layers[i].lossTangent, b.layers[i].lossTangent);
        EXPECT_DOUBLE_EQ(a.layers[i].frequency, b.layers[i].frequency);
    }
    ASSERT_EQ(a.rules.size(), b.rules.size());
    for (std::size_t r = 0; r < a.rules.size(); ++r) {
        EXPECT_EQ(a.rules[r].name, b.rules[r].name);
        EXPECT_EQ(a.rules[r].kind, b.rules[r].kind);
        EXPECT_EQ(a.rules[r].target, b.rules[r].target);
        EXPECT_EQ(a.rules[r].tolerance.value, b.rules[r].tolerance.value);
        EXPECT_EQ(a.rules[r].tolerance.percent, b.rules[r].tolerance.percent);
        ASSERT_EQ(a.rules[r].layers.size(), b.rules[r].layers.size());
        for (std::size_t e = 0; e < a.rules[r].layers.size(); ++e) {
            const RuleLayer &x = a.rules[r].layers[e], &y = b.rules[r].layers[e];
            EXPECT_EQ(x.layer, y.layer);
            EXPECT_NEAR(x.width, y.width, 1e-15);
            EXPECT_NEAR(x.spacing, y.spacing, 1e-15);
            EXPECT_NEAR(x.pourGap, y.pourGap, 1e-15);
            EXPECT_EQ(x.references, y.references);
        }
    }
}

// A valid one-rule document in mm with `layers` and `rules` spliced in.
std::string Document(const std::string& layers, const std::string& rules = "[]",
                     const std::string& head = R"("format": "kalvex-stackup", "version": 1, "units": "mm")") {
    // Produces {head, "layers": ..., "rules": ...}, so each case changes only the part it breaks.
    return "{" + head + R"(, "layers": )" + layers + R"(, "rules": )" + rules + "}";
}

// L1 gives weight_oz instead of a thickness, and the minimal test expects it to read as 35 µm. L2
// is a plane, which rule50 uses to provoke the plane-routing error.
const std::string kLayers =
    R"([{"kind": "copper", "name": "L1", "weight_oz": 1, "role": "signal"},
        {"kind": "core", "material": "FR-4", "thickness": 0.2, "er": 4.5, "loss_tangent": 0.02, "frequency": 1e9},
        {"kind": "copper", "name": "L2", "thickness": 0.035, "role": "plane"}])";

}  // namespace

TEST(StackupFile, RoundTripsInEveryUnit) {
    const Stackup original = WithRules();
    // Covers every unit that the units error message lists.
    for (const char* unit : {"mm", "mils", "um", "in", "m"}) {
        SCOPED_TRACE(unit);
        const FileReading back = ReadStackupText(StackupText(original, unit));
        ASSERT_TRUE(back.stackup) << back.error;
        ExpectSame(original, *back.stackup);
    }
}

TEST(StackupFile, AMinimalDocumentReads) {
    const FileReading r = ReadStackupText(Document(kLayers, R"([{"name": "50R", "kind": "single-ended", "target": 50,
        "tolerance": {"value": 10, "unit": "%"}, "layers": [{"layer": "L1", "width": 0.2}]}])"));
    ASSERT_TRUE(r.stackup) << r.error;
    EXPECT_NEAR(r.stackup->layers[0].thickness, 35e-6, 1e-12);  // 1 oz
    // The rule's layer name "L1" resolves to its index 0 in the layer list.
    EXPECT_EQ(r.stackup->rules[0].layers[0].layer, 0);
}

TEST(StackupFile, BadDocumentsNameTheirFirstProblem) {
    const std::string rule50 = R"([{"name": "50R", "kind": "single-ended", "target": 50,
        "tolerance": {"value": 10, "unit": "%"}, "layers": [{"layer": "L2", "width": 0.2}]}])";
    struct Case {
        std::string text;
        std::string message;
    };
    // Layer and rule numbers in messages count from 1, so L2 at index 2 is reported as layer 3. A
    // text cut at 120 bytes fails at byte 121, just past its end.
    const Case cases[] = {
        {Document(kLayers).substr(0, 120), "the file is not valid JSON (byte 121)"},
        {"", "the file is not valid JSON (byte 1)"},
        {"[1, 2]", "the file is not a stackup (its top is not a JSON object)"},
        {R"({"format": "other", "version": 1})",
         "the file is not a Kalvex stackup (no \"format\": \"kalvex-stackup\")"},
        {Document(kLayers, "[]", R"("format": "kalvex-stackup", "version": 2, "units": "mm")"),
         "the file is of version 2, newer than this program reads (version 1); open it with a newer Kalvex"},
        {Document(kLayers, "[]", R"("format": "kalvex-stackup", "version": "1", "units": "mm")"),
         "\"version\" is missing or not a whole number"},
        {Document(kLayers, "[]", R"("format": "kalvex-stackup", "version": 1, "units": "furlongs")"),
         "\"units\" must be one of \"mm\", \"mils\", \"um\", \"in\", \"m\", not \"furlongs\""},
        {Document("{}"), "\"layers\" must be a list"},
        {Document(R"([{"kind": "core", "thickness": "0.2", "er": 4.5, "loss_tangent": 0, "frequency": 1e9}])"),
         "layer 1: \"thickness\" must be a number"},
        {Document(R"([{"kind": "core", "thickness": 0, "er": 4.5, "loss_tangent": 0, "frequency": 1e9}])"),
         "layer 1: \"thickness\" must be a positive length"},
        {Document(R"([{"kind": "copper", "name": "L1", "thickness": -0.035, "role": "signal"}])"),
         "layer 1: \"thickness\" must be a positive length"},
        {Document(R"([{"kind": "copper", "name": "L1", "thickness": 0.035, "weight_oz": 1, "role": "signal"}])"),
         "layer 1: give either \"thickness\" or \"weight_oz\""},
        {Document(R"([{"kind": "copper", "name": "L1", "thickness": 0.035, "role": "ground"}])"),
         "layer 1: \"role\" must be one of \"signal\", \"plane\", \"mixed\", not \"ground\""},
        {Document(R"([{"kind": "copper", "name": "L1", "thikness": 0.035, "role": "signal"}])"),
         "layer 1: unknown key \"thikness\""},
        {Document(R"([{"kind": "glass", "thickness": 1}])"),
         "layer 1: \"kind\" must be one of \"mask\", \"copper\", \"core\", \"prepreg\", not \"glass\""},
        {Document(R"([{"kind": "copper", "name": "L1", "thickness": 0.035, "role": "signal"},
                      {"kind": "copper", "name": "L2", "thickness": 0.035, "role": "plane"}])"),
         "layer 2: copper layer \"L2\" has no dielectric between it and \"L1\""},
        {Document(kLayers,
                  R"([{"name": "x", "kind": "single-ended", "target": 50, "tolerance": {"value": 10, "unit": "%"},
                               "layers": [{"layer": "L9", "width": 0.2}]}])"),
         "rule 1 layer entry 1: \"layer\" names no copper layer: \"L9\""},
        {Document(kLayers, rule50), "rule 1 (\"50R\") on layer 3: a rule cannot route on a plane layer"},
        {Document(kLayers,
                  R"([{"name": "x", "kind": "differential", "target": 90, "tolerance": {"value": 10, "unit": "%"},
                               "layers": [{"layer": "L1", "width": 0.2}]}])"),
         "rule 1 layer entry 1: \"spacing\" is missing"},
        {Document(kLayers,
                  R"([{"name": "x", "kind": "single-ended", "target": 50, "tolerance": {"value": 10, "unit": "ppm"},
                               "layers": []}])"),
         "rule 1 tolerance: \"unit\" must be \"%\" or \"ohms\""},
        {std::string(100, '[') + std::string(100, ']'),
         "the file nests lists and objects far deeper than a stackup does"},
    };
    for (const Case& c : cases) {
        const FileReading r = ReadStackupText(c.text);
        EXPECT_FALSE(r.stackup) << c.text;
        EXPECT_EQ(r.error, c.message) << c.text;
    }
}

TEST(StackupFile, HugeFilesAreRefusedUnread) {
    // 17 MiB of spaces is 17825792 bytes and must be refused by its size before any parsing.
    const std::string huge(17u << 20, ' ');
    EXPECT_EQ(ReadStackupText(huge).error, "the file is too large for a stackup (17825792 bytes)");
}

TEST(StackupFile, SavingReplacesTheFileWhole) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kalvex-stackup-save-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "board.kxstack").string();
    // An empty string returned from SaveStackupFile means the save succeeded.
    ASSERT_EQ(SaveStackupFile(path, WithRules(), "mils"), "");
    const FileReading first = ReadStackupFile(path);
    ASSERT_TRUE(first.stackup) << first.error;
    ExpectSame(WithRules(), *first.stackup);
    // A second save over it leaves no temporary file behind.
    ASSERT_EQ(SaveStackupFile(path, Template(2), "mm"), "");
    EXPECT_EQ(ReadStackupFile(path).stackup->layers.size(), Template(2).layers.size());
    // Exactly one entry left in the folder shows that the overwriting save left no temporary file
    // behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
    // A save that cannot happen (into a folder that is not there) says why.
    EXPECT_NE(SaveStackupFile((folder / "gone" / "x.kxstack").string(), Template(2), "mm").find("cannot save"),
              std::string::npos);
    EXPECT_NE(ReadStackupFile((folder / "missing.kxstack").string()).error.find("cannot read"), std::string::npos);
    std::filesystem::remove_all(folder);
}

TEST(StackupFile, EveryTruncationIsRefusedWhole) {
    const std::string text = StackupText(WithRules(), "mm");
    // Every prefix shorter than the last '}' leaves the top object unclosed.
    const std::size_t end = text.rfind('}');
    for (std::size_t length = 0; length < end; length += 5) {
        const FileReading r = ReadStackupText(text.substr(0, length));
        EXPECT_FALSE(r.stackup) << length;
        // rfind with position 0 checks that the error begins with the JSON message, so no cut gets
        // as far as reading the stackup.
        EXPECT_EQ(r.error.rfind("the file is not valid JSON (byte ", 0), 0u) << r.error;
    }
}

// kalvex-cli field: every impedance structure's cross-section solved beside its closed form, as
// JSON; requests that cannot be read refused with status 2 and one line.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "cli/design_commands.hpp"
#include "design/field_check.hpp"
#include "design/structures.hpp"
#include "support/case_names.hpp"

namespace {

using Json = nlohmann::ordered_json;

// Like the design test's helper, but stdout is also shown on a wrong status, since field reports
// the solver's errors there.
Json RunJson(const std::vector<std::string>& args, int expectedStatus = 0) {
    const cli::ScriptOutcome outcome = cli::RunDesignCommand(args);
    EXPECT_EQ(outcome.exitCode, expectedStatus) << outcome.err << outcome.out;
    const Json json = Json::parse(outcome.out, nullptr, false);
    EXPECT_FALSE(json.is_discarded()) << outcome.out;
    return json;
}

// False for null, strings and non-finite numbers; null is how a row shows a closed form that does
// not exist.
bool Finite(const Json& value) { return value.is_number() && std::isfinite(value.get<double>()); }

class FieldCliStructure : public ::testing::TestWithParam<std::string> {};

// The page's defaults of every single-ended and differential structure give a solution and
// finite comparison rows; a pair also gives its mode impedances and a 2 x 2 matrix.
TEST_P(FieldCliStructure, GivesFiniteRows) {
    // The id comes from ImpedanceStructures below, so FindStructure always finds it.
    const design::StructureInfo& structure = *design::FindStructure(GetParam());
    const Json json = RunJson({"field", GetParam()});
    ASSERT_FALSE(json.contains("error")) << json.dump();
    const bool pair = structure.family == design::Family::Differential;
    ASSERT_FALSE(json["comparison"].empty());
    // Field-only structures have no formula; for all others each row must carry a finite closed
    // form and a finite difference.
    const bool formula = !design::FieldOnly(structure);
    for (const Json& row : json["comparison"]) {
        // Comparing the two booleans checks both ways: a structure with a formula must have both
        // numbers, and a field-only one must not.
        EXPECT_EQ(Finite(row["closed_form"]) && Finite(row["difference_percent"]), formula) << row.dump();
        EXPECT_TRUE(Finite(row["field"])) << row.dump();
        EXPECT_GT(row["field"].get<double>(), 0) << row.dump();
    }
    std::vector<std::string> ids;
    for (const Json& row : json["comparison"]) ids.push_back(row["id"]);
    // A pair's rows must include zdiff; a single line's must include zo.
    EXPECT_NE(std::find(ids.begin(), ids.end(), pair ? "zdiff" : "zo"), ids.end());
    const Json& field = json["field"];
    // A lone line has an impedance wherever there is ground to return to: every structure but the
    // unshielded broadside pair.
    EXPECT_EQ(Finite(field["line"]["zo"]["value"]), GetParam() != "broadside-coupled-unshielded")
        << field["line"].dump();
    EXPECT_EQ(field.contains("pair"), pair);
    if (pair) {
        EXPECT_TRUE(Finite(field["pair"]["zdiff"]["value"]));
    }
    // The capacitance matrix is one conductor square for a line and two for a pair; only the
    // vacuum matrix's first row is sized, and the diagonal is then compared.
    const std::size_t size = pair ? 2 : 1;
    ASSERT_EQ(field["capacitance"]["matrix"].size(), size);
    ASSERT_EQ(field["vacuum_capacitance"]["matrix"][0].size(), size);
    // With dielectrics the self capacitance can only grow.
    EXPECT_GT(field["capacitance"]["matrix"][0][0].get<double>(),
              field["vacuum_capacitance"]["matrix"][0][0].get<double>());
    // A positive count of unknowns shows the solver built a mesh and solved it.
    EXPECT_GT(field["unknowns"].get<int>(), 0);
    // The mask section appears exactly when the structure has a conductor on the surface to cover.
    EXPECT_EQ(json.contains("mask"), design::HasSurfaceConductors(structure));
}

// Every structure except the current family, the conductor calculator that has no cross-section;
// the list is built once, when the suite is instantiated.
std::vector<std::string> ImpedanceStructures() {
    std::vector<std::string> ids;
    for (const design::StructureInfo& structure : design::Structures())
        if (structure.family != design::Family::Current) ids.emplace_back(structure.id);
    return ids;
}

INSTANTIATE_TEST_SUITE_P(Impedance, FieldCliStructure, ::testing::ValuesIn(ImpedanceStructures()),
                         [](const ::testing::TestParamInfo<std::string>& param) {
                             return testing_support::CaseName(param.param);
                         });

// The document carries the engine's numbers for the request as given: units, inputs, the solder
// mask and the refinement all reach the solver.
TEST(FieldCli, CarriesTheEnginesNumbersForMetricInputsWithAMask) {
    // Metric inputs, a 0.02 mm mask of Er 3.8 and refinement 1 are given, and the same values go
    // to the engine directly below.
    const Json json = RunJson({"field", "edge-coupled-microstrip", "--units", "metric", "width=0.15", "spacing=0.2",
                               "--mask-thickness", "0.02", "--mask-er", "3.8", "--refinement", "1"});
    design::Inputs inputs(*design::FindStructure("edge-coupled-microstrip"), calc::UnitSystem::Metric);
    inputs.set("width", 0.15);
    inputs.set("spacing", 0.2);
    // The mask's thickness and Er, and the refinement, are passed as the CLI passed them, so the
    // rows can be compared exactly.
    const design::FieldCheck check = design::CheckWithField(inputs, {0.02, 3.8}, {1});
    ASSERT_TRUE(check.error.empty()) << check.error;
    EXPECT_EQ(json["units"], "metric");
    EXPECT_EQ(json["mask"]["thickness"]["value"], 0.02);
    EXPECT_EQ(json["mask"]["thickness"]["unit"], "mm");
    EXPECT_EQ(json["mask"]["er"]["value"], 3.8);
    EXPECT_EQ(json["refinement"], 1);
    // Rows must come in the engine's order, since they are matched by index.
    ASSERT_EQ(json["comparison"].size(), check.rows.size());
    for (std::size_t i = 0; i < check.rows.size(); ++i) {
        EXPECT_EQ(json["comparison"][i]["id"], check.rows[i].id);
        EXPECT_EQ(json["comparison"][i]["field"].get<double>(), check.rows[i].field);
        EXPECT_EQ(json["comparison"][i]["closed_form"].get<double>(), check.rows[i].closedForm);
    }
    EXPECT_EQ(json["comparison"][0]["unit"], "ohms");
    // The solution is dereferenced only after the error was asserted empty.
    EXPECT_EQ(json["field"]["pair"]["zdiff"]["value"].get<double>(), check.field.solution->pair.zdiff);
    EXPECT_EQ(json["closed_form"]["zdiff"]["value"].get<double>(),
              check.closedForm.results[*inputs.structure().result("zdiff")]);
    EXPECT_TRUE(json["restrictions"].is_array());
}

// What the solver refuses (a geometry it cannot build) is an answer, not a malformed request:
// status 1 and the solver's reason.
TEST(FieldCli, TheSolversRefusalIsStatusOneWithTheReason) {
    // A zero width and a width of 1e9 are read fine, but the solver cannot build them; either one
    // gives an error and no comparison rows.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"field", "stripline", "width=0"}, {"field", "stripline", "width=1e9"}}) {
        const Json json = RunJson(args, 1);
        ASSERT_TRUE(json.contains("error")) << json.dump();
        EXPECT_FALSE(json["error"].get<std::string>().empty());
        EXPECT_FALSE(json.contains("comparison"));
    }
}

// --target solves a length by the field solver; the document then shows the solved inputs'
// field, whose value is the one achieved. A target out of reach is status 1 with the closest.
TEST(FieldCli, SolvesALengthForAFieldTarget) {
    // Spacing is solved for a 60-ohm differential field target within 0.05 ohms, with a 1:1 etch
    // and a pour gap of 8 also reaching the section.
    const Json json = RunJson({"field", "edge-coupled-stripline", "--target", "zdiff=60", "--solve-for", "spacing",
                               "--tolerance", "0.05", "--etch", "1:1", "--pour-gap", "8"});
    const Json& synthesis = json["synthesis"];
    EXPECT_EQ(synthesis["status"], "solved");
    EXPECT_EQ(synthesis["solve_for"], "spacing");
    // The search starts from the closed-form solution.
    EXPECT_EQ(synthesis["start"]["from"], "closed form");
    EXPECT_EQ(synthesis["target"]["tolerance"], 0.05);
    EXPECT_NEAR(synthesis["achieved"].get<double>(), 60, 0.05);
    // The document describes the solved inputs: its spacing is the solution and its field zdiff is
    // exactly the value achieved.
    EXPECT_EQ(json["inputs"]["spacing"]["value"], synthesis["solution"]["value"]);
    EXPECT_EQ(json["field"]["pair"]["zdiff"]["value"], synthesis["achieved"]);
    EXPECT_EQ(json["section"]["etch"], "1:1");
    EXPECT_EQ(json["section"]["pour_gap"]["value"], 8);

    // A bare target of 0.01 ohms, aimed at microstrip's zo, is out of reach: status 1, a finite
    // closest value, and the field of that closest geometry.
    const Json out = RunJson({"field", "microstrip", "--target", "0.01", "--tolerance", "0.005"}, 1);
    EXPECT_EQ(out["synthesis"]["status"], "unreachable");
    EXPECT_TRUE(Finite(out["synthesis"]["achieved"]));
    EXPECT_TRUE(out.contains("field"));
}

// A structure with no formula says so and gives the field alone.
TEST(FieldCli, TheGroundedCoplanarPairHasTheFieldAlone) {
    // This structure has a note in place of closed-form numbers, and every row's closed form is
    // null while the field is finite.
    const Json json = RunJson({"field", "grounded-coplanar-pair", "gap=4"});
    EXPECT_NE(json["closed_form"]["note"].get<std::string>().find("no closed form"), std::string::npos);
    for (const Json& row : json["comparison"]) {
        EXPECT_TRUE(row["closed_form"].is_null()) << row.dump();
        EXPECT_TRUE(Finite(row["field"])) << row.dump();
    }
}

// A field request that cannot be read, with the start of the one line expected on stderr.
struct Refusal {
    std::string name;
    std::vector<std::string> args;
    std::string message;
};

class FieldCliRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(FieldCliRefusal, ExitsTwoWithOneLine) {
    const cli::ScriptOutcome outcome = cli::RunDesignCommand(GetParam().args);
    // Nothing on stdout: unlike the solver's refusal above, these never reach the solver.
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_TRUE(outcome.out.empty());
    EXPECT_EQ(outcome.err.find(GetParam().message), 0U) << outcome.err;
    EXPECT_EQ(outcome.err.find('\n'), outcome.err.size() - 1) << outcome.err;
}

INSTANTIATE_TEST_SUITE_P(
    Requests, FieldCliRefusal,
    ::testing::Values(
        Refusal{
            "conductor current", {"field", "conductor"}, "kalvex-cli field: conductor has no cross-section to solve"},
        Refusal{"mask on a buried structure",
                {"field", "stripline", "--mask-thickness", "1"},
                "kalvex-cli field: stripline has no conductor on the surface"},
        Refusal{"mask Er on a buried pair",
                {"field", "broadside-coupled-shielded", "--mask-er", "3"},
                "kalvex-cli field: broadside-coupled-shielded has no conductor on the surface"},
        Refusal{"mask not a number",
                {"field", "microstrip", "--mask-thickness", "thin"},
                "kalvex-cli field: --mask-thickness 'thin' is not a number"},
        Refusal{"fractional refinement",
                {"field", "microstrip", "--refinement", "1.5"},
                "kalvex-cli field: --refinement must be a whole number from -2 to 2"},
        Refusal{"refinement beyond the solver's",
                {"field", "microstrip", "--refinement", "50"},
                "kalvex-cli field: --refinement must be a whole number from -2 to 2"},
        Refusal{"refinement not a number",
                {"field", "microstrip", "--refinement", "fine"},
                "kalvex-cli field: --refinement 'fine' is not a number"},
        Refusal{"unknown input", {"field", "microstrip", "gap=3"}, "kalvex-cli field: microstrip has no input 'gap'"},
        Refusal{"no structure", {"field"}, "kalvex-cli field: a structure or --section FILE is required"},
        Refusal{"etch of no kind",
                {"field", "stripline", "--etch", "2:1"},
                "kalvex-cli field: --etch '2:1' is neither none nor 1:1"},
        Refusal{"two etches",
                {"field", "stripline", "--etch", "1:1", "--top-width", "4"},
                "kalvex-cli field: --top-width and --etch 1:1 are two etches"},
        Refusal{"pour on a broadside pair",
                {"field", "broadside-coupled-shielded", "--pour-gap", "5"},
                "kalvex-cli field: broadside-coupled-shielded takes no --pour-gap (its lines are on two layers)"},
        Refusal{"field target of no kind",
                {"field", "microstrip", "--target", "zdiff=100"},
                "kalvex-cli field: microstrip has no field result 'zdiff' to aim at (it has zo)"},
        Refusal{"solve for Er",
                {"field", "stripline", "--target", "50", "--solve-for", "er"},
                "kalvex-cli field: stripline cannot solve for 'er' by the field solver"},
        Refusal{"tolerance zero",
                {"field", "stripline", "--target", "50", "--tolerance", "0"},
                "kalvex-cli field: --tolerance must be greater than 0 ohms"},
        Refusal{"tolerance alone",
                {"field", "stripline", "--tolerance", "0.5"},
                "kalvex-cli field: --tolerance goes with --target"}),
    testing_support::NameField{});

}  // namespace

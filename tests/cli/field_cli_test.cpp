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

Json RunJson(const std::vector<std::string>& args, int expectedStatus = 0) {
    const cli::ScriptOutcome outcome = cli::RunDesignCommand(args);
    EXPECT_EQ(outcome.exitCode, expectedStatus) << outcome.err << outcome.out;
    const Json json = Json::parse(outcome.out, nullptr, false);
    EXPECT_FALSE(json.is_discarded()) << outcome.out;
    return json;
}

bool Finite(const Json& value) { return value.is_number() && std::isfinite(value.get<double>()); }

class FieldCliStructure : public ::testing::TestWithParam<std::string> {};

// The page's defaults of every single-ended and differential structure give a solution and
// finite comparison rows; a pair also gives its mode impedances and a 2 x 2 matrix.
TEST_P(FieldCliStructure, GivesFiniteRows) {
    const design::StructureInfo& structure = *design::FindStructure(GetParam());
    const Json json = RunJson({"field", GetParam()});
    ASSERT_FALSE(json.contains("error")) << json.dump();
    const bool pair = structure.family == design::Family::Differential;
    ASSERT_FALSE(json["comparison"].empty());
    for (const Json& row : json["comparison"]) {
        EXPECT_TRUE(Finite(row["closed_form"]) && Finite(row["field"]) && Finite(row["difference_percent"])) << row.dump();
        EXPECT_GT(row["field"].get<double>(), 0) << row.dump();
    }
    std::vector<std::string> ids;
    for (const Json& row : json["comparison"]) ids.push_back(row["id"]);
    EXPECT_NE(std::find(ids.begin(), ids.end(), pair ? "zdiff" : "zo"), ids.end());
    const Json& field = json["field"];
    // A lone line has an impedance wherever there is ground to return to: every structure but the
    // unshielded broadside pair.
    EXPECT_EQ(Finite(field["line"]["zo"]["value"]), GetParam() != "broadside-coupled-unshielded") << field["line"].dump();
    EXPECT_EQ(field.contains("pair"), pair);
    if (pair) {
        EXPECT_TRUE(Finite(field["pair"]["zdiff"]["value"]));
    }
    const std::size_t size = pair ? 2 : 1;
    ASSERT_EQ(field["capacitance"]["matrix"].size(), size);
    ASSERT_EQ(field["vacuum_capacitance"]["matrix"][0].size(), size);
    // With dielectrics the self capacitance can only grow.
    EXPECT_GT(field["capacitance"]["matrix"][0][0].get<double>(), field["vacuum_capacitance"]["matrix"][0][0].get<double>());
    EXPECT_GT(field["unknowns"].get<int>(), 0);
    EXPECT_EQ(json.contains("mask"), design::HasSurfaceConductors(structure));
}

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
    const Json json = RunJson({"field", "edge-coupled-microstrip", "--units", "metric", "width=0.15", "spacing=0.2",
                               "--mask-thickness", "0.02", "--mask-er", "3.8", "--refinement", "1"});
    design::Inputs inputs(*design::FindStructure("edge-coupled-microstrip"), design::Units::Metric);
    inputs.set("width", 0.15);
    inputs.set("spacing", 0.2);
    const design::FieldCheck check = design::CheckWithField(inputs, {0.02, 3.8}, {1});
    ASSERT_TRUE(check.error.empty()) << check.error;
    EXPECT_EQ(json["units"], "metric");
    EXPECT_EQ(json["mask"]["thickness"]["value"], 0.02);
    EXPECT_EQ(json["mask"]["thickness"]["unit"], "mm");
    EXPECT_EQ(json["mask"]["er"]["value"], 3.8);
    EXPECT_EQ(json["refinement"], 1);
    ASSERT_EQ(json["comparison"].size(), check.rows.size());
    for (std::size_t i = 0; i < check.rows.size(); ++i) {
        EXPECT_EQ(json["comparison"][i]["id"], check.rows[i].id);
        EXPECT_EQ(json["comparison"][i]["field"].get<double>(), check.rows[i].field);
        EXPECT_EQ(json["comparison"][i]["closed_form"].get<double>(), check.rows[i].closedForm);
    }
    EXPECT_EQ(json["comparison"][0]["unit"], "ohms");
    EXPECT_EQ(json["field"]["pair"]["zdiff"]["value"].get<double>(), check.field.solution->pair.zdiff);
    EXPECT_EQ(json["closed_form"]["zdiff"]["value"].get<double>(),
              check.closedForm.results[*inputs.structure().result("zdiff")]);
    EXPECT_TRUE(json["restrictions"].is_array());
}

// What the solver refuses (a geometry it cannot build) is an answer, not a malformed request:
// status 1 and the solver's reason.
TEST(FieldCli, TheSolversRefusalIsStatusOneWithTheReason) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"field", "stripline", "width=0"}, {"field", "stripline", "width=1e9"}}) {
        const Json json = RunJson(args, 1);
        ASSERT_TRUE(json.contains("error")) << json.dump();
        EXPECT_FALSE(json["error"].get<std::string>().empty());
        EXPECT_FALSE(json.contains("comparison"));
    }
}

struct Refusal {
    std::string name;
    std::vector<std::string> args;
    std::string message;
};

class FieldCliRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(FieldCliRefusal, ExitsTwoWithOneLine) {
    const cli::ScriptOutcome outcome = cli::RunDesignCommand(GetParam().args);
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_TRUE(outcome.out.empty());
    EXPECT_EQ(outcome.err.find(GetParam().message), 0U) << outcome.err;
    EXPECT_EQ(outcome.err.find('\n'), outcome.err.size() - 1) << outcome.err;
}

INSTANTIATE_TEST_SUITE_P(Requests, FieldCliRefusal, ::testing::Values(
    Refusal{"conductor current", {"field", "conductor"}, "kalvex-cli field: conductor has no cross-section to solve"},
    Refusal{"mask on a buried structure", {"field", "stripline", "--mask-thickness", "1"},
            "kalvex-cli field: stripline has no conductor on the surface"},
    Refusal{"mask Er on a buried pair", {"field", "broadside-coupled-shielded", "--mask-er", "3"},
            "kalvex-cli field: broadside-coupled-shielded has no conductor on the surface"},
    Refusal{"mask not a number", {"field", "microstrip", "--mask-thickness", "thin"},
            "kalvex-cli field: --mask-thickness 'thin' is not a number"},
    Refusal{"fractional refinement", {"field", "microstrip", "--refinement", "1.5"},
            "kalvex-cli field: --refinement must be a whole number from -2 to 2"},
    Refusal{"refinement beyond the solver's", {"field", "microstrip", "--refinement", "50"},
            "kalvex-cli field: --refinement must be a whole number from -2 to 2"},
    Refusal{"refinement not a number", {"field", "microstrip", "--refinement", "fine"},
            "kalvex-cli field: --refinement 'fine' is not a number"},
    Refusal{"unknown input", {"field", "microstrip", "gap=3"}, "kalvex-cli field: microstrip has no input 'gap'"},
    Refusal{"no structure", {"field"}, "kalvex-cli field: structure is required"}),
    testing_support::NameField{});

}  // namespace

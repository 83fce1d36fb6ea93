// Synthesis by the field solver: the solution, solved again, gives the target within the
// tolerance, for lines and pairs, every kind of target and unknown, etched and poured sections;
// requests it cannot serve end with their status and a message, in bounded work.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "design/field_check.hpp"
#include "design/field_synthesis.hpp"
#include "support/case_names.hpp"

namespace {

using calc::UnitSystem;
using design::Inputs;
using design::SynthesisStatus;
using testing_support::PrintTo;

// One input to set before synthesis; the value is in the case's own unit system, not always mils.
struct Setting {
    const char* input;
    double value;
};

// One synthesis request: the structure and its starting inputs, the section options used both to
// synthesize and to check, and the result to reach by varying one input.
struct SynthesisCase {
    const char* name;
    const char* structure;
    UnitSystem units;
    std::vector<Setting> settings;
    design::SectionOptions section;
    // The id of the field result to reach, such as "zo", "zdiff" or "zcommon"; `target` is its
    // value in ohms and `unknown` is the id of the input that is varied.
    const char* result;
    double target;
    const char* unknown;
    bool closedFormStart;  // the structure's formula has the result
};

// Section options with only the etch and the ground pour gap set; a pour gap of 0 leaves the pour
// out.
design::SectionOptions Options(design::Etch etch, double pourGap = 0) {
    design::SectionOptions options;
    options.etch = etch;
    options.pourGap = pourGap;
    return options;
}

class FieldSynthesisCase : public ::testing::TestWithParam<SynthesisCase> {};

TEST_P(FieldSynthesisCase, ReachesTheTargetWithinTheTolerance) {
    const SynthesisCase& c = GetParam();
    Inputs inputs(*design::FindStructure(c.structure), c.units);
    for (const Setting& s : c.settings) ASSERT_TRUE(inputs.set(s.input, s.value));
    // The request is built as {result, target, unknown}, leaving the tolerance at its default,
    // which is why `achieved` is checked against kDefaultFieldTolerance.
    const design::FieldSynthesis s = design::SynthesizeWithField(inputs, c.section, {c.result, c.target, c.unknown});
    ASSERT_EQ(s.status, SynthesisStatus::Solved) << s.message;
    EXPECT_TRUE(s.message.empty()) << s.message;
    EXPECT_LE(std::abs(s.achieved - c.target), design::kDefaultFieldTolerance);
    EXPECT_EQ(s.startFromClosedForm, c.closedFormStart);
    // A bound on the work of a request that succeeds; the failure message shows where the unknown
    // started and where it ended.
    EXPECT_LE(s.solves, 12) << "from " << s.start << " to " << s.unknown;

    // The solution is what it claims: the field of the solved inputs.
    Inputs solved = inputs;
    // Only the values are replaced, so `solved` keeps the structure and units of `inputs` and
    // differs from them only where synthesis changed a value.
    solved.values() = s.values;
    EXPECT_EQ(*solved.get(c.unknown), s.unknown);
    // Solved again with the same section options the synthesis used; different options would give
    // a different field result.
    const design::FieldCheck check = design::CheckWithField(solved, c.section);
    ASSERT_TRUE(check.field.solution) << check.error;
    // Must agree to within a few ULPs, so `achieved` has to be the result of the last solve of the
    // returned values, not an estimate.
    EXPECT_DOUBLE_EQ(design::FieldResult(*check.field.solution, c.result), s.achieved);
}

// The cases cover both unit systems, an etched section with a pour, and every kind of result;
// closedFormStart is false for Zcommon and for the grounded coplanar pair, whose formula does not
// give that result.
INSTANTIATE_TEST_SUITE_P(
    Targets, FieldSynthesisCase,
    ::testing::Values(
        SynthesisCase{"microstrip Zo by width", "microstrip", UnitSystem::Imperial, {}, {}, "zo", 50, "width", true},
        SynthesisCase{"etched stripline with a pour, Zo by width",
                      "stripline",
                      UnitSystem::Imperial,
                      {{"height", 8}},
                      Options(design::Etch::OneToOne, 5),
                      "zo",
                      50,
                      "width",
                      true},
        SynthesisCase{"asymmetric stripline Zo by height",
                      "offset-stripline",
                      UnitSystem::Metric,
                      {},
                      {},
                      "zo",
                      45,
                      "height",
                      true},
        SynthesisCase{
            "coplanar waveguide Zo by gap", "coplanar-waveguide", UnitSystem::Imperial, {}, {}, "zo", 55, "gap", true},
        SynthesisCase{"stripline pair Zdiff by spacing",
                      "edge-coupled-stripline",
                      UnitSystem::Imperial,
                      {},
                      {},
                      "zdiff",
                      60,
                      "spacing",
                      true},
        SynthesisCase{"surface pair Zcommon by width",
                      "edge-coupled-microstrip",
                      UnitSystem::Imperial,
                      {},
                      {},
                      "zcommon",
                      30,
                      "width",
                      false},
        SynthesisCase{"grounded coplanar pair Zdiff by gap",
                      "grounded-coplanar-pair",
                      UnitSystem::Imperial,
                      {},
                      {},
                      "zdiff",
                      85,
                      "gap",
                      false}),
    testing_support::NameField{});

// A request that cannot be served; `target` lists result, target value, unknown and, when given, a
// tolerance, as in {"zo", 50, "width", 0}; `message` need only appear somewhere in the returned
// message.
struct Refusal {
    const char* name;
    const char* structure;
    design::FieldTarget target;
    SynthesisStatus status;
    const char* message;
};

class FieldSynthesisRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(FieldSynthesisRefusal, EndsWithItsStatusAndAMessage) {
    const Refusal& c = GetParam();
    const Inputs inputs(*design::FindStructure(c.structure), UnitSystem::Imperial);
    // Default section options, so each refusal comes from the request or from the structure alone.
    const design::FieldSynthesis s = design::SynthesizeWithField(inputs, {}, c.target);
    EXPECT_EQ(s.status, c.status);
    EXPECT_NE(s.message.find(c.message), std::string::npos) << s.message;
    // Even a request that is refused or cannot be met stays within the solve limit.
    EXPECT_LE(s.solves, design::kMaxFieldSolves);
    if (c.status == SynthesisStatus::Unreachable) {
        // An unreachable target still reports finite numbers for the unknown and for the result it
        // reached.
        EXPECT_TRUE(std::isfinite(s.unknown) && std::isfinite(s.achieved));
    }
}

// The first five requests are refused as invalid; the last two are valid but have no solution, and
// each names the range or the limit it ran into.
INSTANTIATE_TEST_SUITE_P(
    Requests, FieldSynthesisRefusal,
    ::testing::Values(Refusal{"Zcommon of a single line",
                              "microstrip",
                              {"zcommon", 30, "width"},
                              SynthesisStatus::InvalidRequest,
                              "microstrip has no field result zcommon (it has zo)"},
                      Refusal{"Er as the unknown",
                              "microstrip",
                              {"zo", 50, "er"},
                              SynthesisStatus::InvalidRequest,
                              "microstrip cannot solve for er by the field solver"},
                      Refusal{"no tolerance",
                              "stripline",
                              {"zo", 50, "width", 0},
                              SynthesisStatus::InvalidRequest,
                              "the tolerance must be a number greater than 0 ohms"},
                      Refusal{"target not a number",
                              "stripline",
                              {"zo", NAN, "width"},
                              SynthesisStatus::InvalidRequest,
                              "the target zo must be a number greater than 0 ohms"},
                      Refusal{"the conductor calculator",
                              "conductor",
                              {"zo", 50, "width"},
                              SynthesisStatus::InvalidRequest,
                              "conductor has no cross-section to solve"},
                      // 10 inches of width over 10 mils is still some 0.2 ohm.
                      Refusal{"below any width's Zo",
                              "microstrip",
                              {"zo", 0.02, "width", 0.01},
                              SynthesisStatus::Unreachable,
                              "no width from 0.01 mils to 10000 mils gives zo = 0.02 ohms within 0.01 ohms"},
                      // Two lines drawn apart are two lines alone: Zdiff levels off at twice their Zo.
                      Refusal{"beyond two lines alone",
                              "edge-coupled-stripline",
                              {"zdiff", 100, "spacing"},
                              SynthesisStatus::Unreachable,
                              "levels off"}),
    testing_support::NameField{});

}  // namespace

// Synthesis: analysis of a synthesised geometry gives back the target, for every structure in
// both unit systems; targets out of reach and malformed requests end with their status and a
// message, in bounded work and with finite numbers.
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "design/structures.hpp"
#include "design/synthesis.hpp"
#include "support/case_names.hpp"

namespace {

using calc::UnitSystem;
using design::Inputs;
using design::SynthesisStatus;
using testing_support::PrintTo;

// Throws for an id the catalogue lacks, so a mistyped id fails with an exception that names it
// instead of returning a reference to nothing.
const design::StructureInfo& Structure(std::string_view id) {
    const design::StructureInfo* structure = design::FindStructure(id);
    if (!structure) throw std::runtime_error("no structure " + std::string(id));
    return *structure;
}

// --- the catalogue ------------------------------------------------------------------------------

TEST(DesignCatalogue, HasEveryStructureOnceWithAcceptedDefaults) {
    // The ids are collected in catalogue order. ElementsAre checks that order and a count of 14,
    // so a duplicate, a gap or a reordering fails.
    std::vector<std::string_view> ids;
    for (const design::StructureInfo& structure : design::Structures()) ids.push_back(structure.id);
    EXPECT_THAT(ids, ::testing::ElementsAre("microstrip", "embedded-microstrip", "stripline", "offset-stripline",
                                            "dual-stripline", "coplanar-waveguide", "edge-coupled-microstrip",
                                            "edge-coupled-stripline", "edge-coupled-offset-stripline",
                                            "edge-coupled-embedded-microstrip", "broadside-coupled-shielded",
                                            "broadside-coupled-unshielded", "conductor", "grounded-coplanar-pair"));
    for (const design::StructureInfo& structure : design::Structures()) {
        // The counts are bounded by kMaxInputs and kMaxResults.
        ASSERT_LE(structure.inputs.size(), design::kMaxInputs) << structure.id;
        ASSERT_LE(structure.results.size(), design::kMaxResults) << structure.id;
        // The default target must name one of the structure's own results, and every structure
        // must have a width input.
        EXPECT_TRUE(structure.result(structure.defaultTarget)) << structure.id;
        EXPECT_TRUE(structure.input("width")) << structure.id;
        for (const UnitSystem units : {UnitSystem::Imperial, UnitSystem::Metric}) {
            // The defaults in each unit system must be accepted and must give a finite value for
            // every result.
            const design::Analysis analysis = design::Analyze(Inputs(structure, units));
            EXPECT_TRUE(analysis.valid()) << structure.id << ": " << analysis.invalid;
            for (std::size_t i = 0; i < structure.results.size(); ++i)
                EXPECT_TRUE(std::isfinite(analysis.results[i])) << structure.id << " " << structure.results[i].id;
        }
    }
}

TEST(DesignCatalogue, RefusesWhatThePagesRefuse) {
    Inputs microstrip(Structure("microstrip"), UnitSystem::Imperial);
    // Er has to exceed 1 strictly, so the boundary value itself is refused.
    microstrip.set("er", 1);
    EXPECT_EQ(design::Analyze(microstrip).invalid, "er must be greater than 1");
    Inputs broadside(Structure("broadside-coupled-shielded"), UnitSystem::Imperial);
    // With thickness 0.7 and spacing 5 mils, 2 × 0.7 + 5 = 6.4 mils sits exactly on the bound, and
    // the strict comparison refuses it.
    broadside.set("height", 2 * 0.7 + 5);  // exactly 2 T + S
    const design::Analysis refused = design::Analyze(broadside);
    EXPECT_EQ(refused.invalid, "height must be greater than 2 thickness + spacing");
    // A refused analysis leaves its results as NaN.
    EXPECT_TRUE(std::isnan(refused.results[0]));
    Inputs conductor(Structure("conductor"), UnitSystem::Metric);
    // Just 0.001 mm over the 1016 mm limit.
    conductor.set("length", 1016.001);
    EXPECT_EQ(design::Analyze(conductor).invalid, "length must not exceed 1016 mm");
    // Length is brought back to an accepted value before the layer test, so the reported message
    // is the one about the layer.
    conductor.set("length", 100);
    conductor.set("layer", 2);
    EXPECT_EQ(design::Analyze(conductor).invalid, "layer must be one of 0 (internal), 1 (external)");
    conductor.set("layer", 1);
    // 0.053 mm equals the copper thickness, and the width must exceed it strictly.
    conductor.set("width", 0.053);  // 18 + 35 um of copper
    EXPECT_EQ(design::Analyze(conductor).invalid, "width must be greater than the copper thickness");
}

// --- round trips --------------------------------------------------------------------------------

struct RoundTrip {
    // One synthesis case: the result, its target, and the input to solve for. set changes other
    // inputs away from their defaults before solving.
    std::string name;
    std::string_view structure;
    UnitSystem units;
    std::string_view result;
    double target;
    std::string_view unknown;
    std::vector<std::pair<std::string_view, double>> set = {};  // inputs other than the defaults
};

// Each case in both unit systems; the metric defaults are the imperial geometry in mm.
std::vector<RoundTrip> BothUnits(std::vector<RoundTrip> cases) {
    // Each case becomes two, suffixed " imperial" and " metric", with the same numbers read in the
    // metric unit system.
    std::vector<RoundTrip> both;
    // The case is taken by value, so renaming it leaves the caller's list as it was.
    for (RoundTrip c : cases) {
        RoundTrip metric = c;
        c.name += " imperial";
        metric.name += " metric";
        metric.units = UnitSystem::Metric;
        both.push_back(c);
        both.push_back(metric);
    }
    return both;
}

class SynthesisRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(SynthesisRoundTrip, AnalysisGivesBackTheTarget) {
    const RoundTrip& c = GetParam();
    Inputs inputs(Structure(c.structure), c.units);
    for (const auto& [id, value] : c.set) ASSERT_TRUE(inputs.set(id, value)) << id;
    // The request names the result to reach, the target value, and the input that is solved for.
    const design::Synthesis synthesis = design::Synthesize(inputs, {c.result, c.target, c.unknown});
    ASSERT_EQ(synthesis.status, SynthesisStatus::Solved) << synthesis.message;
    // The search must stop within kMaxSynthesisEvaluations analyses.
    EXPECT_LE(synthesis.evaluations, design::kMaxSynthesisEvaluations);

    // The solved unknown is applied to a copy of the starting inputs. That copy must equal
    // synthesis.values, so the synthesis changed nothing else.
    Inputs solved = inputs;
    ASSERT_TRUE(solved.set(c.unknown, synthesis.unknown));
    EXPECT_EQ(solved.values(), synthesis.values) << "only the unknown changes";
    const design::Analysis analysis = design::Analyze(solved);
    ASSERT_TRUE(analysis.valid()) << analysis.invalid;
    const double achieved = analysis.results[*solved.structure().result(c.result)];
    // The tolerance is relative: a target of 50 allows 50 ± 5e-6.
    EXPECT_NEAR(achieved, c.target, 1e-7 * std::fabs(c.target)) << c.unknown << " = " << synthesis.unknown;
    // Exact equality: the reported achieved value must be what Analyze gives for the returned
    // unknown.
    EXPECT_EQ(achieved, synthesis.achieved);
}

INSTANTIATE_TEST_SUITE_P(
    AllStructures, SynthesisRoundTrip,
    ::testing::ValuesIn(BothUnits({
        {"microstrip Zo by width", "microstrip", UnitSystem::Imperial, "zo", 50, "width"},
        {"microstrip Zo by height", "microstrip", UnitSystem::Imperial, "zo", 75, "height"},
        {"microstrip Zo by thickness", "microstrip", UnitSystem::Imperial, "zo", 80, "thickness"},
        {"microstrip Zo by Er", "microstrip", UnitSystem::Imperial, "zo", 70, "er"},
        {"embedded Zo by width", "embedded-microstrip", UnitSystem::Imperial, "zo", 50, "width"},
        {"embedded Zo by height2", "embedded-microstrip", UnitSystem::Imperial, "zo", 60, "height2"},
        {"stripline Zo by width", "stripline", UnitSystem::Imperial, "zo", 50, "width"},
        {"stripline Zo by height", "stripline", UnitSystem::Imperial, "zo", 65, "height"},
        {"offset Zo by width in the narrow model", "offset-stripline", UnitSystem::Imperial, "zo", 53, "width"},
        {"offset Zo by width in the wide model", "offset-stripline", UnitSystem::Imperial, "zo", 45, "width"},
        {"offset Zo by height2", "offset-stripline", UnitSystem::Imperial, "zo", 50, "height2"},
        {"dual Zo by width", "dual-stripline", UnitSystem::Imperial, "zo", 50, "width"},
        {"dual Zo by spacing", "dual-stripline", UnitSystem::Imperial, "zo", 70, "spacing"},
        {"coplanar Zo by width", "coplanar-waveguide", UnitSystem::Imperial, "zo", 50, "width"},
        {"coplanar Zo by gap", "coplanar-waveguide", UnitSystem::Imperial, "zo", 75, "gap"},
        {"edge microstrip Zdiff by width", "edge-coupled-microstrip", UnitSystem::Imperial, "zdiff", 90, "width"},
        {"edge microstrip Zdiff by spacing", "edge-coupled-microstrip", UnitSystem::Imperial, "zdiff", 110, "spacing"},
        {"edge stripline Zdiff by width", "edge-coupled-stripline", UnitSystem::Imperial, "zdiff", 50, "width"},
        {"edge stripline Zdiff by height", "edge-coupled-stripline", UnitSystem::Imperial, "zdiff", 100, "height"},
        {"edge offset Zdiff by width", "edge-coupled-offset-stripline", UnitSystem::Imperial, "zdiff", 50, "width"},
        {"edge offset Zdiff by spacing", "edge-coupled-offset-stripline", UnitSystem::Imperial, "zdiff", 65, "spacing"},
        {"edge embedded Zdiff by width",
         "edge-coupled-embedded-microstrip",
         UnitSystem::Imperial,
         "zdiff",
         100,
         "width",
         {{"height", 5}, {"height2", 15}}},
        {"edge embedded Zo by width", "edge-coupled-embedded-microstrip", UnitSystem::Imperial, "zo", 50, "width"},
        {"broadside shielded Zdiff by width", "broadside-coupled-shielded", UnitSystem::Imperial, "zdiff", 100,
         "width"},
        {"broadside shielded Zdiff by spacing", "broadside-coupled-shielded", UnitSystem::Imperial, "zdiff", 50,
         "spacing"},
        {"broadside unshielded Zdiff by width", "broadside-coupled-unshielded", UnitSystem::Imperial, "zdiff", 40,
         "width"},
        {"conductor current by width with modifiers", "conductor", UnitSystem::Imperial, "current", 2.5, "width"},
        {"conductor current by width IPC-2221A",
         "conductor",
         UnitSystem::Imperial,
         "current",
         3,
         "width",
         {{"ipc-version", 2}}},
        {"conductor current by rise", "conductor", UnitSystem::Imperial, "current", 0.9, "rise", {{"ipc-version", 1}}},
        {"conductor current by thickness",
         "conductor",
         UnitSystem::Imperial,
         "current",
         0.7,
         "thickness",
         {{"ipc-version", 1}}},
        {"conductor resistance by width", "conductor", UnitSystem::Imperial, "resistance", 0.02, "width"},
        {"conductor resistance by length", "conductor", UnitSystem::Imperial, "resistance", 0.1, "length"},
        {"parallel conductors current by width",
         "conductor",
         UnitSystem::Imperial,
         "current",
         0.5,
         "width",
         {{"parallel", 1}, {"count", 4}, {"plane", 1}}},
    })),
    testing_support::NameField{});

// The page's own "Solve For: Conductor Width" inverts the IPC relation in closed form: the
// search agrees with it.
TEST(SynthesisRoundTrip, AgreesWithTheClosedFormWidthForACurrent) {
    // The closed form inverts I = 0.024 × rise^0.44 × A^0.725 with a rise of 20. For 3 A, A = (3 /
    // 0.0897)^(1/0.725) ≈ 126.7 square mils, which over 2.1 mils of copper gives about 60.3 mils
    // of width.
    for (const UnitSystem units : {UnitSystem::Imperial, UnitSystem::Metric}) {
        Inputs inputs(Structure("conductor"), units);
        inputs.set("ipc-version", 1);
        inputs.set("etch-factor", 1);  // a rectangle: width = area / thickness
        const design::Synthesis synthesis = design::Synthesize(inputs, {"current", 3, "width"});
        ASSERT_EQ(synthesis.status, SynthesisStatus::Solved);
        const double areaSqMils = std::pow(3 / (0.024 * std::pow(20, 0.44)), 1 / 0.725);
        // The copper thickness is base plus plating: 0.7 + 1.4 mils, or 0.018 + 0.035 mm.
        const double thickness = units == UnitSystem::Metric ? 0.018 + 0.035 : 0.7 + 1.4;
        // 0.0254² = 0.00064516 mm² per square mil, which converts the area for the metric run.
        const double area = units == UnitSystem::Metric ? areaSqMils * 0.0006451612903225806 : areaSqMils;
        // The tolerance is relative, 1e-9 of the expected width.
        EXPECT_NEAR(synthesis.unknown, area / thickness, 1e-9 * area / thickness);
    }
}

// --- restrictions, targets out of reach and malformed requests -----------------------------------------------

struct Outcome {
    // The exact status and message expected for a request, with extra inputs in set as in the
    // round trips.
    std::string name;
    std::string_view structure;
    std::string_view result;
    double target;
    std::string_view unknown;
    SynthesisStatus status;
    std::string message;
    std::vector<std::pair<std::string_view, double>> set = {};
};

class SynthesisOutcome : public ::testing::TestWithParam<Outcome> {};

TEST_P(SynthesisOutcome, ReportsStatusAndMessage) {
    const Outcome& c = GetParam();
    // All outcomes are checked in mils, which is why the messages quote mils.
    Inputs inputs(Structure(c.structure), UnitSystem::Imperial);
    for (const auto& [id, value] : c.set) inputs.set(id, value);
    const design::Synthesis synthesis = design::Synthesize(inputs, {c.result, c.target, c.unknown});
    EXPECT_EQ(synthesis.status, c.status);
    EXPECT_EQ(synthesis.message, c.message);
    EXPECT_LE(synthesis.evaluations, design::kMaxSynthesisEvaluations);
    // Solved and Unreachable still return a finite, valid point: for Unreachable it is the closest
    // result found, named in the message. Only InvalidRequest skips these checks.
    if (c.status != SynthesisStatus::InvalidRequest) {
        EXPECT_TRUE(std::isfinite(synthesis.unknown));
        EXPECT_TRUE(std::isfinite(synthesis.achieved));
        EXPECT_TRUE(synthesis.analysis.valid());
    }
}

// The messages quote the search range of 0.01 to 10000 mils and, when the target is out of reach,
// the closest value found and where it was found. A solved case can still list the restrictions
// its answer breaks.
INSTANTIATE_TEST_SUITE_P(
    Requests, SynthesisOutcome,
    ::testing::Values(
        Outcome{"solved outside the restrictions", "stripline", "zo", 25, "width", SynthesisStatus::Solved,
                "outside the formula restrictions: 5 mils <= W <= 15 mils; 40 ohms <= Zo <= 90 ohms"},
        Outcome{"Zo above any width", "microstrip", "zo", 500, "width", SynthesisStatus::Unreachable,
                "no width from 0.01 mils to 10000 mils gives zo = 500 ohms; the closest is zo = 222.895 ohms at "
                "width = 0.01 mils"},
        Outcome{"Zo below any width", "stripline", "zo", -1000, "width", SynthesisStatus::Unreachable,
                "no width from 0.01 mils to 10000 mils gives zo = -1000 ohms; the closest is zo = 6.13719e-12 ohms at "
                "width = 48.2875 mils"},  // where the formula's Zo comes down to nothing; past it there is none
        Outcome{"height that does not enter", "broadside-coupled-unshielded", "zdiff", 100, "height",
                SynthesisStatus::Unreachable,
                "no height from 0.01 mils to 10000 mils gives zdiff = 100 ohms; the closest is zdiff = 47.3147 ohms at "
                "height = 6.49382 mils"},
        Outcome{"current beyond the widest conductor", "conductor", "current", 1e6, "width",
                SynthesisStatus::Unreachable,
                "no width from 0.01 mils to 10000 mils gives current = 1e+06 A; the closest is current = 122.625 A at "
                "width = 10000 mils"},
        Outcome{"target not a number", "microstrip", "zo", std::nan(""), "width", SynthesisStatus::InvalidRequest,
                "the target zo is not a number"},
        Outcome{"unknown result", "microstrip", "zdiff", 100, "width", SynthesisStatus::InvalidRequest,
                "microstrip has no result zdiff"},
        Outcome{"choice result", "offset-stripline", "model", 1, "width", SynthesisStatus::InvalidRequest,
                "model is a choice, not a number to reach"},
        Outcome{"unknown input", "microstrip", "zo", 50, "gap", SynthesisStatus::InvalidRequest,
                "microstrip has no input gap"},
        Outcome{"input not solvable", "microstrip", "zo", 50, "frequency", SynthesisStatus::InvalidRequest,
                "frequency cannot be solved for"},
        Outcome{"other inputs refused",
                "microstrip",
                "zo",
                50,
                "width",
                SynthesisStatus::InvalidRequest,
                "no width from 0.01 mils to 10000 mils is accepted: er must be greater than 1",
                {{"er", 0.5}}}),
    testing_support::NameField{});

}  // namespace

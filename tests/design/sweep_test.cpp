// Sweeps: each point is the analysis of its inputs, and agrees with what the main window's page
// shows for the same inputs, restriction warnings included; malformed requests are refused.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "calc/shown_value.hpp"
#include "design/structures.hpp"
#include "design/sweep.hpp"
#include "form/format.hpp"
#include "support/case_names.hpp"
#include "support/headless.hpp"

namespace {

using calc::UnitSystem;
using design::Inputs;
using design::Spacing;
using design::SweepRequest;
using testing_support::PrintTo;

// Returns the catalogue entry for an id as a reference, so each test can build its Inputs from a
// structure id in one expression.
const design::StructureInfo& Structure(std::string_view id) { return *design::FindStructure(id); }

// Every structure, every numeric input it has, both spacings: the sweep is the analyses.
TEST(DesignSweep, EachPointIsTheAnalysisOfItsInputs) {
    // Walks the whole catalogue in both unit systems, so a structure added to it is swept here
    // without any change to the test.
    for (const design::StructureInfo& structure : design::Structures()) {
        for (const UnitSystem units : {UnitSystem::Imperial, UnitSystem::Metric}) {
            const Inputs inputs(structure, units);
            for (const design::InputInfo& input : structure.inputs) {
                // Choice inputs are passed over because a sweep refuses them; the refusal cases
                // below expect "layer is a choice, not a numeric input".
                if (input.quantity == design::Quantity::Choice) continue;
                // The range runs from a quarter to four times the input's default in this unit
                // system, a span of 16: a default of 10 sweeps 2.5 to 40. The test asserts that
                // every such sweep is accepted, logarithmic ones included.
                const double start = inputs.get(input.id).value();
                for (const Spacing spacing : {Spacing::Linear, Spacing::Logarithmic}) {
                    // Seventeen points between the bounds. The last field names no result ids, and
                    // the loop below checks every column the sweep returns, whichever they are.
                    const SweepRequest request{input.id, start / 4, start * 4, 17, spacing, {}};
                    const design::Sweep sweep = design::RunSweep(inputs, request);
                    ASSERT_TRUE(sweep.ok()) << sweep.error;
                    ASSERT_EQ(sweep.x.size(), 17U);
                    // The end points are compared exactly, not within a tolerance, so with either
                    // spacing the sweep must put its first and last points on the requested bounds
                    // without rounding.
                    EXPECT_EQ(sweep.x.front(), start / 4);
                    EXPECT_EQ(sweep.x.back(), start * 4);
                    for (std::size_t point = 0; point < sweep.x.size(); ++point) {
                        // A copy of the base inputs with only the swept input moved, so the
                        // reference analysis sees the same other inputs that the sweep used at
                        // this point.
                        Inputs at = inputs;
                        at.set(input.id, sweep.x[point]);
                        const design::Analysis analysis = design::Analyze(at);
                        // Names the structure, the input and the point's value on any failure
                        // inside, since one test covers every structure and input.
                        SCOPED_TRACE(std::string(structure.id) + " " + std::string(input.id) + " = " +
                                     std::to_string(sweep.x[point]));
                        // The restriction flags are compared as a whole; from the checks further
                        // down they form a bit mask, one bit for each broken restriction.
                        EXPECT_EQ(sweep.restrictions[point], analysis.restrictions);
                        // The sweep's one reason column merges two analysis fields: an accepted
                        // point carries the analysis's noAnswer text, and a refused point carries
                        // its invalid text.
                        EXPECT_EQ(sweep.invalid[point], analysis.valid() ? analysis.noAnswer : analysis.invalid);
                        for (std::size_t column = 0; column < sweep.results.size(); ++column) {
                            // Each entry of sweep.results is an index into the analysis's results,
                            // so column c of the sweep is analysis result sweep.results[c].
                            const double expected = analysis.results[sweep.results[column]];
                            const double swept = sweep.value(point, column);
                            // NaN never equals NaN, so a result with no answer matches only when
                            // both sides are NaN. Every other value must be bit-for-bit equal,
                            // which means the sweep must compute each point exactly as Analyze
                            // does.
                            EXPECT_TRUE(swept == expected || (std::isnan(swept) && std::isnan(expected)));
                        }
                    }
                }
            }
        }
    }
}

// Edge-coupled microstrip in mils. Five linear points from 2 to 10 step by (10 - 2) / 4 = 2, so
// they come out exact and can be compared with EXPECT_EQ.
TEST(DesignSweep, SpacesPointsAndPicksResults) {
    const Inputs inputs(Structure("edge-coupled-microstrip"), UnitSystem::Imperial);
    // Naming "zdiff" keeps one column, and the next lines check that it holds that result's index
    // in the structure.
    const design::Sweep linear = design::RunSweep(inputs, {"spacing", 2, 10, 5, Spacing::Linear, {"zdiff"}});
    EXPECT_EQ(linear.x, (std::vector<double>{2, 4, 6, 8, 10}));
    ASSERT_EQ(linear.results.size(), 1U);
    EXPECT_EQ(linear.results[0], *inputs.structure().result("zdiff"));
    // Four logarithmic points from 1 to 1000 step by the ratio (1000 / 1)^(1/3) = 10, giving 1,
    // 10, 100 and 1000.
    const design::Sweep log =
        design::RunSweep(inputs, {"spacing", 1, 1000, 4, Spacing::Logarithmic, {"s-over-h", "zo"}});
    ASSERT_EQ(log.x.size(), 4U);
    // The middle points come from a power computation, so they are checked with DOUBLE_EQ rather
    // than exact equality.
    EXPECT_DOUBLE_EQ(log.x[1], 10);
    EXPECT_DOUBLE_EQ(log.x[2], 100);
    // Values hold one entry for each point and each requested result: 4 points times 2 results
    // gives 8.
    EXPECT_EQ(log.values.size(), 8U);
    // S/H leaves its restriction (0.1 to 3) at S = 100 over H = 15: flagged there, not at 10.
    EXPECT_EQ(log.restrictions[1], 0U);
    // A mask of 2 sets bit 1, the structure's second restriction, and no other bit. At S = 10, S/H
    // = 10 / 15 ≈ 0.67 lies inside its range, so that point's mask is 0.
    EXPECT_EQ(log.restrictions[2], 2U);
    // A request for exactly kMaxSweepPoints is still accepted and gives that many points; one more
    // is refused, as the refusal cases show.
    EXPECT_EQ(design::RunSweep(inputs, {"width", 1, 2, design::kMaxSweepPoints, Spacing::Linear, {}}).x.size(),
              std::size_t(design::kMaxSweepPoints));
}

// The conductor's copper in mils is 0.7 + 1.4 = 2.1. Widths 1 and 2 are at or below that and are
// refused, while width 3 is accepted.
TEST(DesignSweep, MarksPointsWithRefusedInputs) {
    const Inputs inputs(Structure("conductor"), UnitSystem::Imperial);
    const design::Sweep sweep = design::RunSweep(inputs, {"width", 1, 3, 3, Spacing::Linear, {"current"}});
    ASSERT_TRUE(sweep.ok());
    EXPECT_EQ(sweep.invalid[0], "width must be greater than the copper thickness");
    EXPECT_EQ(sweep.invalid[1], "width must be greater than the copper thickness");  // 2 mils of 2.1
    // A refused point has no value in its result columns: they hold NaN.
    EXPECT_TRUE(std::isnan(sweep.value(0, 0)));
    // An accepted point has an empty reason, so the reason column tells the two kinds of point
    // apart.
    EXPECT_EQ(sweep.invalid[2], "");
    EXPECT_TRUE(std::isfinite(sweep.value(2, 0)));
}

// Wide conductors drive the broadside and edge-coupled formulas' logarithm below zero: such a point
// has no impedance, and says why, in both unit systems.
TEST(DesignSweep, MarksPointsWhereTheFormulaGivesNoImpedance) {
    // One structure, the result to watch, the unit system, and a width range in that system's
    // length unit: mm for metric, mils for imperial.
    struct Case {
        const char* structure;
        const char* result;
        UnitSystem units;
        double from;
        double to;
    };
    for (const Case& c : {Case{"broadside-coupled-shielded", "zdiff", UnitSystem::Metric, 0.1, 2},
                          Case{"broadside-coupled-unshielded", "zdiff", UnitSystem::Imperial, 4, 80},
                          Case{"edge-coupled-microstrip", "zo", UnitSystem::Metric, 0.1, 6}}) {
        SCOPED_TRACE(c.structure);
        const Inputs inputs(Structure(c.structure), c.units);
        // Forty linear points across the case's widths, with only the watched result requested, so
        // its values sit in column 0.
        const design::Sweep sweep = design::RunSweep(inputs, {"width", c.from, c.to, 40, Spacing::Linear, {c.result}});
        ASSERT_TRUE(sweep.ok());
        int unanswered = 0;
        for (std::size_t point = 0; point < sweep.x.size(); ++point) {
            const double value = sweep.value(point, 0);
            if (std::isnan(value)) {
                ++unanswered;
                // The reason names the result as having no answer and quotes the formula's value,
                // which begins with a minus sign.
                EXPECT_NE(sweep.invalid[point].find("has no answer here: the formula gives -"), std::string::npos)
                    << sweep.invalid[point];
            } else {
                // Every point that has an answer must give a positive impedance and carry no
                // reason.
                EXPECT_GT(value, 0);
                EXPECT_EQ(sweep.invalid[point], "");
            }
        }
        // Each range must reach the widths with no answer, and its narrowest point must still have
        // one, so the range straddles the boundary.
        EXPECT_GT(unanswered, 0);
        EXPECT_TRUE(std::isfinite(sweep.value(0, 0)));
    }
}

// One refused request. The name field labels the generated test through NameField, and the error
// field is the exact text the sweep must give.
struct BadRequest {
    std::string name;
    SweepRequest request;
    std::string error;
};

class DesignSweepRefusal : public ::testing::TestWithParam<BadRequest> {};

// Every refusal runs against the metric conductor, so "gap" and "zo" name an input and a result
// that this structure lacks.
TEST_P(DesignSweepRefusal, SaysWhy) {
    const design::Sweep sweep =
        design::RunSweep(Inputs(Structure("conductor"), UnitSystem::Metric), GetParam().request);
    EXPECT_EQ(sweep.error, GetParam().error);
    // A refused request produces no points at all, not a partial sweep.
    EXPECT_TRUE(sweep.x.empty());
}

// The first two cases bracket the accepted point counts: 0 is too few and 10001 is one more than
// the limit. The log case starts at 0, and the NaN case gives an end that is not a number.
INSTANTIATE_TEST_SUITE_P(
    Requests, DesignSweepRefusal,
    ::testing::Values(
        BadRequest{"no points", {"width", 1, 2, 0, Spacing::Linear, {}}, "points must be from 1 to 10000"},
        BadRequest{"too many points", {"width", 1, 2, 10001, Spacing::Linear, {}}, "points must be from 1 to 10000"},
        BadRequest{"log through zero",
                   {"width", 0, 2, 10, Spacing::Logarithmic, {}},
                   "a logarithmic sweep needs a range above 0"},
        BadRequest{
            "range not a number", {"width", 1, std::nan(""), 10, Spacing::Linear, {}}, "the range is not a number"},
        BadRequest{"choice input", {"layer", 0, 1, 2, Spacing::Linear, {}}, "layer is a choice, not a numeric input"},
        BadRequest{"unknown input", {"gap", 1, 2, 2, Spacing::Linear, {}}, "conductor has no input gap"},
        BadRequest{"unknown result", {"width", 1, 2, 2, Spacing::Linear, {"zo"}}, "conductor has no result zo"}),
    testing_support::NameField{});

// --- against the main window ---------------------------------------------------------------------

// One page result per structure: the page's control, the design result and its decimals.
struct PageResult {
    // The page's edit box showing the value, the design result it corresponds to, and the decimals
    // the page rounds to, which ShowsValue allows for.
    const char* control;
    std::string_view result;
    int decimals;
};

struct PageCase {
    std::string name;
    // The page index passed to h.Page.
    int page;
    int structure;  // structureList item
    // When true, item 1 of RadioGroup6 is selected; imperial cases leave that group as it starts.
    bool metric;
    std::string_view structureId;
    // The page field that receives each swept width.
    const char* widthField;
    // Texts typed into the page before the sweep. Each should match an entry of set, which gives
    // the same input to the design side.
    std::vector<std::pair<const char*, std::string>> typed;  // page fields besides the width
    std::vector<std::pair<std::string_view, double>> set;    // the same inputs for the design
    std::vector<PageResult> shown;
    const char* warningLabel;  // a row the page paints red when the first restriction is broken
    // The range of widths swept, in the case's length unit.
    double from;
    double to;
};

class SweepAgainstPage : public ::testing::TestWithParam<PageCase> {};

TEST_P(SweepAgainstPage, AgreesPointByPoint) {
    const PageCase& c = GetParam();
    // The design side gets its inputs from the structure's defaults plus set; the page side gets
    // them from its own fields plus typed.
    Inputs inputs(Structure(c.structureId), c.metric ? UnitSystem::Metric : UnitSystem::Imperial);
    // Each set must be accepted, or the two sides would compare different inputs.
    for (const auto& [id, value] : c.set) ASSERT_TRUE(inputs.set(id, value)) << id;
    std::vector<std::string_view> results;
    for (const PageResult& shown : c.shown) results.push_back(shown.result);
    // Seven linear points. The result ids follow the order of c.shown, so column c of the sweep
    // matches c.shown[c].
    const design::Sweep sweep = design::RunSweep(inputs, {"width", c.from, c.to, 7, Spacing::Linear, results});
    ASSERT_TRUE(sweep.ok()) << sweep.error;

    testing_support::Headless h;
    // The calls follow a user's clicks: units, page, then the structure's radio item, then the
    // other fields.
    if (c.metric) h.Select("RadioGroup6", 1);
    h.Page(c.page);
    h.Select("RadioGroup3", c.structure);
    for (const auto& [field, text] : c.typed) h.Type(field, text);
    for (std::size_t point = 0; point < sweep.x.size(); ++point) {
        // The %.17g format prints enough digits to round-trip a double, so the page reads the very
        // width the sweep used.
        h.Type(c.widthField, form::Format("%.17g", sweep.x[point]));
        h.Solve();
        // Any message after Solve fails the point, because the page then refused or warned where
        // the sweep went on.
        ASSERT_TRUE(h.TakeMessages().empty()) << "width " << sweep.x[point];
        for (std::size_t column = 0; column < c.shown.size(); ++column) {
            const std::string shown = h.text(c.shown[column].control);
            // A NaN column must show the page's "Error"; any other value must match the shown text
            // to the page's decimals.
            if (std::isnan(sweep.value(point, column)))  // no answer: the page's "Error"
                EXPECT_EQ(shown, "Error") << "width " << sweep.x[point];
            else
                EXPECT_TRUE(testing_support::ShowsValue(shown, sweep.value(point, column), c.shown[column].decimals))
                    << "width " << sweep.x[point];
        }
        // Only cases that name a warning label check its colour.
        if (c.warningLabel) {
            const bool red = h.get(c.warningLabel).effectiveColor() == form::Color::Red;
            // The label is red exactly when bit 0 of the mask is set, that is, when the
            // structure's first restriction is broken.
            EXPECT_EQ(red, (sweep.restrictions[point] & 1U) != 0) << "width " << sweep.x[point];
        }
    }
}

// Page 7 holds the single-line structures, page 3 the coupled pairs, and page 1 the conductor. The
// structure field is the item of RadioGroup3 picked on that page.
INSTANTIATE_TEST_SUITE_P(
    Pages, SweepAgainstPage,
    ::testing::Values(PageCase{"microstrip",
                               7,
                               0,
                               false,
                               "microstrip",
                               "Edit67",
                               {{"Edit68", "8"}},
                               {{"height", 8}},
                               {{"Edit70", "zo", 4}, {"Edit77", "tpd", 4}, {"Edit76", "co", 4}, {"Edit73", "lo", 4}},
                               nullptr,
                               2,
                               20},
                      PageCase{"microstrip metric",
                               7,
                               0,
                               true,
                               "microstrip",
                               "Edit67",
                               {{"Edit68", "0.2"}, {"Edit226", "500"}},
                               {{"height", 0.2}},
                               {{"Edit70", "zo", 4}, {"Edit77", "tpd", 4}, {"Edit76", "co", 4}, {"Edit73", "lo", 4}},
                               nullptr,
                               0.05,
                               0.5},
                      PageCase{"embedded microstrip",
                               7,
                               1,
                               false,
                               "embedded-microstrip",
                               "Edit67",
                               {{"Edit68", "12"}, {"Edit74", "8"}},
                               {{"height", 12}, {"height2", 8}},
                               {{"Edit70", "zo", 4}},
                               "Label108",
                               2,
                               20},
                      PageCase{"stripline",
                               7,
                               2,
                               false,
                               "stripline",
                               "Edit67",
                               {{"Edit68", "10"}},
                               {{"height", 10}},
                               {{"Edit70", "zo", 3}, {"Edit77", "tpd", 4}},
                               "Label108",
                               2,
                               20},
                      PageCase{"offset stripline",
                               7,
                               3,
                               false,
                               "offset-stripline",
                               "Edit67",
                               {{"Edit68", "10"}, {"Edit74", "8"}},
                               {{"height", 10}, {"height2", 8}},
                               {{"Edit70", "zo", 3}},
                               nullptr,
                               2,
                               12},
                      PageCase{"dual stripline",
                               7,
                               4,
                               false,
                               "dual-stripline",
                               "Edit67",
                               {{"Edit68", "10"}, {"Edit74", "8"}},
                               {{"height", 10}, {"spacing", 8}},
                               {{"Edit70", "zo", 3}},
                               nullptr,
                               2,
                               20},
                      PageCase{"coplanar waveguide",
                               7,
                               5,
                               false,
                               "coplanar-waveguide",
                               "Edit67",
                               {{"Edit68", "10"}, {"Edit74", "8"}},
                               {{"height", 10}, {"gap", 8}},
                               {{"Edit70", "zo", 4}},
                               "Label108",
                               0.5,
                               25},
                      PageCase{"edge coupled external",
                               3,
                               0,
                               false,
                               "edge-coupled-microstrip",
                               "Edit21",
                               {},
                               {},
                               {{"Edit28", "zo", 3}, {"Edit29", "zdiff", 3}},
                               "Label49",
                               1,
                               50},
                      PageCase{"edge coupled internal symmetric metric",
                               3,
                               1,
                               true,
                               "edge-coupled-stripline",
                               "Edit21",
                               {{"Edit26", "0.127"}, {"Edit27", "0.381"}},
                               {},
                               {{"Edit28", "zo", 3}, {"Edit29", "zdiff", 3}},
                               "Label49",
                               0.02,
                               1.2},
                      PageCase{"edge coupled internal asymmetric",
                               3,
                               2,
                               false,
                               "edge-coupled-offset-stripline",
                               "Edit21",
                               {},
                               {},
                               {{"Edit28", "zo", 3}, {"Edit29", "zdiff", 3}},
                               "Label49",
                               2,
                               20},
                      PageCase{"edge coupled embedded",
                               3,
                               3,
                               false,
                               "edge-coupled-embedded-microstrip",
                               "Edit21",
                               {{"Edit27", "5"}, {"Edit32", "15"}},
                               {{"height", 5}, {"height2", 15}},
                               {{"Edit28", "zo", 3}, {"Edit29", "zdiff", 3}},
                               "Label49",
                               1,
                               4},
                      PageCase{"broadside shielded",
                               3,
                               4,
                               false,
                               "broadside-coupled-shielded",
                               "Edit21",
                               {},
                               {},
                               {{"Edit29", "zdiff", 3}},
                               "Label49",
                               1,
                               50},
                      PageCase{"broadside unshielded",
                               3,
                               5,
                               false,
                               "broadside-coupled-unshielded",
                               "Edit21",
                               {},
                               {},
                               {{"Edit29", "zdiff", 3}},
                               "Label49",
                               1,
                               50},
                      PageCase{"conductor with modifiers",
                               1,
                               1,
                               false,
                               "conductor",
                               "Edit15",
                               {},
                               {},
                               {{"Edit16", "cross-section", 2},
                                {"Edit17", "current", 4},
                                {"Edit20", "resistance", 5},
                                {"Edit78", "voltage-drop", 4},
                                {"Edit129", "skin-depth", 5}},
                               nullptr,
                               3,
                               200},
                      PageCase{"conductor internal metric",
                               1,
                               0,
                               true,
                               "conductor",
                               "Edit15",
                               {{"Edit18", "25.4"}, {"Edit126", "1.6"}},
                               {{"layer", 0}, {"length", 25.4}, {"board-thickness", 1.6}},
                               {{"Edit16", "cross-section", 3}, {"Edit17", "current", 4}, {"Edit20", "resistance", 5}},
                               nullptr,
                               0.1,
                               3}),
    testing_support::NameField{});

}  // namespace

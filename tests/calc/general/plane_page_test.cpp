/*
 * Drives the plane page (page 10) through a headless form and checks the texts it shows. Table
 * cases set the unit system, type fields, press Solve and compare each field with its colour and
 * any messages. Other tests cover the comma separator, the DC checkbox and the spinners. A seeded
 * random test compares the page with the plane formulas, rebuilt in the test.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "page_actions.hpp"
#include "support/case_names.hpp"
#include "support/headless.hpp"
#include "support/page_text.hpp"

namespace {

using general_test::Check;
using general_test::Printf;
using general_test::Spin;
using general_test::Typed;
using testing_support::Headless;
using testing_support::PrintTo;
using Texts = std::vector<std::pair<std::string, std::string>>;

constexpr int kPlanePage = 10;

struct PlaneCase {
    const char* name;
    bool metric;
    Texts typed;  // then "Solve!"
    Texts shown;
    std::vector<std::string> messages;
};

class PlaneCases : public ::testing::TestWithParam<PlaneCase> {};

// Units are chosen before the page opens, so the page starts in that system.
TEST_P(PlaneCases, ShowsTheExpectedTexts) {
    const PlaneCase& c = GetParam();
    Headless h;
    general_test::Units(h, c.metric);
    h.Page(kPlanePage);
    for (const auto& [field, text] : c.typed) h.Type(field, text);
    h.Solve();
    for (const auto& [field, text] : c.shown) {
        EXPECT_EQ(h.text(field), text) << field;
        // Every checked field must be red exactly when it shows "Error" and navy otherwise.
        EXPECT_EQ(h.edit(field).effectiveColor(), text == "Error" ? form::Color::Red : form::Color::Navy) << field;
    }
    testing_support::ExpectNoNonFiniteText(h.form());
    EXPECT_EQ(h.TakeMessages(), c.messages);
}

// The default transient impedance 0.08 Ω over a reset percentage of 1 instead of 50 gives 4 Ω. An
// er of 1 instead of 4.6 gives 33120 / 4.6 = 7200 pF and 4.8054 × 4.6 ≈ 22.105 Ω.
INSTANTIATE_TEST_SUITE_P(
    Plane, PlaneCases,
    ::testing::Values(
        PlaneCase{"ImperialDefaults",
                  false,
                  {},
                  {{"Edit109", "0.08000 Ohms"},
                   {"Edit230", "33120.00 pF"},
                   {"Edit235", "4.8054 Ohms"},
                   {"Edit231", "Sq.In"},
                   {"Edit232", "mils"}},
                  {}},
        PlaneCase{"MetricPlane",
                  true,
                  {{"Edit228", "41290"}, {"Edit229", "0.0508"}},
                  {{"Edit230", "33119.74 pF"}, {"Edit231", "Sq.mm"}, {"Edit232", "mm"}},
                  {}},
        PlaneCase{"TransientZero",
                  false,
                  {{"Edit110", "0"}},
                  {{"Edit110", "1"}, {"Edit109", "4.00000 Ohms"}},
                  {"Transient current percentage can't be <= 0"}},
        PlaneCase{"TransientNegative",
                  false,
                  {{"Edit110", "-5"}},
                  {{"Edit110", "1"}, {"Edit109", "4.00000 Ohms"}},
                  {"Transient current percentage can't be <= 0"}},
        PlaneCase{"ErBelowOne",
                  false,
                  {{"Edit7", "0.5"}},
                  {{"Edit7", "1"}, {"Edit230", "7200.00 pF"}, {"Edit235", "22.1049 Ohms"}},
                  {"Minimum dielectric constant value can't be less than 1"}},
        PlaneCase{"ErOneAccepted", false, {{"Edit7", "1"}}, {{"Edit230", "7200.00 pF"}}, {}},
        // Divisions by zero: the impossible result shows "Error" in red, the others stay.
        PlaneCase{"ZeroCurrent", false, {{"Edit108", "0"}}, {{"Edit109", "Error"}, {"Edit230", "33120.00 pF"}}, {}},
        PlaneCase{"ZeroSpacing",
                  false,
                  {{"Edit229", "0"}},
                  {{"Edit109", "0.08000 Ohms"}, {"Edit230", "Error"}, {"Edit235", "Error"}},
                  {}},
        PlaneCase{"ZeroSpacingMetric", true, {{"Edit229", "0"}}, {{"Edit230", "Error"}, {"Edit235", "Error"}}, {}},
        PlaneCase{"ZeroArea", false, {{"Edit228", "0"}}, {{"Edit230", "0.00 pF"}, {"Edit235", "Error"}}, {}},
        PlaneCase{"ZeroFrequency", false, {{"Edit234", "0"}}, {{"Edit230", "33120.00 pF"}, {"Edit235", "Error"}}, {}},
        PlaneCase{"NothingAtAll",
                  false,
                  {{"Edit108", "0"}, {"Edit106", "0"}, {"Edit228", "0"}, {"Edit229", "0"}},
                  {{"Edit109", "Error"}, {"Edit230", "Error"}, {"Edit235", "Error"}},
                  {}}),
    testing_support::NameField{});

// The default spacing is 2. Typing 2,5 gives 33120 × 2 / 2.5 = 26496 pF, with no message.
TEST(PlanePage, CommaUsersTypeWithTheirSeparator) {
    Headless h(form::DecimalStyle::Comma());
    h.Page(kPlanePage);
    EXPECT_EQ(h.text("Edit7"), "4,6");
    EXPECT_EQ(h.text("Edit230"), "33120.00 pF");
    h.TypeEnter("Edit229", "2,5");
    EXPECT_EQ(h.text("Edit230"), "26496.00 pF");
    EXPECT_TRUE(h.TakeMessages().empty());
}

// Half the default area gives half the capacitance, 16560 pF. The reactance is not recomputed
// while the frequency reads "DC".
TEST(PlanePage, DcHidesTheReactanceAndUncheckingRestoresIt) {
    Headless h;
    h.Page(kPlanePage);
    Check(h, "CheckBox4", true);
    EXPECT_EQ(h.text("Edit234"), "DC");
    EXPECT_FALSE(h.edit("Edit234").enabled());
    for (const char* hidden : {"Label295", "Edit235", "Edit233"}) EXPECT_FALSE(h.get(hidden).visible()) << hidden;
    // With "DC" in the frequency field the page still solves: the reactance is left alone.
    h.TypeEnter("Edit228", "32");
    EXPECT_EQ(h.text("Edit230"), "16560.00 pF");

    h.Type("Edit228", "16");  // no Enter: unchecking solves
    Check(h, "CheckBox4", false);
    EXPECT_EQ(h.text("Edit234"), "1");
    EXPECT_TRUE(h.edit("Edit234").enabled());
    for (const char* shown : {"Label295", "Edit235", "Edit233"}) EXPECT_TRUE(h.get(shown).visible()) << shown;
    // 1 / (1e6 × 6.28318 × 8280e-12) ≈ 19.2216 Ω.
    EXPECT_EQ(h.text("Edit230"), "8280.00 pF");
    EXPECT_EQ(h.text("Edit235"), "19.2216 Ohms");
    EXPECT_TRUE(h.TakeMessages().empty());
}

// With defaults 5, 5, 5, 80 and 50, the impedance is 5 × 0.01 × 5 × 0.80 / (50 × 0.01 × 5) = 0.08.
// One step to 6 gives 0.096, and 79 gives 0.0948.
TEST(PlanePage, SpinnersStepTheirFieldAndSolve) {
    Headless h;
    h.Page(kPlanePage);
    Spin(h, "UpDown3", +1);
    EXPECT_EQ(h.text("Edit106"), "6");
    EXPECT_EQ(h.text("Edit109"), "0.09600 Ohms");
    Spin(h, "UpDown4", -1);
    EXPECT_EQ(h.text("Edit107"), "79");
    EXPECT_EQ(h.text("Edit109"), "0.09480 Ohms");
    Spin(h, "UpDown5", +1);
    EXPECT_EQ(h.text("Edit110"), "51");
    EXPECT_EQ(h.text("Edit109"), Printf("%.5f Ohms", 6 * 0.01 * 5 * (79 * 0.01) / (51 * 0.01 * 5)));
    EXPECT_TRUE(h.TakeMessages().empty());
}

// The spinner solves before it steps. That solve rejects 0 and resets the field to 1, and the step
// down then stays at 1.
TEST(PlanePage, SpinnerStepSolvesFirstWithTheOldValue) {
    Headless h;
    h.Page(kPlanePage);
    h.Type("Edit110", "0");
    Spin(h, "UpDown5", -1);  // the cycle before the step sees 0; the step stays at the bottom, 1
    EXPECT_EQ(h.TakeMessages(), std::vector<std::string>{"Transient current percentage can't be <= 0"});
    EXPECT_EQ(h.text("Edit110"), "1");
    EXPECT_EQ(h.text("Edit109"), "4.00000 Ohms");
}

// Both separators are tried, 40 rounds each, switching units every round on the same form. Each
// typed text is read back through ReadNumber, so the expected numbers match the page's input
// exactly. The ranges keep er at 1 or more and the percentages at 1 or more, so no message
// appears.
TEST(PlanePage, RandomInputsAgreeWithThePlainFormulas) {
    std::mt19937 random(1010);
    std::uniform_real_distribution<double> positive(0.01, 500);
    std::uniform_real_distribution<double> percent(1, 100);
    for (bool comma : {false, true}) {
        const form::DecimalStyle style = comma ? form::DecimalStyle::Comma() : form::DecimalStyle::Point();
        Headless h(style);
        h.Page(kPlanePage);
        for (int round = 0; round < 40; ++round) {
            const bool metric = round % 2 == 1;
            general_test::Units(h, metric);
            const Texts typed = {
                {"Edit105", Typed(positive(random), 2, comma)}, {"Edit108", Typed(positive(random), 2, comma)},
                {"Edit106", Typed(percent(random), 1, comma)},  {"Edit107", Typed(percent(random), 1, comma)},
                {"Edit110", Typed(percent(random), 1, comma)},  {"Edit7", Typed(1 + positive(random) / 50, 2, comma)},
                {"Edit228", Typed(positive(random), 3, comma)}, {"Edit229", Typed(positive(random) / 100, 4, comma)},
                {"Edit234", Typed(positive(random), 2, comma)}};
            // v follows the order of typed: 0 Edit105, 1 Edit108, 2 Edit106, 3 Edit107, 4 Edit110,
            // 5 Edit7, 6 Edit228, 7 Edit229, 8 Edit234.
            double v[9];
            for (size_t i = 0; i < typed.size(); ++i) {
                h.Type(typed[i].first, typed[i].second);
                v[i] = form::ReadNumber(typed[i].second, style);
            }
            // Fields are typed without Enter, and one Enter on the frequency field solves with all
            // nine values.
            h.Enter("Edit234");
            ASSERT_TRUE(h.TakeMessages().empty());

            const double z = (v[2] * 0.01 * v[0] * (v[3] * 0.01)) / (v[4] * 0.01 * v[1]);
            const double c = metric ? v[5] * 0.225 * (v[6] * 0.00155) / (v[7] * 0.039370078740157482516)
                                    : v[5] * 0.225 * v[6] / (v[7] * 0.001);
            const double xc = 1 / (v[8] * 1000000 * 6.28318 * (c * 1e-12));
            // The expected values are printed with the page's own formats, so the texts must match
            // character for character.
            EXPECT_EQ(h.text("Edit109"), Printf("%.5f Ohms", z));
            EXPECT_EQ(h.text("Edit230"), Printf("%.2f pF", c));
            EXPECT_EQ(h.text("Edit235"), Printf("%.4f Ohms", xc));
        }
    }
}

}  // namespace

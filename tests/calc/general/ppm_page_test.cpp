/*
 * Drives page 14 through the Headless harness and checks the texts it shows against hand-worked
 * figures and against the plain formulas. The upper half takes a centre in Edit170 and a tolerance
 * in Edit171, and writes the variation in Edit172 and the band edges in Edit173 and Edit180. The
 * lower half takes a centre in Edit181 and a measured frequency in Edit182, and writes their
 * difference in Edit183 and the tolerance in Edit184. Each case types its fields first and then
 * reads every result. A result with no value must read "Error" in red and produce no message box.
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

using general_test::Printf;
using general_test::Typed;
using testing_support::Headless;
using testing_support::PrintTo;
using Texts = std::vector<std::pair<std::string, std::string>>;

// Page index passed to Page() to open the parts-per-million page.
constexpr int kPpmPage = 14;

// One table case: the field texts to type, in order, and the texts each named field must show
// afterwards.
struct PpmCase {
    const char* name;
    Texts typed;
    Texts shown;
};

class PpmCases : public ::testing::TestWithParam<PpmCase> {};

TEST_P(PpmCases, ShowsTheExpectedTexts) {
    const PpmCase& c = GetParam();
    Headless h;
    h.Page(kPpmPage);
    // TypeEnter commits each field as it is typed, so an entry can change what a later entry works
    // from.
    for (const auto& [field, text] : c.typed) h.TypeEnter(field, text);
    for (const auto& [field, text] : c.shown) {
        EXPECT_EQ(h.text(field), text) << field;
        // Only the literal "Error" is shown in red. Every number, negative ones included, stays
        // navy.
        EXPECT_EQ(h.edit(field).effectiveColor(), text == "Error" ? form::Color::Red : form::Color::Navy) << field;
    }
    // Outside the listed fields, no control may show a nan or infinity either.
    testing_support::ExpectNoNonFiniteText(h.form());
    EXPECT_TRUE(h.TakeMessages().empty());
}

// Defaults trace as centre 32000 Hz and 25 ppm: 32000 x 25 / 1e6 = 0.8 Hz, giving a band of
// 32000.8 to 31999.2. A measured 32001 Hz is 1 Hz off, and 1e6 x 1 / 32000 = 31.25 ppm. In
// ZeroCentre the difference is 32001 - 0, but dividing by the zero centre gives no ppm.
INSTANTIATE_TEST_SUITE_P(
    Ppm, PpmCases,
    ::testing::Values(PpmCase{"Defaults",
                              {},
                              {{"Edit172", "0.80000"},
                               {"Edit173", "32000.80000"},
                               {"Edit180", "31999.20000"},
                               {"Edit183", "1.00000"},
                               {"Edit184", "31.25000"}}},
                      PpmCase{"TenMegahertz",
                              {{"Edit170", "10000000"}, {"Edit171", "50"}},
                              {{"Edit172", "500.00000"}, {"Edit173", "10000500.00000"}, {"Edit180", "9999500.00000"}}},
                      PpmCase{
                          "BelowCentre", {{"Edit182", "31999"}}, {{"Edit183", "-1.00000"}, {"Edit184", "-31.25000"}}},
                      // No relative tolerance about 0 Hz: the PPM value is impossible, the variation is not.
                      PpmCase{"ZeroCentre", {{"Edit181", "0"}}, {{"Edit183", "32001.00000"}, {"Edit184", "Error"}}},
                      PpmCase{"ZeroCentreAndOffset",
                              {{"Edit181", "0"}, {"Edit182", "0"}},
                              {{"Edit183", "0.00000"}, {"Edit184", "Error"}}},
                      PpmCase{"ZeroCentreUpperHalf",
                              {{"Edit170", "0"}},
                              {{"Edit172", "0.00000"}, {"Edit173", "0.00000"}, {"Edit180", "0.00000"}}}),
    testing_support::NameField{});

// Edit170 is typed without Enter, so the single Enter on Edit182 solves the whole page. The upper
// half picks up the new 10 MHz before the bad "32k" is read.
TEST(PpmPage, TextThatIsNoNumberStopsAtItsField) {
    Headless h;
    h.Page(kPpmPage);
    h.Type("Edit170", "10000000");
    h.TypeEnter("Edit182", "32k");
    EXPECT_EQ(h.TakeMessages(), std::vector<std::string>{"'32k' is not a valid floating point value"});
    // 10e6 x 25 / 1e6 = 250: the upper half used the new centre with the default tolerance.
    // Edit184 keeps its earlier figure because the lower half stopped at the bad text.
    EXPECT_EQ(h.text("Edit172"), "250.00000");  // the upper half was written first
    EXPECT_EQ(h.text("Edit184"), "31.25000");
}

// The fixed seed keeps the 50 rounds for each decimal style the same on every run.
TEST(PpmPage, RandomInputsAgreeWithThePlainFormulas) {
    std::mt19937 random(1414);
    std::uniform_real_distribution<double> frequency(1, 2e8);
    std::uniform_real_distribution<double> ppm(-200, 200);
    for (bool comma : {false, true}) {
        const form::DecimalStyle style = comma ? form::DecimalStyle::Comma() : form::DecimalStyle::Point();
        Headless h(style);
        h.Page(kPpmPage);
        for (int round = 0; round < 50; ++round) {
            const double centre = frequency(random);
            // The measured value is the centre moved by up to 2000 Hz either way, so Edit183 and
            // Edit184 take both signs.
            const std::string typed[] = {Typed(centre, 1, comma), Typed(ppm(random), 2, comma), Typed(centre, 0, comma),
                                         Typed(centre + ppm(random) * 10, 3, comma)};
            const char* fields[] = {"Edit170", "Edit171", "Edit181", "Edit182"};
            double v[4];
            for (int i = 0; i < 4; ++i) {
                h.Type(fields[i], typed[i]);
                // The expected values come from parsing the same text the page got, with the same
                // style. Rounding in the typed text therefore cannot open a gap between the page
                // and the formulas.
                v[i] = form::ReadNumber(typed[i], style);
            }
            // A single Enter after all four fields are typed solves both halves from the new
            // inputs.
            h.Enter("Edit182");
            ASSERT_TRUE(h.TakeMessages().empty());
            // The same delta gives both band edges, centre + delta and centre - delta.
            const double delta = v[0] * v[1] / 1e6;
            EXPECT_EQ(h.text("Edit172"), Printf("%0.5f", delta));
            EXPECT_EQ(h.text("Edit173"), Printf("%0.5f", v[0] + delta));
            EXPECT_EQ(h.text("Edit180"), Printf("%0.5f", v[0] - delta));
            EXPECT_EQ(h.text("Edit183"), Printf("%0.5f", v[3] - v[2]));
            EXPECT_EQ(h.text("Edit184"), Printf("%0.5f", 1e6 * (v[3] - v[2]) / v[2]));
        }
    }
}

}  // namespace

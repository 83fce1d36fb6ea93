/*
 * Tests calc::ReadBoardEr against the Er field Edit7 of a headless form. Each parameterised case
 * types a text, clears earlier messages, reads with one limit set, and then checks four things:
 * the value the pass goes on with, the reset flag, the field text afterwards and the single
 * message. The other tests cover three more behaviours. A reset is written in the user's decimal
 * separator. Text that is no number throws and leaves the field and messages as they were.
 * ThisPassOnly and SolveAgain differ in what the impedance page's Zo shows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/er_input.hpp"
#include "form/errors.hpp"
#include "support/case_names.hpp"
#include "support/headless.hpp"

namespace {

using testing_support::Headless;
using testing_support::PrintTo;

// The two lower-limit wordings belong to different limit sets: kErFromOne and kViaEr use "can't be
// less than 1", while kImpedanceEr and kErEffectiveEr use "less than or equal to 1".
constexpr const char* kFromOne = "Minimum dielectric constant value can't be less than 1";
constexpr const char* kAboveOne = "Minimum Er value can't be less than or equal to 1";
constexpr const char* kAt350 = "Maximum dielectric constant value can't be greater than 350";

struct ErCase {
    const char* name;
    // Points at one of the calc limit constants, so a case can name the set it reads with.
    const calc::ErLimits* limits;
    const char* typed;
    double value;         // what the pass goes on with
    const char* shown;    // the field afterwards
    const char* message;  // nullptr: none
};

class BoardErLimits : public ::testing::TestWithParam<ErCase> {};

TEST_P(BoardErLimits, RefusesWhatThePageCannotTake) {
    const ErCase& c = GetParam();
    Headless h;
    h.edit("Edit7").setText(c.typed);
    // Clears anything already shown, so the comparison below sees only messages raised by this
    // read.
    h.TakeMessages();

    const calc::ErReading er = calc::ReadBoardEr(h.form(), *c.limits, calc::AfterErReset::ThisPassOnly);

    EXPECT_EQ(er.value, c.value);
    // A reset is expected exactly when a message is expected; accepted values raise neither.
    EXPECT_EQ(er.reset, c.message != nullptr);
    EXPECT_EQ(h.text("Edit7"), c.shown);
    EXPECT_EQ(h.TakeMessages(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
}

// The reset value is chosen per limit set, not as the boundary itself. The impedance set turns "1"
// into 1.01, Er effective turns "-3" into 1.001, and the via set clamps "350.5" to 350 and "0" to
// 1.
INSTANTIATE_TEST_SUITE_P(
    Pages, BoardErLimits,
    ::testing::Values(
        // clang-format off
    ErCase{"FromOneTakesOne",            &calc::kErFromOne,      "1",       1,       "1",       nullptr},
    ErCase{"FromOneRefusesBelow",        &calc::kErFromOne,      "0.999",   1,       "1",       kFromOne},
    ErCase{"ImpedanceRefusesOne",        &calc::kImpedanceEr,    "1",       1.01,    "1.01",    kAboveOne},
    ErCase{"ImpedanceTakesJustAbove",    &calc::kImpedanceEr,    "1.0001",  1.0001,  "1.0001",  nullptr},
    ErCase{"ErEffectiveResetsToItsOwn",  &calc::kErEffectiveEr,  "-3",      1.001,   "1.001",   kAboveOne},
    ErCase{"ViaTakes350",                &calc::kViaEr,          "350",     350,     "350",     nullptr},
    ErCase{"ViaRefusesAbove350",         &calc::kViaEr,          "350.5",   350,     "350",     kAt350},
    ErCase{"ViaRefusesBelowOne",         &calc::kViaEr,          "0",       1,       "1",       kFromOne}),
    testing_support::NameField{});
// clang-format on

TEST(BoardEr, ResetTextTakesTheUsersSeparator) {
    // With the comma style, "0,5" is read as 0.5. It falls below the impedance limit and is
    // rewritten as "1,01", not "1.01".
    Headless h(form::DecimalStyle::Comma());
    h.edit("Edit7").setText("0,5");
    const calc::ErReading er = calc::ReadBoardEr(h.form(), calc::kImpedanceEr, calc::AfterErReset::ThisPassOnly);
    EXPECT_EQ(er.value, 1.01);
    EXPECT_EQ(h.text("Edit7"), "1,01");
}

TEST(BoardEr, TextThatIsNoNumberStopsWithTheFieldAsTyped) {
    Headless h;
    h.edit("Edit7").setText("4.6x");
    h.TakeMessages();
    // Unreadable text is not reset like an out-of-range value: the read throws, the field keeps
    // "4.6x" and no message appears.
    EXPECT_THROW(calc::ReadBoardEr(h.form(), calc::kErFromOne, calc::AfterErReset::SolveAgain), form::ConversionError);
    EXPECT_EQ(h.text("Edit7"), "4.6x");
    EXPECT_TRUE(h.TakeMessages().empty());
}

// The impedance page's Zo shows which Er the last pass computed with.
TEST(BoardEr, SolveAgainShowsTheResultsOfTheResetValue) {
    Headless h;
    h.Page(7);
    const std::string zoAtDefaultEr = h.text("Edit70");
    h.edit("Edit7").setText("0.5");

    // ThisPassOnly leaves Zo at its default-Er figure, so the displayed results are not recomputed
    // with 1.01.
    calc::ReadBoardEr(h.form(), calc::kImpedanceEr, calc::AfterErReset::ThisPassOnly);
    EXPECT_EQ(h.text("Edit70"), zoAtDefaultEr);

    // The first read rewrote the field to 1.01, so 0.5 is typed again to trigger a second reset.
    h.edit("Edit7").setText("0.5");
    calc::ReadBoardEr(h.form(), calc::kImpedanceEr, calc::AfterErReset::SolveAgain);
    const std::string zoAfterReset = h.text("Edit70");
    EXPECT_NE(zoAfterReset, zoAtDefaultEr);

    // The field now holds 1.01, so a fresh solve must reproduce the Zo that SolveAgain already
    // showed.
    h.Solve();  // a solve from the field as it now stands
    EXPECT_EQ(h.text("Edit70"), zoAfterReset);
}

}  // namespace

#include <gtest/gtest.h>

#include "fuzz/formula_check.hpp"
#include "fuzz/screen.hpp"
#include "fuzz/session.hpp"

namespace {

// A fixed-seed slice of the random sessions the long runs do: any failure names the session
// and the shortest action list that still fails.
TEST(SessionFuzz, FixedSeedSliceFindsNothingWrong) {
    constexpr int kSessions = 800;
    constexpr int kSteps = 25;
    for (int index = 0; index < kSessions; ++index) {
        fuzz::RandomChoices choices(20261215u + static_cast<unsigned>(index));
        const fuzz::SessionResult result = fuzz::RunRandomSession(choices, kSteps);
        if (!result.failure) continue;
        const auto shortest = fuzz::Shrink(result.decimal, result.actions, result.failure->kind);
        ADD_FAILURE() << "session " << index << ": " << result.failure->kind << ": " << result.failure->detail << "\n  "
                      << fuzz::ScriptLine(result.decimal, shortest);
        break;
    }
}

// The checks themselves: a non-finite text the program shows is caught after the next gesture,
// wherever it stands; the user's own text in the field it was typed into is not.
TEST(SessionFuzz, ChecksCatchANonFiniteTextButNotTheUsersOwn) {
    {
        fuzz::Session session(form::DecimalStyle::Kind::Point);
        session.Replay("set:Edit3=nan");
        EXPECT_FALSE(session.failure());
    }
    fuzz::Session session(form::DecimalStyle::Kind::Comma);
    session.program().mainWindow().statusBar.setPanelText(1, "1.#INF");
    session.Replay("focus:Edit7");
    ASSERT_TRUE(session.failure());
    EXPECT_EQ(session.failure()->kind, "non-finite");
    EXPECT_NE(session.failure()->detail.find("StatusBar1"), std::string::npos);
}

// Shrinking keeps only what the failure needs: with no time allowed, the end-of-session solve
// alone is too slow, so every action goes.
TEST(SessionFuzz, ShrinkDropsWhatTheFailureDoesNotNeed) {
    fuzz::Limits noTime;
    noTime.step = std::chrono::milliseconds(-1);
    const std::vector<std::string> actions = {"page:3", "set:Edit27=12", "enter:Edit27", "select:RadioGroup6=1"};
    EXPECT_TRUE(fuzz::Shrink(form::DecimalStyle::Kind::Point, actions, "slow", noTime).empty());
    EXPECT_EQ(fuzz::ScriptLine(form::DecimalStyle::Kind::Other, {"set:Edit5=1 2", "solve"}),
              "kalvex-cli script --decimal other 'set:Edit5=1 2' solve");
}

// The formula check reads the impedance page as a user sees it: every structure's settled screen
// agrees in both unit systems, and a Zo off by one printed digit, or "Error" where the formula has a
// number, is caught.
TEST(SessionFuzz, FormulaCheckAgreesWithEverySettledImpedanceStructureAndCatchesAWrongZo) {
    for (const char* units : {"0", "1"}) {
        for (int structure = 0; structure < 6; ++structure) {
            fuzz::Session session(form::DecimalStyle::Kind::Comma);
            session.Replay("select:RadioGroup6=" + std::string(units));
            session.Replay("page:7");
            session.Replay("select:RadioGroup3=" + std::to_string(structure));
            session.Replay("solve");
            ASSERT_FALSE(session.failure()) << session.failure()->detail;
            app::MainWindow& main = session.program().mainWindow();
            EXPECT_EQ(fuzz::ImpedanceDisagreement(main, false), "") << "structure " << structure;
            form::Edit& zo = *main.FindAs<form::Edit>("Edit70");
            const std::string shown = zo.text();
            zo.setText("Error");
            EXPECT_NE(fuzz::ImpedanceDisagreement(main, false), "") << "structure " << structure;
            std::string offByOne = shown;
            const std::size_t last = offByOne.find(' ') - 1;
            offByOne[last] = offByOne[last] == '9' ? '8' : static_cast<char>(offByOne[last] + 1);
            zo.setText(offByOne);
            EXPECT_NE(fuzz::ImpedanceDisagreement(main, false), "") << offByOne;
        }
    }
}

TEST(SessionFuzz, NonFiniteSpellingsAreWordsInAnyCase) {
    for (const char* text : {"nan", "-nan", "NaN Ohms", "inf", "-INF mils", "1.#INF", "1.#IND", "Infinity", "(nan)"})
        EXPECT_TRUE(fuzz::SpellsNonFinite(text)) << text;
    for (const char* text :
         {"Information", " Conductor Info ", "nanohenries", "Index", "Indicator", "12.5 nH", "Finance"})
        EXPECT_FALSE(fuzz::SpellsNonFinite(text)) << text;
}

}  // namespace

#include <gtest/gtest.h>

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
        ADD_FAILURE() << "session " << index << ": " << result.failure->kind << ": " << result.failure->detail
                      << "\n  " << fuzz::ScriptLine(result.decimal, shortest);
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
    session.program().mainWindow().StatusBar1.setPanelText(1, "1.#INF");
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

TEST(SessionFuzz, NonFiniteSpellingsAreWordsInAnyCase) {
    for (const char* text : {"nan", "-nan", "NaN Ohms", "inf", "-INF mils", "1.#INF", "1.#IND", "Infinity", "(nan)"})
        EXPECT_TRUE(fuzz::SpellsNonFinite(text)) << text;
    for (const char* text : {"Information", " Conductor Info ", "nanohenries", "Index", "Indicator", "12.5 nH", "Finance"})
        EXPECT_FALSE(fuzz::SpellsNonFinite(text)) << text;
}

}  // namespace

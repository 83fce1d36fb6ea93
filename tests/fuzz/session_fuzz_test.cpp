#include <gtest/gtest.h>

#include "fuzz/screen.hpp"
#include "fuzz/session.hpp"

namespace {

// A fixed-seed slice of the random sessions the long runs do: any failure names the session
// and the shortest action list that still fails.
TEST(SessionFuzz, FixedSeedSliceFindsNothingWrong) {
    constexpr int kSessions = 60;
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

TEST(SessionFuzz, NonFiniteSpellingsAreWordsInAnyCase) {
    for (const char* text : {"nan", "-nan", "NaN Ohms", "inf", "-INF mils", "1.#INF", "1.#IND", "Infinity", "(nan)"})
        EXPECT_TRUE(fuzz::SpellsNonFinite(text)) << text;
    for (const char* text : {"Information", " Conductor Info ", "nanohenries", "Index", "Indicator", "12.5 nH", "Finance"})
        EXPECT_FALSE(fuzz::SpellsNonFinite(text)) << text;
}

}  // namespace

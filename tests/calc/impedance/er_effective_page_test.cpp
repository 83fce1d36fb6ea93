/*
 * Drives the headless form to the effective-Er page (page 17) and checks what it shows. The tests
 * cover the defaults and agreement with the impedance page's Label290 for matching inputs in both
 * unit systems. They also cover the comma decimal style, the clamp of an Er of 1 up to 1.001, and
 * a red "Error" for degenerate lengths or frequency. Finally, the Send button must carry the
 * result to page 16. Each test builds its own Headless, and TakeMessages hands back the queued
 * message texts and empties the queue, so later checks see only new messages.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/headless.hpp"
#include "support/script_json.hpp"

namespace {

using testing_support::Headless;

constexpr int kErEffectivePage = 17;
// The ComboBox1 item on page 1 whose choice writes 1 into Edit7, the Er box that page 17 also
// reads.
constexpr int kAirItem = 42;

TEST(ErEffectivePage, DefaultsMatchTheImpedancePage) {
    Headless h;
    h.Page(kErEffectivePage);
    EXPECT_EQ(h.text("Edit221"), "2.9022");
    EXPECT_EQ(h.caption("Label56"), "2.10 mils");
    EXPECT_EQ(h.caption("Label110"), "N/A");
    EXPECT_EQ(h.caption("Label285"), "N/A");
    EXPECT_FALSE(h.get("Edit227").enabled());
    EXPECT_FALSE(h.get("UpDown6").enabled());

    // Typing 0 into Edit224, the frequency box, drops the frequency term: the result falls from
    // 2.9022 to 2.9020 and raises no message.
    h.TypeEnter("Edit224", "0");
    EXPECT_EQ(h.text("Edit221"), "2.9020");  // the static value
    EXPECT_TRUE(h.TakeMessages().empty());
}

TEST(ErEffectivePage, AgreesWithTheImpedancePageForTheSameInputs) {
    Headless h;
    const std::vector<std::vector<std::string>> cases = {
        {"5", "10", "500", "4.6", "2"}, {"12", "4", "10000", "3.38", "4"}, {"2", "30", "1", "10.2", "0"}};
    // RadioGroup6 switches the unit system once per pass, so the same digits are read first as
    // mils and then as mm, and the two pages must agree in both.
    for (bool metric : {false, true}) {
        h.Select("RadioGroup6", metric ? 1 : 0);
        for (const auto& c : cases) {
            h.Page(7);
            h.Select("RadioGroup4", std::stoi(c[4]));
            h.Type("Edit67", c[0]);
            h.Type("Edit68", c[1]);
            h.Type("Edit226", c[2]);
            // Er is typed only here on page 7 and never on page 17, so the match relies on both
            // pages reading the same Edit7.
            h.TypeEnter("Edit7", c[3]);
            const std::string impedancePage = h.caption("Label290");
            h.Page(kErEffectivePage);
            // The first three entries go into the matching boxes on page 17; the fifth, the
            // RadioGroup4 choice, is set only on page 7.
            h.Type("Edit25", c[0]);
            h.Type("Edit46", c[1]);
            h.TypeEnter("Edit224", c[2]);
            EXPECT_EQ(h.text("Edit221"), impedancePage) << c[0] << " " << c[1] << " metric " << metric;
        }
    }
}

TEST(ErEffectivePage, CommaUsersGetTheirSeparator) {
    Headless h(form::DecimalStyle::Comma());
    h.Page(kErEffectivePage);
    EXPECT_EQ(h.text("Edit221"), "2,9022");
    // With the comma style the rejected "1" is replaced by 1,001, written with the user's
    // separator.
    h.TypeEnter("Edit7", "1");
    EXPECT_EQ(h.TakeMessages(), std::vector<std::string>{"Minimum Er value can't be less than or equal to 1"});
    EXPECT_EQ(h.text("Edit7"), "1,001");
}

TEST(ErEffectivePage, ErOfOneIsRejectedWithoutARerun) {
    Headless h;
    h.Page(kErEffectivePage);
    h.TypeEnter("Edit7", "1");
    EXPECT_EQ(h.TakeMessages(), std::vector<std::string>{"Minimum Er value can't be less than or equal to 1"});
    EXPECT_EQ(h.text("Edit7"), "1.001");
    // The rejection only rewrites Edit7 and does not solve again, so Edit221 keeps the default
    // result; a later Solve with 1.001 then raises nothing.
    EXPECT_EQ(h.text("Edit221"), "2.9022");  // unchanged
    h.Solve();
    EXPECT_TRUE(h.TakeMessages().empty());
}

TEST(ErEffectivePage, AirChosenElsewhereIsRejectedOnArrival) {
    Headless h;
    h.Page(1);  // the conductor page has no use for Er
    h.Select("ComboBox1", kAirItem);
    EXPECT_EQ(h.text("Edit7"), "1");
    // Discards whatever page 1 queued, so the next check sees only what arriving on page 17
    // raises.
    h.TakeMessages();
    h.Page(kErEffectivePage);
    EXPECT_EQ(h.TakeMessages(), std::vector<std::string>{"Minimum Er value can't be less than or equal to 1"});
    EXPECT_EQ(h.text("Edit7"), "1.001");
    // Arrival replaces the 1 with 1.001 before solving, so the page shows a number rather than
    // Error.
    EXPECT_NE(h.text("Edit221"), "Error");
}

TEST(ErEffectivePage, DegenerateInputsReadError) {
    for (const auto& [field, text] :
         std::vector<std::pair<std::string, std::string>>{{"Edit25", "0"}, {"Edit46", "-1"}, {"Edit224", "-5"}}) {
        // A fresh Headless per case keeps one bad value from carrying into the next case.
        Headless h;
        h.Page(kErEffectivePage);
        h.TypeEnter(field, text);
        // Each degenerate value shows "Error" in red in the result box and raises no message box.
        EXPECT_EQ(h.text("Edit221"), "Error") << field;
        EXPECT_EQ(h.get("Edit221").effectiveColor(), form::Color::Red);
        EXPECT_TRUE(h.TakeMessages().empty());
    }
}

TEST(ErEffectivePage, SendGoesToTheWavelengthPage) {
    Headless h(form::DecimalStyle::Comma());
    h.Page(kErEffectivePage);
    h.TypeEnter("Edit224", "750");
    const std::string erEffective = h.text("Edit221");
    // The click runs through the form's Dispatch; the texts are copied as they stand, so the
    // comma-formatted result arrives without reformatting.
    h.form().Dispatch([&] { h.get<form::Button>("Button5").onClick(); });
    EXPECT_EQ(h.form().currentPageNumber(), 16);
    // The texts arrive as they stand, and the page reads the frequency as MHz.
    EXPECT_EQ(h.text("Edit103"), "750");
    EXPECT_EQ(h.text("Edit150"), erEffective);
    EXPECT_EQ(h.get<form::RadioGroup>("RadioGroup22").itemIndex(), 1);
    EXPECT_EQ(h.get<form::RadioGroup>("RadioGroup21").itemIndex(), 0);
    EXPECT_EQ(h.text("Edit280"), "MHz");
}

// The published figures end to end, as a script sees them.
TEST(ErEffectivePage, ScriptShowsPublishedFigures) {
    // --only limits the JSON to the listed controls; the steps mirror the Headless calls, e.g. set
    // then enter on Edit74.
    const auto comma = testing_support::RunScriptJson({"--decimal", "comma", "--only", "Edit221,Edit70", "page:17"});
    EXPECT_EQ(comma["controls"]["Edit221"]["text"], "2,9022");

    const auto impedance = testing_support::RunScriptJson(
        {"--only", "Edit70,Label290", "page:7", "select:RadioGroup3=3", "set:Edit74=10", "enter:Edit74"});
    EXPECT_EQ(impedance["controls"]["Edit70"]["text"], "59.691 Ohms");
}

}  // namespace

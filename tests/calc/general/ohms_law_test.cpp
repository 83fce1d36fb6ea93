// Ohm's law page: the solve-for roles, the LED resistor, the divider with 2 to 4 resistors and
// its information-panel totals, the pads' row placement, and what a division by zero shows.
#include <gtest/gtest.h>

#include <random>

#include "calc/general/ohms_law.hpp"
#include "calc/general/ohms_law_page.hpp"
#include "calc/shown_value.hpp"
#include "form/format.hpp"
#include "support/headless.hpp"

namespace {

using testing_support::Headless;
using testing_support::ShowsValue;

// Each test gets a fresh headless form opened on page 18.
struct OhmsLawPage : ::testing::Test {
    Headless h;
    void SetUp() override { h.Page(18); }
    // The tab click runs inside Dispatch, so it is handled the way the form handles a user event.
    void Tab(int tab) {
        h.form().Dispatch([&] { h.form().FindAs<form::TabControl>("TabControl3")->Click(tab); });
    }
};

// The information panel's totals read "N/A" because only the divider tab fills them in.
TEST_F(OhmsLawPage, OpensOnLedBiasSolvingForVolts) {
    EXPECT_EQ(h.text("Edit244"), "12.000");
    EXPECT_EQ(h.text("Edit250"), "12.0000");
    EXPECT_EQ(h.text("Edit237"), "1000.0");
    EXPECT_EQ(h.text("Edit299"), "0.1000");
    EXPECT_TRUE(h.get("Panel17").visible());
    for (const char* panel : {"Panel15", "Panel20", "Panel21"}) EXPECT_FALSE(h.get(panel).visible()) << panel;
    EXPECT_EQ(h.caption("Label55"), "R Total");
    EXPECT_EQ(h.caption("Label56"), "N/A");
    EXPECT_EQ(h.caption("Label320"), "N/A");
}

// One solve-for choice: the radio index, then the caption, role text and hint expected on each of
// the two input rows and the result row. After those come the two numbers typed and the result and
// watts expected.
struct RoleCase {
    int solveFor;
    const char* first;
    const char* firstHint;
    const char* second;
    const char* secondHint;
    const char* result;
    const char* resultHint;
    const char* a;
    const char* b;
    const char* shown;
    const char* watts;
};

TEST_F(OhmsLawPage, SolveForSetsTheRolesOfTheThreeRows) {
    // Index 1 solves amps: 12 / 1000 = 0.012 A and 12 × 0.012 = 0.1440 W. Index 2 solves ohms: 5 /
    // 0.02 = 250 Ω and 0.1 W. Index 0 solves volts: 0.5 × 22 = 11 V and 5.5 W.
    const RoleCase cases[] = {
        {1, "Volts", "Enter the voltage.", "Ohms", "Enter the resistance.", "Amps",
         "Calculated amperage based on inputs.", "12", "1000", "0.012", "0.1440"},
        {2, "Volts", "Enter the voltage.", "Amps", "Enter the amperage.", "Ohms",
         "Calculated resistance based on inputs.", "5", "0.02", "250.000", "0.1000"},
        {0, "Amps", "Enter the amperage.", "Ohms", "Enter the resistance.", "Volts",
         "Calculated voltage based on inputs.", "0.5", "22", "11.000", "5.5000"},
    };
    // All cases run on one page in this order, so each retypes both inputs before it reads the
    // result.
    for (const RoleCase& c : cases) {
        SCOPED_TRACE(c.result);
        h.Select("RadioGroup13", c.solveFor);
        EXPECT_EQ(h.caption("Label307"), c.first);
        EXPECT_EQ(h.text("Edit248"), c.first);
        EXPECT_EQ(h.edit("Edit245").hint(), c.firstHint);
        EXPECT_EQ(h.caption("Label308"), c.second);
        EXPECT_EQ(h.text("Edit247"), c.second);
        EXPECT_EQ(h.edit("Edit246").hint(), c.secondHint);
        EXPECT_EQ(h.caption("Label306"), c.result);
        EXPECT_EQ(h.text("Edit249"), c.result);
        EXPECT_EQ(h.edit("Edit244").hint(), c.resultHint);
        h.Type("Edit245", c.a);
        // Only the Enter solves, so the first field is typed plainly and the second with Enter.
        h.TypeEnter("Edit246", c.b);
        EXPECT_EQ(h.text("Edit244"), c.shown);
        EXPECT_EQ(h.text("Edit250"), c.watts);
    }
}

// A zero divisor turns both the result and the watts to red "Error".
TEST_F(OhmsLawPage, DivisionsByZeroShowErrorAndRecover) {
    h.Select("RadioGroup13", 1);  // I = V / R
    h.TypeEnter("Edit246", "0");
    EXPECT_EQ(h.text("Edit244"), "Error");
    EXPECT_EQ(h.text("Edit250"), "Error");
    EXPECT_EQ(h.edit("Edit244").effectiveColor(), form::Color::Red);
    // The 0 typed before stays in the second field, which now holds amps. R = V/0 fails, but the
    // power V × 0 is a real 0.
    h.Select("RadioGroup13", 2);  // R = V / I with I = 0
    EXPECT_EQ(h.text("Edit244"), "Error");
    EXPECT_EQ(h.text("Edit250"), "0.0000");  // no current, no power
    h.TypeEnter("Edit246", "2");
    EXPECT_EQ(h.text("Edit244"), "0.500");
    // A good value brings the result back and its colour back to navy.
    EXPECT_EQ(h.edit("Edit244").effectiveColor(), form::Color::Navy);

    // With zero current the LED resistor cannot be found, while its power is simply 0.
    h.TypeEnter("Edit239", "0");  // LED current
    EXPECT_EQ(h.text("Edit237"), "Error");
    EXPECT_EQ(h.text("Edit299"), "0.0000");
}

// The two default resistors total 660 Ω. A 5 V supply gives 5/660 ≈ 0.00757576 A and 2.5 V across
// each.
TEST_F(OhmsLawPage, DividerWithTwoThreeAndFourResistors) {
    Tab(1);
    EXPECT_TRUE(h.get("Panel15").visible());
    EXPECT_FALSE(h.get("Panel17").visible());
    EXPECT_EQ(h.caption("Label56"), "660.000 Ohm's");
    EXPECT_EQ(h.caption("Label320"), "0.00757576 Amps");
    for (const char* field : {"Edit262", "Edit263"}) EXPECT_EQ(h.text(field), "2.500");
    for (const char* field : {"Edit301", "Edit302"}) EXPECT_EQ(h.text(field), "0.019");
    for (const char* hidden :
         {"Label313", "Edit255", "Edit258", "Label317", "Edit264", "Edit268", "Edit303", "Edit307", "Label314",
          "Edit256", "Edit257", "Label318", "Edit265", "Edit269", "Edit304", "Edit308"})
        EXPECT_FALSE(h.get(hidden).visible()) << hidden;

    // The radio index is the resistor count minus 2. A third equal resistor makes 990 Ω and 5/3 ≈
    // 1.6667 V each.
    h.Select("RadioGroup16", 1);
    EXPECT_TRUE(h.get("Edit255").visible());
    EXPECT_FALSE(h.get("Edit256").visible());
    EXPECT_EQ(h.caption("Label56"), "990.000 Ohm's");
    EXPECT_EQ(h.caption("Label320"), "0.00505051 Amps");
    for (const char* field : {"Edit262", "Edit263", "Edit264"}) EXPECT_EQ(h.text(field), "1.6667");
    for (const char* field : {"Edit301", "Edit302", "Edit303"}) EXPECT_EQ(h.text(field), "0.008");

    // 100 + 200 + 300 + 400 = 1000 Ω gives 0.005 A. R1 drops 0.5 V and R4 drops 2 V, and R4 takes
    // 0.005² × 400 = 0.010 W.
    h.Select("RadioGroup16", 2);
    h.Type("Edit253", "100");
    h.Type("Edit254", "200");
    h.Type("Edit255", "300");
    h.TypeEnter("Edit256", "400");
    EXPECT_TRUE(h.get("Label318").visible());
    EXPECT_EQ(h.caption("Label56"), "1000.000 Ohm's");
    EXPECT_EQ(h.caption("Label320"), "0.00500000 Amps");
    EXPECT_EQ(h.text("Edit262"), "0.5000");
    EXPECT_EQ(h.text("Edit265"), "2.0000");
    EXPECT_EQ(h.text("Edit304"), "0.010");

    // The typed 100 and 200 are kept, so going back to two resistors totals 300 Ω.
    h.Select("RadioGroup16", 0);
    EXPECT_FALSE(h.get("Edit255").visible());
    EXPECT_EQ(h.caption("Label56"), "300.000 Ohm's");
}

// Other tabs show "N/A", and returning to the divider shows its totals again. Reopening the page
// resets them, and the divider tab, still current, fills them once more.
TEST_F(OhmsLawPage, InformationPanelKeepsTheDividerTotalsForItsTab) {
    Tab(1);
    Tab(2);
    EXPECT_EQ(h.caption("Label56"), "N/A");
    EXPECT_EQ(h.caption("Label320"), "N/A");
    Tab(1);
    EXPECT_EQ(h.caption("Label56"), "660.000 Ohm's");
    EXPECT_EQ(h.caption("Label320"), "0.00757576 Amps");
    // Leaving the page and coming back: activation resets, the divider's solve fills them again.
    h.Page(19);
    EXPECT_EQ(h.caption("Label320"), "N/A");
    h.Page(18);
    EXPECT_EQ(h.caption("Label56"), "660.000 Ohm's");
}

// A total of 0 Ω makes the current 0/0. The current, every drop and every power show "Error", and
// the red colour is kept across a tab change.
TEST_F(OhmsLawPage, DividerWithZeroTotalShowsError) {
    Tab(1);
    h.Type("Edit253", "0");
    h.TypeEnter("Edit254", "0");
    EXPECT_EQ(h.caption("Label56"), "0.000 Ohm's");
    EXPECT_EQ(h.caption("Label320"), "Error");
    EXPECT_EQ(h.get("Label320").effectiveColor(), form::Color::Red);
    for (const char* field : {"Edit262", "Edit263", "Edit301", "Edit302"}) EXPECT_EQ(h.text(field), "Error") << field;
    // The kept "Error" comes back red when the tab returns.
    Tab(0);
    Tab(1);
    EXPECT_EQ(h.caption("Label320"), "Error");
    EXPECT_EQ(h.get("Label320").effectiveColor(), form::Color::Red);
}

struct Placement {
    const char* r1Row;
    const char* r2Row;
};

// The R1 row always shows the resistor on the Zin side: the two end fields swap rows and hints.
void ExpectRows(Headless& h, const char* r1Field, const char* r2Field, const char* r1Text, const char* r2Text) {
    EXPECT_EQ(h.edit(r1Field).bounds().top, calc::OhmsLawPage::kPadR1RowTop);
    EXPECT_EQ(h.edit(r1Field).hint(), "R1 value based on inputs.");
    EXPECT_EQ(h.text(r1Field), r1Text);
    EXPECT_EQ(h.edit(r2Field).bounds().top, calc::OhmsLawPage::kPadR2RowTop);
    EXPECT_EQ(h.edit(r2Field).hint(), "R2 value based on inputs.");
    EXPECT_EQ(h.text(r2Field), r2Text);
}

// The default pad is symmetric, so both ends show 292.40. With unequal impedances the two end
// fields trade rows and values. Swapping 50 and 75 brings the 207.43 shunt back to Edit283 in the
// R1 row.
TEST_F(OhmsLawPage, PiPadPlacesTheZinShuntInTheR1Row) {
    Tab(2);
    ExpectRows(h, "Edit283", "Edit284", "292.40 Ohms", "292.40 Ohms");
    EXPECT_EQ(h.text("Edit285"), "17.61 Ohms");
    h.Type("Edit288", "10");
    h.TypeEnter("Edit282", "75");
    ExpectRows(h, "Edit284", "Edit283", "77.11 Ohms", "207.43 Ohms");
    EXPECT_EQ(h.text("Edit285"), "87.14 Ohms");
    h.Type("Edit281", "75");
    h.TypeEnter("Edit282", "50");
    ExpectRows(h, "Edit283", "Edit284", "207.43 Ohms", "77.11 Ohms");
}

// The T pad behaves the same way: Edit296 moves to the R1 row once the impedances differ.
TEST_F(OhmsLawPage, TPadPlacesTheZinSeriesResistorInTheR1Row) {
    Tab(3);
    ExpectRows(h, "Edit295", "Edit296", "8.55 Ohms", "8.55 Ohms");
    EXPECT_EQ(h.text("Edit297"), "141.93 Ohms");
    h.Type("Edit290", "10");
    h.TypeEnter("Edit294", "75");
    ExpectRows(h, "Edit296", "Edit295", "18.08 Ohms", "48.63 Ohms");
    EXPECT_EQ(h.text("Edit297"), "43.03 Ohms");
}

// Each case types a value the pad cannot realise, expects all three results to read "Error", then
// restores the earlier text. This leaves the next case starting from a working page.
TEST_F(OhmsLawPage, PadsWithoutARealisableValueShowError) {
    struct Case {
        int tab;
        const char* field;
        const char* typed;
        std::vector<const char*> results;
    };
    const Case cases[] = {
        {2, "Edit288", "0", {"Edit283", "Edit284", "Edit285"}},
        {2, "Edit281", "0", {"Edit283", "Edit284", "Edit285"}},
        {3, "Edit290", "0", {"Edit295", "Edit296", "Edit297"}},
        {3, "Edit294", "-50", {"Edit295", "Edit296", "Edit297"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + "=" + c.typed);
        Tab(c.tab);
        const std::string before = h.text(c.field);
        h.TypeEnter(c.field, c.typed);
        for (const char* result : c.results) EXPECT_EQ(h.text(result), "Error") << result;
        h.TypeEnter(c.field, before);
        for (const char* result : c.results) EXPECT_NE(h.text(result), "Error") << result;
    }
}

// "0,5" and "12,5" are read with the comma separator, while the results are still shown with a
// point.
TEST(OhmsLawComma, ReadsTheUsersSeparator) {
    Headless h(form::DecimalStyle::Comma());
    h.Page(18);
    h.TypeEnter("Edit245", "0,5");
    EXPECT_EQ(h.text("Edit244"), "6.000");
    h.TypeEnter("Edit239", "12,5");
    EXPECT_EQ(h.text("Edit237"), "800.0");
}

// The seeded generator makes the 150 rounds repeat exactly. Resistances are rounded to whole ohms
// and volts to two decimals, so the typed text equals the value used in the plain calculation.
TEST(OhmsLawRandom, DividerAgreesWithAPlainCalculation) {
    Headless h;
    h.Page(18);
    h.form().Dispatch([&] { h.form().FindAs<form::TabControl>("TabControl3")->Click(1); });
    std::mt19937 random(330);
    std::uniform_real_distribution<double> volts(-30, 30), ohms(1, 100000);
    const char* resistors[] = {"Edit253", "Edit254", "Edit255", "Edit256"};
    const char* drops[] = {"Edit262", "Edit263", "Edit264", "Edit265"};
    const char* powers[] = {"Edit301", "Edit302", "Edit303", "Edit304"};
    for (int i = 0; i < 150; ++i) {
        const int count = 2 + static_cast<int>(random() % 3);
        h.Select("RadioGroup16", count - 2);
        double r[4], total = 0;
        for (int k = 0; k < count; ++k) {
            r[k] = std::round(ohms(random));
            total += r[k];
            h.Type(resistors[k], form::Format("%.0f", r[k]));
        }
        const double v = std::round(volts(random) * 100) / 100;
        h.TypeEnter("Edit252", form::Format("%.2f", v));
        const double amps = v / total;
        EXPECT_TRUE(ShowsValue(h.caption("Label56"), total, 3));
        EXPECT_TRUE(ShowsValue(h.caption("Label320"), amps, 8));
        for (int k = 0; k < count; ++k) {
            // Drops show 3 decimals with two resistors and 4 with more, as in the fixed test above
            // (2.500 against 1.6667).
            EXPECT_TRUE(ShowsValue(h.text(drops[k]), v * r[k] / total, count == 2 ? 3 : 4));
            EXPECT_TRUE(ShowsValue(h.text(powers[k]), amps * amps * r[k], 3));
        }
    }
}

TEST(OhmsLawFormulas, SolvesEachQuantityFromTheOtherTwo) {
    struct Case {
        calc::OhmsLawUnknown unknown;
        double first, second, value, watts;
    };
    for (const Case c :
         {Case{calc::OhmsLawUnknown::Volts, 2, 3, 6, 12}, Case{calc::OhmsLawUnknown::Amps, 6, 3, 2, 12},
          Case{calc::OhmsLawUnknown::Ohms, 6, 2, 3, 12}, Case{calc::OhmsLawUnknown::Amps, -6, 3, -2, 12}}) {
        const calc::OhmsLawResult result = calc::OhmsLaw(c.unknown, c.first, c.second);
        EXPECT_DOUBLE_EQ(result.value, c.value);
        EXPECT_DOUBLE_EQ(result.watts, c.watts);
    }
    const calc::LedResistorResult led = calc::LedSeriesResistor(5, 1.8, 20);
    EXPECT_DOUBLE_EQ(led.ohms, 160);
    EXPECT_DOUBLE_EQ(led.watts, 0.064);
}

}  // namespace

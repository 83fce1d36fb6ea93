// Reactance page: published values, unit selectors, degenerate inputs, random inputs against a
// plain calculation.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "calc/shown_value.hpp"
#include "form/format.hpp"
#include "support/headless.hpp"

namespace {

using testing_support::Headless;
using testing_support::ShowsValue;

// Every test in this fixture starts on page 19, the reactance page.
struct ReactancePage : ::testing::Test {
    Headless h;
    void SetUp() override { h.Page(19); }
};

// The default results match 1 MHz, 1 uF and 1 mH: XL = 6.28318 x 1e6 x 1e-3 = 6283.18 Ohms, XC = 1
// / (6.28318 x 1e6 x 1e-6) = 0.16 Ohms, and f0 = 1 / (6.28318 x sqrt(1e-9)) = 5032.93 Hz. Index 2
// picks pF and nH, so the second block works with 100 MHz, 10 pF and 10 nH.
TEST_F(ReactancePage, PublishedValues) {
    EXPECT_EQ(h.text("Edit273"), "0.16 Ohms");
    EXPECT_EQ(h.text("Edit274"), "6283.18 Ohms");
    EXPECT_EQ(h.text("Edit275"), "5032.93 Hz");

    h.Type("Edit270", "100");
    h.Select("RadioGroup17", 2);
    h.Type("Edit271", "10");
    h.Select("RadioGroup18", 2);
    h.TypeEnter("Edit272", "10");
    EXPECT_EQ(h.text("Edit273"), "159.16 Ohms");
    EXPECT_EQ(h.text("Edit274"), "6.28 Ohms");
    EXPECT_EQ(h.text("Edit275"), "503292546.16 Hz");
}

// Each selector lists three units, largest first, and its unit box follows the selected item. The
// 1, 2, 0 order leaves every selector back on its first unit, ready for the check below.
TEST_F(ReactancePage, UnitSelectorsChangeTheQuantityNotTheNumber) {
    struct Selector {
        const char* group;
        const char* unitBox;
        std::vector<std::string> units;
    };
    const Selector selectors[] = {
        {"RadioGroup19", "Edit278", {"MHz", "KHz", "Hz"}},
        {"RadioGroup17", "Edit276", {"uF", "nF", "pF"}},
        {"RadioGroup18", "Edit277", {"mH", "uH", "nH"}},
    };
    for (const Selector& s : selectors) {
        EXPECT_EQ(h.get<form::RadioGroup>(s.group).items(), s.units);
        EXPECT_EQ(h.text(s.unitBox), s.units[0]);
        for (int i : {1, 2, 0}) {
            h.Select(s.group, i);
            EXPECT_EQ(h.text(s.unitBox), s.units[static_cast<size_t>(i)]);
        }
    }
    // The typed 1 stays as it is and now means 1 kHz: XC = 1 / (6.28318 x 1e3 x 1e-6) = 159.16 and
    // XL = 6.28318 x 1e3 x 1e-3 = 6.28. f0 does not use the frequency, so it stays at 5032.93 Hz.
    h.Select("RadioGroup19", 1);  // 1 KHz
    EXPECT_EQ(h.text("Edit270"), "1");
    EXPECT_EQ(h.text("Edit273"), "159.16 Ohms");
    EXPECT_EQ(h.text("Edit274"), "6.28 Ohms");
    EXPECT_EQ(h.text("Edit275"), "5032.93 Hz");
}

// A zero divisor or the root of a negative product reads "Error", while a plain negative result is
// shown as a number. With all three inputs at -1 the products are positive, so all three results
// match the all-ones figures.
TEST_F(ReactancePage, DegenerateInputsShowErrorWhereNoValueExists) {
    struct Case {
        const char* f;
        const char* c;
        const char* l;
        const char* xc;
        const char* xl;
        const char* f0;
    };
    const Case cases[] = {
        {"0", "1", "1", "Error", "0.00 Ohms", "5032.93 Hz"},
        {"1", "0", "1", "Error", "6283.18 Ohms", "Error"},
        {"1", "1", "0", "0.16 Ohms", "0.00 Ohms", "Error"},
        {"1", "-1", "1", "-0.16 Ohms", "6283.18 Ohms", "Error"},  // no root of a negative L C
        {"-1", "-1", "-1", "0.16 Ohms", "6283.18 Ohms", "5032.93 Hz"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.f) + " " + c.c + " " + c.l);
        h.Type("Edit270", c.f);
        h.Type("Edit271", c.c);
        h.TypeEnter("Edit272", c.l);
        EXPECT_EQ(h.text("Edit273"), c.xc);
        EXPECT_EQ(h.text("Edit274"), c.xl);
        EXPECT_EQ(h.text("Edit275"), c.f0);
    }
    // None of the degenerate inputs raises a message box; they only change the result texts.
    EXPECT_TRUE(h.TakeMessages().empty());
}

// "0,5" is read as half a megahertz: 6.28318 x 0.5e6 x 1e-3 = 3141.59 Ohms.
TEST(ReactanceComma, ReadsTheUsersSeparator) {
    Headless h(form::DecimalStyle::Comma());
    h.Page(19);
    h.TypeEnter("Edit270", "0,5");
    EXPECT_EQ(h.text("Edit274"), "3141.59 Ohms");
}

// The mantissas are formatted to one decimal before typing, so std::stod of the same text gives
// the exact value the page read.
TEST(ReactanceRandom, AgreesWithAPlainCalculation) {
    Headless h;
    h.Page(19);
    std::mt19937 random(628);
    std::uniform_real_distribution<double> mantissa(1, 999);
    // The scale arrays are indexed like the selector items, largest unit first, so the same random
    // index picks both the radio item and the factor.
    const double hertzPer[] = {1e6, 1e3, 1}, faradsPer[] = {1e-6, 1e-9, 1e-12}, henriesPer[] = {1e-3, 1e-6, 1e-9};
    for (int i = 0; i < 200; ++i) {
        const int fu = static_cast<int>(random() % 3), cu = static_cast<int>(random() % 3),
                  lu = static_cast<int>(random() % 3);
        h.Select("RadioGroup19", fu);
        h.Select("RadioGroup17", cu);
        h.Select("RadioGroup18", lu);
        const std::string f = form::Format("%.1f", mantissa(random)), c = form::Format("%.1f", mantissa(random)),
                          l = form::Format("%.1f", mantissa(random));
        h.Type("Edit270", f);
        h.Type("Edit271", c);
        h.TypeEnter("Edit272", l);
        const double hz = std::stod(f) * hertzPer[fu], farads = std::stod(c) * faradsPer[cu],
                     henries = std::stod(l) * henriesPer[lu];
        // The expected values use the page's five-figure 2 pi, not std::numbers::pi. With the
        // exact constant, results at two decimals could differ in the last digit.
        const double twoPi = 6.28318;  // the program's constant
        SCOPED_TRACE(f + " " + c + " " + l);
        EXPECT_TRUE(ShowsValue(h.text("Edit273"), 1 / (twoPi * hz * farads), 2));
        EXPECT_TRUE(ShowsValue(h.text("Edit274"), twoPi * hz * henries, 2));
        EXPECT_TRUE(ShowsValue(h.text("Edit275"), 1 / (twoPi * std::sqrt(henries * farads)), 2));
    }
}

}  // namespace

// The planar inductor page through the whole program: the four geometries, both unit systems,
// impossible spirals, and the comma-or-point reading of its fields.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "support/case_names.hpp"
#include "support/headless.hpp"
#include "support/script_json.hpp"

namespace {

using testing_support::Headless;
using testing_support::PrintTo;

// Index of the planar inductor page, given to Page here and as page:9 to the script runner.
constexpr int kPlanarInductors = 9;

// The three result texts in the order inner diameter, fill factor, inductance. The defaulted ==
// and the stream operator below let EXPECT_EQ compare them and print them on failure.
struct Results {
    std::string inner, fill, inductance;
    bool operator==(const Results&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Results& r) {
    return out << "{" << r.inner << ", " << r.fill << ", " << r.inductance << "}";
}

// Reads the results from the controls that show them: Edit94 for the inner diameter, Edit93 for
// the fill factor and Edit90 for the inductance.
Results Shown(Headless& h) { return {h.text("Edit94"), h.text("Edit93"), h.text("Edit90")}; }

// Types turns, width, spacing and outer diameter in that order. Only the outer diameter is
// finished with Enter.
void Fill(Headless& h, const char* turns, const char* width, const char* spacing, const char* outer) {
    h.Type("Edit88", turns);
    h.Type("Edit89", width);
    h.Type("Edit91", spacing);
    h.TypeEnter("Edit92", outer);
}

// item is the RadioGroup3 index; image is the one drawing of the four expected to be visible.
struct GeometryCase {
    const char* name;
    int item;
    const char* image;
    const char* inductance;
};

class PlanarGeometry : public ::testing::TestWithParam<GeometryCase> {};

// The default spiral is the one Fill types below as 5, 10, 10, 350. That gives din = 350 − (2 × 4
// × 10 + 2 × 5 × 10) = 170 and a fill factor of 180 / 520 = 0.3462 for every geometry, so only the
// drawing and the inductance differ.
TEST_P(PlanarGeometry, ShowsItsDrawingAndInductance) {
    const GeometryCase& c = GetParam();
    Headless h;
    h.Page(kPlanarInductors);
    h.Select("RadioGroup3", c.item);
    EXPECT_EQ(Shown(h), (Results{"170.000", "0.3462", c.inductance}));
    // Exactly the selected geometry's drawing is shown, while Image36 stays visible for all four.
    for (const char* image : {"Image13", "Image33", "Image34", "Image35"})
        EXPECT_EQ(h.get(image).visible(), std::string(image) == c.image) << image;
    EXPECT_TRUE(h.get("Image36").visible());
    EXPECT_TRUE(h.TakeMessages().empty());
}

// Worked for Square in micrometres: 2.34 × 0.001256 × 25 × (8890 + 4318) / 2 / (1 + 2.75 × 0.3462)
// ≈ 248.59. The random test below uses the same expression with each geometry's own pair of
// constants.
INSTANTIATE_TEST_SUITE_P(Geometries, PlanarGeometry,
                         ::testing::Values(GeometryCase{"Square", 0, "Image13", "248.5936"},
                                           GeometryCase{"Hexagonal", 1, "Image33", "208.0525"},
                                           GeometryCase{"Octagonal", 2, "Image34", "209.3337"},
                                           GeometryCase{"Circular", 3, "Image35", "210.8410"}),
                         testing_support::NameField{});

// Activating the page alone must set up the list with Square selected, the captions, hint and unit
// labels, and a read-only fill-factor field, without raising a message.
TEST(PlanarInductorPage, ActivationSetsUpTheGeometryListAndTheDefaults) {
    Headless h;
    h.Page(kPlanarInductors);
    const auto& list = h.get<form::RadioGroup>("RadioGroup3");
    EXPECT_EQ(list.caption(), " Inductor Geometry ");
    EXPECT_EQ(list.items(), (std::vector<std::string>{"Square", "Hexagonal", "Octagonal", "Circular"}));
    EXPECT_EQ(list.itemIndex(), 0);
    EXPECT_EQ(h.caption("GroupBox20"), " Planar Inductors Calculator ");
    EXPECT_EQ(h.caption("Label197"), "Outer Diameter (dout)");
    EXPECT_EQ(h.edit("Edit91").hint(), "Enter the conductor spacing within the planar inductor.");
    EXPECT_EQ(h.text("Edit98"), "mils");
    EXPECT_EQ(h.text("Edit99"), "nH");
    EXPECT_TRUE(h.edit("Edit93").readOnly());
    EXPECT_EQ(h.caption("Label161"), "Planar Inductances");
    EXPECT_TRUE(h.TakeMessages().empty());
}

// The same spiral in micrometres gives the same fill factor and inductance; switching the units
// converts the typed lengths to it.
TEST(PlanarInductorPage, MetricSpiralMatchesTheImperialOne) {
    Headless h;
    h.Page(kPlanarInductors);
    // Switching units converts the typed mils at 25.4 µm each: 10 becomes 254 and 350 becomes
    // 8890. The inner diameter follows: 170 × 25.4 = 4318.
    h.Select("RadioGroup6", 1);
    EXPECT_EQ(h.text("Edit89"), "254");
    EXPECT_EQ(h.text("Edit91"), "254");
    EXPECT_EQ(h.text("Edit92"), "8890");
    for (const char* unit : {"Edit96", "Edit97", "Edit98", "Edit101"}) EXPECT_EQ(h.text(unit), "um") << unit;
    EXPECT_EQ(Shown(h), (Results{"4318.000", "0.3462", "248.5936"}));

    // A fresh page, switched first and then typed in micrometres, must reach the same figures as
    // the converted one.
    Headless typed;
    typed.Page(kPlanarInductors);
    typed.Select("RadioGroup6", 1);
    Fill(typed, "5", "254", "254", "8890");
    EXPECT_EQ(Shown(typed), (Results{"4318.000", "0.3462", "248.5936"}));
    EXPECT_TRUE(typed.TakeMessages().empty());
}

struct ImpossibleCase {
    const char* name;
    const char* turns;
    const char* width;
    const char* spacing;
    const char* outer;
    const char* message;
    const char* inner;
};

class ImpossibleSpiralOnThePage : public ::testing::TestWithParam<ImpossibleCase> {};

// No fill factor or inductance for a spiral that cannot be drawn: one message and "Error" in red.
TEST_P(ImpossibleSpiralOnThePage, ShowsTheMessageOnceAndNoFigures) {
    const ImpossibleCase& c = GetParam();
    Headless h;
    h.Page(kPlanarInductors);
    Fill(h, c.turns, c.width, c.spacing, c.outer);
    // Exactly one message is raised, and the inner diameter is still printed while the other two
    // figures read Error.
    EXPECT_EQ(h.TakeMessages(), std::vector<std::string>{c.message});
    EXPECT_EQ(Shown(h), (Results{c.inner, "Error", "Error"}));
    EXPECT_TRUE(h.edit("Edit93").alert());
    EXPECT_TRUE(h.edit("Edit90").alert());

    // Back to a real spiral: the figures return in the page's own colour.
    Fill(h, "5", "10", "10", "350");
    EXPECT_EQ(Shown(h), (Results{"170.000", "0.3462", "248.5936"}));
    EXPECT_FALSE(h.edit("Edit90").alert());
    EXPECT_TRUE(h.TakeMessages().empty());
}

// Inner is outer − (2 × (n − 1) × s + 2 × n × w). 20 turns gives 350 − 780 = −430, and 180 − 180 =
// 0 is already too small. The width check comes first: with −5 the inner 360 exceeds 350, yet the
// width message is shown. −60 spacing gives 730 and no turns gives 370, neither below the outer
// diameter.
INSTANTIATE_TEST_SUITE_P(
    Inputs, ImpossibleSpiralOnThePage,
    ::testing::Values(
        ImpossibleCase{"TwentyTurns", "20", "10", "10", "350", "Inner diameter too small", "-430.000"},
        ImpossibleCase{"TurnsFillTheSpiral", "5", "10", "10", "180", "Inner diameter too small", "0.000"},
        ImpossibleCase{"NoOuterDiameter", "5", "10", "10", "0", "Inner diameter too small", "-180.000"},
        ImpossibleCase{"ZeroWidth", "5", "0", "10", "350", "Conductor width must be greater than 0", "270.000"},
        ImpossibleCase{"NegativeWidth", "1", "-5", "10", "350", "Conductor width must be greater than 0", "360.000"},
        ImpossibleCase{"NegativeSpacing", "5", "10", "-60", "350",
                       "Inner diameter must be smaller than the outer diameter", "730.000"},
        ImpossibleCase{"NoTurns", "0", "10", "10", "350", "Inner diameter must be smaller than the outer diameter",
                       "370.000"}),
    testing_support::NameField{});

// Page activation and the unit switch run several solve cycles for one click; each click says so
// once, and each new Enter says so again.
TEST(PlanarInductorPage, ImpossibleSpiralIsReportedOncePerUserAction) {
    // Entering the same text again reports again. Returning to the page, switching units and
    // changing geometry each give one message. In micrometres the inner diameter is −430 × 25.4 =
    // −10922.
    Headless h;
    h.Page(kPlanarInductors);
    h.TypeEnter("Edit88", "20");
    EXPECT_EQ(h.TakeMessages().size(), 1u);
    h.Enter("Edit88");
    EXPECT_EQ(h.TakeMessages().size(), 1u);
    h.Page(0);
    // Discards whatever page 0 reports, so only the return to this page is counted.
    h.TakeMessages();
    h.Page(kPlanarInductors);
    EXPECT_EQ(h.TakeMessages(), std::vector<std::string>{"Inner diameter too small"});
    h.Select("RadioGroup6", 1);
    EXPECT_EQ(h.TakeMessages(), std::vector<std::string>{"Inner diameter too small"});
    EXPECT_EQ(h.text("Edit94"), "-10922.000");
    h.Select("RadioGroup3", 2);
    EXPECT_EQ(h.TakeMessages(), std::vector<std::string>{"Inner diameter too small"});
}

// The user's decimal style is handed to Headless, and width is the text as that user types it.
struct SeparatorCase {
    const char* name;
    form::DecimalStyle style;
    const char* width;
};

class CommaOrPoint : public ::testing::TestWithParam<SeparatorCase> {};

// 10.5 mils however it is written: din = 350 - (2 * 4 * 10 + 2 * 5 * 10.5) = 165.
TEST_P(CommaOrPoint, IsReadWhateverTheUsersSeparator) {
    const SeparatorCase& c = GetParam();
    Headless h(c.style);
    h.Page(kPlanarInductors);
    h.TakeMessages();  // the start-up's own, for a separator that is neither
    h.TypeEnter("Edit89", c.width);
    // Every style reads both comma and point, and the Other style also reads its own separator.
    EXPECT_TRUE(h.TakeMessages().empty());
    EXPECT_EQ(h.text("Edit94"), "165.000");
}

// The last literal is split because a hex escape takes every following hex digit; as one string,
// the 5 would join the escape.
INSTANTIATE_TEST_SUITE_P(Styles, CommaOrPoint,
                         ::testing::Values(SeparatorCase{"CommaForPointUser", form::DecimalStyle::Point(), "10,5"},
                                           SeparatorCase{"PointForPointUser", form::DecimalStyle::Point(), "10.5"},
                                           SeparatorCase{"CommaForCommaUser", form::DecimalStyle::Comma(), "10,5"},
                                           SeparatorCase{"PointForCommaUser", form::DecimalStyle::Comma(), "10.5"},
                                           SeparatorCase{"CommaForOtherUser", form::DecimalStyle::Other(), "10,5"},
                                           SeparatorCase{"OwnSeparatorOfOtherUser", form::DecimalStyle::Other(),
                                                         "10\xD9\xAB"
                                                         "5"}),
                         testing_support::NameField{});

TEST(PlanarInductorPage, UnreadableFieldStopsTheSolveWithItsOwnText) {
    Headless h(form::DecimalStyle::Comma());
    h.Page(kPlanarInductors);
    h.TypeEnter("Edit89", "1,2x");
    // The rejected text is quoted as typed, and the results stay those of the last good solve. The
    // comma style does not make 1.2.3 readable either.
    EXPECT_EQ(h.TakeMessages(), std::vector<std::string>{"'1,2x' is not a valid floating point value"});
    EXPECT_EQ(Shown(h), (Results{"170.000", "0.3462", "248.5936"}));
    h.TypeEnter("Edit89", "1.2.3");
    EXPECT_EQ(h.TakeMessages(), std::vector<std::string>{"'1.2.3' is not a valid floating point value"});
}

// A German process locale (comma as its decimal point) changes neither the reading nor the
// printed results. The locale is built for the test where the system has none installed.
class GermanProcessLocale : public ::testing::Test {
protected:
    void SetUp() override {
        // The string setlocale returns can be overwritten by later calls, so it is copied before
        // the locale changes.
        previous_ = std::setlocale(LC_ALL, nullptr);
        if (std::setlocale(LC_ALL, "de_DE.UTF-8")) return;
        const std::filesystem::path dir = std::filesystem::temp_directory_path() / "kalvex_test_locales";
        // A locale built by an earlier run in the temporary directory is reused rather than
        // rebuilt.
        if (!std::filesystem::exists(dir / "de_DE.UTF-8")) {
            std::filesystem::create_directories(dir);
            const std::string build =
                "localedef -i de_DE -f UTF-8 '" + (dir / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
            // GTEST_SKIP in SetUp skips the test body instead of failing it when no locale can be
            // made.
            if (std::system(build.c_str()) != 0) GTEST_SKIP() << "no German locale can be built here";
        }
        // LOCPATH points the C library at the built locale; builtHere_ tells TearDown to unset it
        // again.
        setenv("LOCPATH", dir.c_str(), 1);
        builtHere_ = true;
        if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "no German locale";
    }
    void TearDown() override {
        // Restores the saved locale so that later tests in the process read and print as before.
        std::setlocale(LC_ALL, previous_.c_str());
        if (builtHere_) unsetenv("LOCPATH");
    }

private:
    std::string previous_;
    bool builtHere_ = false;
};

TEST_F(GermanProcessLocale, ReadsCommaAndPointAndPrintsPoints) {
    // Confirms that the process really uses a comma before the page is exercised.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    for (const char* width : {"10,5", "10.5"}) {
        Headless h;
        h.Page(kPlanarInductors);
        h.TypeEnter("Edit89", width);
        EXPECT_TRUE(h.TakeMessages().empty()) << width;
        EXPECT_EQ(h.text("Edit94"), "165.000") << width;
    }
}

// Real spirals of random size against the modified Wheeler expression worked out here.
TEST(PlanarInductorPage, RandomSpiralsAgreeWithTheWheelerExpression) {
    // Constants per geometry, in RadioGroup3 order: Square, Hexagonal, Octagonal, Circular.
    const double k1[] = {2.34, 2.33, 2.25, 2.275};
    const double k2[] = {2.75, 3.82, 3.55, 3.575};
    // A fixed seed keeps the 50 spirals the same from run to run.
    std::mt19937 random(9);
    std::uniform_real_distribution<double> anyTurns(1, 12);
    std::uniform_real_distribution<double> anyTrack(1, 40);
    std::uniform_real_distribution<double> anyRoom(5, 800);
    std::uniform_int_distribution<int> anyGeometry(0, 3);
    for (const bool metric : {false, true}) {
        Headless h;
        h.Page(kPlanarInductors);
        if (metric) h.Select("RadioGroup6", 1);
        for (int i = 0; i < 25; ++i) {
            const int geometry = anyGeometry(random);
            char n[32], w[32], s[32], d[32];
            // Each input is printed to two decimals and read back with atof, so the expected
            // values come from exactly the text typed.
            std::snprintf(n, sizeof n, "%.2f", anyTurns(random));
            std::snprintf(w, sizeof w, "%.2f", anyTrack(random));
            std::snprintf(s, sizeof s, "%.2f", anyTrack(random));
            const double turns = std::atof(n), width = std::atof(w), spacing = std::atof(s);
            // The room the turns take is 2 × (n − 1) spacings plus 2 × n widths. Adding 5 to 800
            // keeps the inner diameter positive, and widths of at least 1 avoid the width message,
            // so every spiral here can be drawn.
            const double needed = 2 * (turns - 1) * spacing + 2 * turns * width;
            std::snprintf(d, sizeof d, "%.2f", needed + anyRoom(random));
            const double outer = std::atof(d);

            h.Select("RadioGroup3", geometry);
            Fill(h, n, w, s, d);
            // The expression works in micrometres, so imperial lengths are scaled by 25.4, while
            // the metric page already takes micrometres.
            const double scale = metric ? 1 : 25.4;
            const double din = (outer - needed) * scale, dout = outer * scale;
            const double rho = (dout - din) / (dout + din);
            const double inductance =
                k1[geometry] * 0.001256 * turns * turns * (dout + din) / 2 / (1 + k2[geometry] * rho);
            char inner[64], fill[64], henries[64];
            // The inner diameter is shown in the page's own units, so it is divided by the scale
            // again.
            std::snprintf(inner, sizeof inner, "%.3f", din / scale);
            std::snprintf(fill, sizeof fill, "%.4f", rho);
            std::snprintf(henries, sizeof henries, "%.4f", inductance);
            const std::string where = std::string(n) + " turns, " + w + ", " + s + ", " + d;
            EXPECT_EQ(h.text("Edit94"), inner) << where;
            EXPECT_EQ(h.text("Edit93"), fill) << where;
            EXPECT_EQ(h.text("Edit90"), henries) << where;
        }
        // Checked once per unit system, after all 25 spirals.
        EXPECT_TRUE(h.TakeMessages().empty());
    }
}

TEST(PlanarInductorScript, ShowsTheDefaultAndTheImpossibleSpiral) {
    // --only limits the controls reported in the JSON. The comma width reads as 10.5 on the
    // octagonal page, giving inner 165.
    const auto octagonal = testing_support::RunScriptJson(
        {"--only", "Edit90,Edit94", "page:9", "select:RadioGroup3=2", "set:Edit89=10,5", "enter:Edit89"});
    EXPECT_EQ(octagonal["controls"]["Edit94"]["text"], "165.000");
    EXPECT_EQ(octagonal["messages"], testing_support::ScriptJson::array());

    const auto crowded =
        testing_support::RunScriptJson({"--only", "Edit90,Edit93,Edit94", "page:9", "set:Edit88=20", "enter:Edit88"});
    EXPECT_EQ(crowded["messages"], testing_support::ScriptJson::array({"Inner diameter too small"}));
    EXPECT_EQ(crowded["controls"]["Edit94"]["text"], "-430.000");
    EXPECT_EQ(crowded["controls"]["Edit93"]["text"], "Error");
    EXPECT_EQ(crowded["controls"]["Edit90"]["text"], "Error");
}

}  // namespace

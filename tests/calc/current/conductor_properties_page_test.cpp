// The conductor page through the headless program: limits and resets, solve-for modes, IPC
// versions, parallel conductors and plane, skin depth, "DC", and no non-finite text anywhere.
#include <cmath>

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "calc/current/conductor_properties_page.hpp"
#include "calc/current/ipc_current_model.hpp"
#include "form/format.hpp"
#include "support/case_names.hpp"
#include "support/finite_texts.hpp"
#include "support/headless.hpp"

namespace {

using ::testing::ElementsAre;
using testing_support::Headless;
using testing_support::NonFiniteTexts;
using testing_support::PrintTo;

// This message appears when a width not above the copper thickness is confirmed while solving for
// current. Both the 2.8 typed here and the 1 typed in the comma test are reset to 4.2.
constexpr const char* kWidthReset = "Conductor width can't be less than or equal to conductor thickness";

// Every test starts on page 1 with 2.8-mil copper and an emptied message queue, so it sees only
// the messages its own input raises. TearDown then requires that no text on the form is
// non-finite, whatever the test did.
class ConductorPage : public ::testing::Test {
protected:
    explicit ConductorPage(form::DecimalStyle style = form::DecimalStyle::Point()) : h(std::move(style)) {}
    void SetUp() override {
        h.Page(1);
        h.Select("RadioGroup4", 2);  // 1 oz base with 1 oz plating: 2.8 mils
        h.TakeMessages();
    }
    settings::ProgramOptionsDialog& options() { return h.program.programOptions(); }
    // Program options are radio groups of the options dialog, not page controls looked up by name,
    // so they are changed through the form's Dispatch instead of Select.
    void Option(form::RadioGroup& list, int index) {
        h.form().Dispatch([&list, index] { list.setItemIndex(index); });
    }
    // IPC index 0 is IPC-2152 with modifiers, 1 is without modifiers and 2 is IPC-2221A. Etch
    // index 0 is 1:1 and 1 is None.
    void IpcVersion(int version) { Option(options().ipcVersion, version); }
    void Etch(int etch) { Option(options().etchFactor, etch); }
    void TearDown() override { EXPECT_THAT(NonFiniteTexts(h.form()), ::testing::IsEmpty()); }

    Headless h;
};

// The defaults give a 1:1 area of (10 − 2.8) × 2.8 = 20.16 and the formula test's 0.0365764 ohms
// for 1000 mils at 42 °C. Switching the etch to None gives 10 × 2.8 = 28.
TEST_F(ConductorPage, OneOunceDefaultsGiveTheCrossSectionAndResistance) {
    EXPECT_EQ(h.caption("Label56"), "2.80 mils");
    EXPECT_EQ(h.text("Edit16"), "20.16 Sq.mils");
    EXPECT_EQ(h.text("Edit20"), "0.03658 Ohms");
    EXPECT_EQ(h.caption("Label110"), "N/A");
    EXPECT_EQ(h.caption("Label285"), "N/A");
    Etch(1);
    EXPECT_EQ(h.text("Edit16"), "28.00 Sq.mils");
    EXPECT_EQ(h.caption("Label126"), "None");
}

// An internal layer has no plating, so the thickness falls to the 1.40-mil base and both plating
// controls stay disabled until the external layer is chosen again.
TEST_F(ConductorPage, InternalLayerDropsThePlatingAndItsControls) {
    h.Select("RadioGroup3", 0);
    EXPECT_EQ(h.caption("Label56"), "1.40 mils");
    EXPECT_FALSE(h.form().platingList.enabled());
    EXPECT_FALSE(h.form().manualPlating.enabled());
    h.Select("RadioGroup3", 1);
    EXPECT_TRUE(h.form().platingList.enabled());
    EXPECT_EQ(h.caption("Label56"), "2.80 mils");
}

// After the reset the solve runs again with the new width, so the area is (4.2 − 2.8) × 2.8 =
// 3.92, not a value from the rejected width.
TEST_F(ConductorPage, WidthNotAboveTheThicknessIsResetAndSolvedAgain) {
    h.TypeEnter("Edit15", "2.8");
    EXPECT_THAT(h.TakeMessages(), ElementsAre(kWidthReset));
    EXPECT_EQ(h.text("Edit15"), "4.2");
    EXPECT_EQ(h.text("Edit16"), form::Format("%.2f Sq.mils", (4.2 - 2.8) * 2.8));
}

// One range check: the edit typed into, the text confirmed with Enter, the single message
// expected, and the text the edit is reset to.
struct LimitCase {
    const char* name;
    const char* field;
    const char* typed;
    const char* message;
    const char* reset;
};

class ConductorLimits : public ConductorPage, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(ConductorLimits, ReportAndReset) {
    h.Select("RadioGroup2", 1);  // plane present: its distance is checked too
    h.TakeMessages();
    const LimitCase& c = GetParam();
    h.TypeEnter(c.field, c.typed);
    EXPECT_THAT(h.TakeMessages(), ElementsAre(c.message));
    EXPECT_EQ(h.text(c.field), c.reset);
}

// Imperial bounds are: length 1 to 40000 mils, board thickness and plane distance at least 1 mil,
// and at least 2 parallel conductors. Each out-of-range value is replaced by the bound it broke.
INSTANTIATE_TEST_SUITE_P(
    Imperial, ConductorLimits,
    ::testing::Values(
        LimitCase{"LengthAboveMaximum", "Edit18", "40001", "Max conductor length can't be greater than 40000mils",
                  "40000"},
        LimitCase{"LengthBelowMinimum", "Edit18", "0.5", "Minimum conductor length can't be less than 1mil", "1"},
        LimitCase{"BoardBelowMinimum", "Edit126", "0.99", "PCB Thickness can't be less than 1mil", "1"},
        LimitCase{"OneParallelConductor", "Edit128", "1", "Parallel conductor count can't be less than 2", "2"},
        LimitCase{"PlaneDistanceZero", "Edit132", "0", "Plane distance can't be less than 1mil", "1"}),
    testing_support::NameField{});

// The same bounds in mm, at 0.0254 mm per mil: 1 mil is 0.0254 mm and 40000 mils is 1016 mm.
TEST_F(ConductorPage, MetricLimitsSpeakMillimetres) {
    h.Select("RadioGroup6", 1);
    h.TypeEnter("Edit18", "0.01");
    EXPECT_THAT(h.TakeMessages(), ElementsAre("Minimum conductor length can't be less than 0.0254mm"));
    EXPECT_EQ(h.text("Edit18"), "0.0254");
    h.TypeEnter("Edit18", "2000");
    EXPECT_THAT(h.TakeMessages(), ElementsAre("Max conductor length can't be greater than 1016mm"));
    EXPECT_EQ(h.text("Edit18"), "1016");
}

class CommaConductorPage : public ConductorPage {
protected:
    CommaConductorPage() : ConductorPage(form::DecimalStyle::Comma()) {}
};

// Message and reset text both use the comma. After returning to mils, the board thickness is typed
// without Enter so that only the width's Enter solves, and the width reset reads 4,2.
TEST_F(CommaConductorPage, ResetsAndMessagesUseTheComma) {
    h.Select("RadioGroup6", 1);
    h.TypeEnter("Edit126", "0,001");
    EXPECT_THAT(h.TakeMessages(), ElementsAre("PCB Thickness can't be less than 0,0254mm"));
    EXPECT_EQ(h.text("Edit126"), "0,0254");
    h.Select("RadioGroup6", 0);
    h.Type("Edit126", "62");
    h.TypeEnter("Edit15", "1");
    EXPECT_THAT(h.TakeMessages(), ElementsAre(kWidthReset));
    EXPECT_EQ(h.text("Edit15"), "4,2");
}

// Outside, IPC-2221A uses 0.048 where IPC-2152 without modifiers uses 0.024, so the current
// doubles. Inside, both use 0.024 and agree exactly.
TEST_F(ConductorPage, Ipc2221AExternalCarriesTwiceTheCurrentOfIpc2152WithoutModifiers) {
    IpcVersion(1);
    const double without = std::stod(h.text("Edit17"));
    IpcVersion(2);
    EXPECT_NEAR(std::stod(h.text("Edit17")), 2 * without, 1e-4);
    h.Select("RadioGroup3", 0);
    const double internal2221 = std::stod(h.text("Edit17"));
    IpcVersion(1);
    EXPECT_EQ(std::stod(h.text("Edit17")), internal2221);
}

// Solving for width turns Edit15 into a current and Edit17 into a width. For example, 1 A at a 20
// °C rise needs (1 / (0.024 × 20^0.44))^(1/0.725) ≈ 27.8 square mils, and with no etch the width
// is area / 2.8 ≈ 9.94 mils.
TEST_F(ConductorPage, SolvingForWidthWithoutEtchFactor) {
    IpcVersion(1);
    Etch(1);
    h.Select("RadioGroup8", 1);
    EXPECT_EQ(h.caption("Label17"), "Conductor Current");
    EXPECT_EQ(h.caption("Label19"), "Conductor Width");
    EXPECT_EQ(h.text("Edit57"), "Amps");
    EXPECT_TRUE(h.get("SpeedButton3").visible());
    h.TypeEnter("Edit15", "1");
    const double area = std::pow(1 / (0.024 * std::pow(20, 0.44)), 1 / 0.725);
    EXPECT_EQ(h.text("Edit16"), form::Format("%.2f Sq.mils", area));
    EXPECT_EQ(h.text("Edit17"), form::Format("%.4f mils", area / 2.8));
    EXPECT_THAT(h.TakeMessages(), ::testing::IsEmpty());

    h.TypeEnter("Edit15", "0.05");  // a width below the thickness is reported and still shown
    EXPECT_THAT(h.TakeMessages(), ElementsAre("Conductor width is less than conductor thickess"));
    // A current so small that the solved width falls below the thickness is only reported; the
    // small width is still shown, not reset.
    EXPECT_LT(std::stod(h.text("Edit17")), 2.8);
}

// The IPC relation gives square mils, which are converted at 1/1550 mm² each. The 1:1 width is (t²
// + area) / t, the inverse of (w − t) × t, and only this combination shows three decimals.
TEST_F(ConductorPage, MetricIpc2221AOneToOneWidthHasThreeDecimals) {
    h.Select("RadioGroup6", 1);
    IpcVersion(2);
    h.Select("RadioGroup8", 1);
    EXPECT_EQ(h.text("Edit57"), "Amps");
    h.TypeEnter("Edit15", "1");
    const double areaSqMm = std::pow(1 / (0.048 * std::pow(20, 0.44)), 1 / 0.725) * 0.0006451612903225806;
    EXPECT_EQ(h.text("Edit16"), form::Format("%.3f Sq.mm", areaSqMm));
    EXPECT_EQ(h.text("Edit17"), form::Format("%.3f mm", (0.07 * 0.07 + areaSqMm) / 0.07));
    h.Select("RadioGroup8", 0);
    EXPECT_EQ(h.text("Edit57"), "mm");
}

// Zero amps gives zero area, which would make the resistance divide by zero. The resistance,
// power, drop and dBm fields read Error in red instead, and the next real current restores navy.
TEST_F(ConductorPage, ZeroCurrentInWidthModeShowsErrorNotNonsense) {
    IpcVersion(1);
    h.Select("RadioGroup8", 1);
    h.TypeEnter("Edit15", "0");
    EXPECT_EQ(h.text("Edit16"), "0.00 Sq.mils");
    for (const char* field : {"Edit20", "Edit48", "Edit78", "Edit135"}) {
        EXPECT_EQ(h.text(field), "Error") << field;
        EXPECT_EQ(h.edit(field).effectiveColor(), form::Color::Red) << field;
    }
    h.TypeEnter("Edit15", "2");  // a real current clears the alert
    EXPECT_NE(h.text("Edit20"), "Error");
    EXPECT_EQ(h.edit("Edit20").effectiveColor(), form::Color::Navy);
}

// The shown area becomes the total of all 16 conductors, while the current is each conductor's
// share. This is the same product as the random test's Calculate, with 1.0 in the plane factor's
// place because no plane is selected.
TEST_F(ConductorPage, ParallelConductorsShareTheTotalCrossSection) {
    const double single = std::stod(h.text("Edit16"));
    const std::string singleResistance = h.text("Edit20");
    EXPECT_FALSE(h.get("Edit128").visible());  // hidden while "No"
    h.Select("RadioGroup15", 1);
    EXPECT_EQ(h.caption("Label18"), "Total Cross Section");
    EXPECT_TRUE(h.get("Edit128").visible());
    const double total = 16 * 20.16;
    EXPECT_NEAR(std::stod(h.text("Edit16")), 16 * single, 1e-9);
    const double expected = calc::IpcCurrentCapacity(total, 20, 0.024) *
                            calc::Ipc2152Modifier(20, total, calc::UnitSystem::Imperial) * 0.95 / 16 * 1.0 * 0.98;
    EXPECT_EQ(h.text("Edit17"), form::Format("%.4f Amps", expected));
    EXPECT_EQ(h.text("Edit20"), singleResistance);  // one conductor's resistance
}

// The plane copper index for RadioGroup5, the plane distance typed, and the factor that multiplies
// the no-plane current.
struct PlaneCase {
    const char* name;
    int planeThickness;
    const char* distance;
    double factor;
};

class PlaneFactor : public ConductorPage, public ::testing::WithParamInterface<PlaneCase> {};

TEST_P(PlaneFactor, MultipliesTheCurrent) {
    const double withoutPlane = calc::IpcCurrentCapacity(20.16, 20, 0.024) *
                                calc::Ipc2152Modifier(20, 20.16, calc::UnitSystem::Imperial) * 0.95 * 0.98;
    h.Select("RadioGroup2", 1);
    EXPECT_TRUE(h.form().planeThicknessList.enabled());
    h.Select("RadioGroup5", GetParam().planeThickness);
    h.TypeEnter("Edit132", GetParam().distance);
    EXPECT_EQ(h.text("Edit17"), form::Format("%.4f Amps", withoutPlane * GetParam().factor));
}

// The factor steps with distance and plane copper. The 2-oz item gives 1.59 at 10 mils, 1.34 at 95
// and 1.24 at 100; the 1-oz item gives 1.59 just under 10 and 1.2 at 100.
INSTANTIATE_TEST_SUITE_P(Bands, PlaneFactor,
                         ::testing::Values(PlaneCase{"TwoOunceAt10Mils", 1, "10", 1.59},
                                           PlaneCase{"TwoOunceAt100Mils", 1, "100", 1.24},
                                           PlaneCase{"TwoOunceAt95Mils", 1, "95", 1.34},
                                           PlaneCase{"OneOunceBelow10Mils", 0, "9.99", 1.59},
                                           PlaneCase{"OneOunceAt100Mils", 0, "100", 1.2}),
                         testing_support::NameField{});

// The depth is compared with half the copper. At 1 MHz, 2.59867 mils exceeds 1.4, so the field
// shows the capped 100% in navy. At 100 MHz, 0.25987 mils is 18.56 % and red. In mm the copper is
// 0.07, so 6.60062 µm against 35 µm gives 18.86 %.
TEST_F(ConductorPage, SkinDepthPercentageTurnsRedBelowHalfTheCopper) {
    EXPECT_EQ(h.text("Edit129"), "2.59867 mils");
    EXPECT_EQ(h.text("Edit134"), "100%");
    EXPECT_EQ(h.edit("Edit134").effectiveColor(), form::Color::Navy);
    h.TypeEnter("Edit130", "100");
    EXPECT_EQ(h.text("Edit129"), "0.25987 mils");
    EXPECT_EQ(h.text("Edit134"), "18.56 %");
    EXPECT_EQ(h.edit("Edit134").effectiveColor(), form::Color::Red);
    h.Select("RadioGroup6", 1);
    h.Solve();
    EXPECT_EQ(h.text("Edit129"), "6.60062 um");
    EXPECT_EQ(h.text("Edit134"), "18.86 %");
}

// Frequency feeds only the skin depth, so a zero or negative value turns just the depth and
// percentage to Error while dBm still has a value.
TEST_F(ConductorPage, ZeroOrNegativeFrequencyHasNoSkinDepth) {
    for (const char* frequency : {"0", "-5"}) {
        h.TypeEnter("Edit130", frequency);
        EXPECT_EQ(h.text("Edit129"), "Error") << frequency;
        EXPECT_EQ(h.text("Edit134"), "Error") << frequency;
        EXPECT_NE(h.text("Edit135"), "Error") << frequency;
    }
}

// DC replaces the frequency with a disabled "DC", blanks its unit and hides the depth. Later
// solves leave the 100 MHz depth text untouched while power follows the new length. Unchecking
// restores 1 MHz, not the 100 typed earlier.
TEST_F(ConductorPage, DcHidesTheSkinDepthAndLeavesItAlone) {
    h.TypeEnter("Edit130", "100");
    h.form().Dispatch([this] { h.get<form::CheckBox>("CheckBox1").setChecked(true); });
    EXPECT_EQ(h.text("Edit130"), "DC");
    EXPECT_FALSE(h.edit("Edit130").enabled());
    EXPECT_EQ(h.text("Edit131"), "");
    EXPECT_FALSE(h.get("Edit129").visible());
    EXPECT_FALSE(h.get("Label239").visible());
    const std::string power = h.text("Edit48");
    h.TypeEnter("Edit18", "2000");
    EXPECT_EQ(h.text("Edit129"), "0.25987 mils");  // untouched
    EXPECT_NE(h.text("Edit48"), power);
    EXPECT_THAT(h.TakeMessages(), ::testing::IsEmpty());

    h.form().Dispatch([this] { h.get<form::CheckBox>("CheckBox1").setChecked(false); });
    EXPECT_EQ(h.text("Edit130"), "1");
    EXPECT_EQ(h.text("Edit131"), "MHz");
    EXPECT_EQ(h.text("Edit129"), "2.59867 mils");
    EXPECT_TRUE(h.get("Edit134").visible());
}

// The length is typed without Enter, so the bad frequency's Enter starts the solve. The resistance
// already uses 2000 mils (twice 0.03658), but the solve stops after the drop, so dBm keeps its
// earlier value.
TEST_F(ConductorPage, FrequencyThatIsNotANumberStopsAfterTheDrop) {
    h.Type("Edit18", "2000");
    h.TypeEnter("Edit130", "1MHz");
    EXPECT_THAT(h.TakeMessages(), ElementsAre("'1MHz' is not a valid floating point value"));
    EXPECT_EQ(h.text("Edit20"), "0.07315 Ohms");
    EXPECT_EQ(h.text("Edit135"), "18.7801 dBm");  // still the last solve's power
}

// With manual copper weight on and both manual fields at 0, a width of 0 equals the thickness. The
// solve must still end, with only reset messages, the width left at 0 and the resistance at Error.
TEST_F(ConductorPage, NoCopperDoesNotRestartTheSolveForever) {
    h.form().Dispatch([this] { options().manualCopperWeight.setChecked(true); });
    h.TypeEnter("Edit136", "0");
    h.Type("Edit138", "0");
    h.TypeEnter("Edit15", "0");
    EXPECT_THAT(h.TakeMessages(), ::testing::Each(kWidthReset));
    EXPECT_EQ(h.text("Edit15"), "0");
    EXPECT_EQ(h.text("Edit20"), "Error");
}

// Each extreme value goes into each field in both modes. The field is then set back to 10 without
// Enter, so a bad value does not carry into the next case.
TEST_F(ConductorPage, NothingNonFiniteWhateverIsTyped) {
    IpcVersion(1);
    for (int mode : {0, 1}) {
        h.Select("RadioGroup8", mode);
        for (const char* typed : {"0", "-1", "1e300", "1e-300", "-1e300"})
            for (const char* field : {"Edit15", "Edit18", "Edit130"}) {
                h.TypeEnter(field, typed);
                EXPECT_THAT(NonFiniteTexts(h.form()), ::testing::IsEmpty()) << field << "=" << typed;
                h.Type(field, "10");
            }
    }
}

// Layer, parallel and plane radio indices, and the one image that must be visible for them.
struct PictureCase {
    const char* name;
    int layer;
    int parallel;
    int plane;
    const char* picture;
};

class ConductorIllustration : public ConductorPage, public ::testing::WithParamInterface<PictureCase> {};

// Exactly one of the eight illustrations may be visible for a combination; every other image must
// be hidden.
TEST_P(ConductorIllustration, ShowsOnePictureForTheCombination) {
    const PictureCase& c = GetParam();
    h.Select("RadioGroup3", c.layer);
    h.Select("RadioGroup15", c.parallel);
    h.Select("RadioGroup2", c.plane);
    for (const char* image : {"Image51", "Image52", "Image54", "Image53", "Image49", "Image15", "Image50", "Image3"})
        EXPECT_EQ(h.get(image).visible(), std::string(image) == c.picture) << image;
}

INSTANTIATE_TEST_SUITE_P(Combinations, ConductorIllustration,
                         ::testing::Values(PictureCase{"Internal", 0, 0, 0, "Image51"},
                                           PictureCase{"InternalPlane", 0, 0, 1, "Image52"},
                                           PictureCase{"InternalParallel", 0, 1, 0, "Image54"},
                                           PictureCase{"InternalParallelPlane", 0, 1, 1, "Image53"},
                                           PictureCase{"External", 1, 0, 0, "Image49"},
                                           PictureCase{"ExternalPlane", 1, 0, 1, "Image15"},
                                           PictureCase{"ExternalParallel", 1, 1, 0, "Image50"},
                                           PictureCase{"ExternalParallelPlane", 1, 1, 1, "Image3"}),
                         testing_support::NameField{});

// The list is enabled only while page 1 is active, IPC-2152 with modifiers is chosen and a plane
// is present. Page activation, a version change and the plane radio each re-apply the whole rule.
TEST_F(ConductorPage, PlaneThicknessListIsUsableOnlyHereWithModifiersAndAPlane) {
    form::RadioGroup& planeThickness = h.form().planeThicknessList;
    h.Select("RadioGroup2", 1);
    EXPECT_TRUE(planeThickness.enabled());
    h.Page(11);
    EXPECT_FALSE(planeThickness.enabled());
    IpcVersion(1);
    IpcVersion(0);
    EXPECT_FALSE(planeThickness.enabled()) << "the IPC version must not enable it on another page";
    h.Page(1);
    EXPECT_TRUE(planeThickness.enabled());
    IpcVersion(2);
    EXPECT_FALSE(planeThickness.enabled());
    h.Page(1);
    EXPECT_FALSE(planeThickness.enabled()) << "page activation follows the IPC version too";
    h.Select("RadioGroup2", 0);  // not reachable by the user now, but its handler keeps the rule
    IpcVersion(0);
    EXPECT_FALSE(planeThickness.enabled());
}

// The help button only queues this one message, naming the two IPC options under which solving for
// width is offered.
TEST_F(ConductorPage, HelpButtonExplainsTheDisabledSolveFor) {
    h.form().Dispatch([this] { h.get<form::Button>("SpeedButton4").onClick(); });
    EXPECT_THAT(h.TakeMessages(),
                ElementsAre("This selection is only enabled for the IPC-2152 Without Modifiers and the IPC-2221 "
                            "options. See Program Options to change settings."));
}

// A rise of 120 marks the current red, and a rise of 20 returns it to navy.
TEST_F(ConductorPage, MaterialTemperatureWarningReddensTheCurrent) {
    h.TypeEnter("Edit1", "120");
    EXPECT_EQ(h.edit("Edit17").effectiveColor(), form::Color::Red);
    h.TypeEnter("Edit1", "20");
    EXPECT_EQ(h.edit("Edit17").effectiveColor(), form::Color::Navy);
}

}  // namespace

// Temperature checks, the material-temperature warning, the copper lookup and the Er/Tg fields.
#include <gtest/gtest.h>

#include "app/materials.hpp"
#include "support/case_names.hpp"
#include "support/headless.hpp"

namespace {

using testing_support::Headless;
using testing_support::PrintTo;

struct LimitCase {
    const char* name;
    const char* field;
    const char* typed;
    const char* shown;
    const char* message;  // nullptr: accepted
};

class TemperatureLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(TemperatureLimits, ResetsOutOfRangeValues) {
    const LimitCase& c = GetParam();
    Headless h;
    h.TakeMessages();
    h.TypeEnter(c.field, c.typed);
    EXPECT_EQ(h.text(c.field), c.shown);
    const std::vector<std::string> expected =
        c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{};
    EXPECT_EQ(h.TakeMessages(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    RiseAndAmbient, TemperatureLimits,
    ::testing::Values(LimitCase{"RiseAtMaximum", "Edit1", "200", "200", nullptr},
                      LimitCase{"RiseAboveMaximum", "Edit1", "200.01", "200",
                                "Maximum temperature rise can't be greater than 200C"},
                      LimitCase{"RiseAtZero", "Edit1", "0", "1", "Minimum temperature rise can't be less than 0C"},
                      LimitCase{"RiseNegative", "Edit1", "-5", "1", "Minimum temperature rise can't be less than 0C"},
                      LimitCase{"AmbientAtMinimum", "Edit2", "-80", "-80", nullptr},
                      LimitCase{"AmbientBelowMinimum", "Edit2", "-80.5", "-80",
                                "Minimum ambient temperature can't be less than -80C"},
                      LimitCase{"AmbientAtMaximum", "Edit2", "200", "200", nullptr},
                      LimitCase{"AmbientAboveMaximum", "Edit2", "250", "200",
                                "Maximum ambient temperature can't be greater than 200C"}),
    testing_support::NameField{});

TEST(TemperatureDisplays, ShowFahrenheitAndTruncatedBars) {
    Headless h;
    EXPECT_EQ(h.caption("Label2"), "36.0");  // a difference: no +32
    EXPECT_EQ(h.caption("Label4"), "71.6");
    h.TypeEnter("Edit1", "20.9");
    h.TypeEnter("Edit2", "-3.7");
    EXPECT_EQ(h.form().temperatureRiseBar.position(), 20);
    EXPECT_EQ(h.form().ambientBar.position(), -3);
}

TEST(TemperatureDisplays, SpinnerRunsTwoCyclesTheFirstWithTheOldValue) {
    Headless h;
    h.Type("Edit2", "-80");
    h.TakeMessages();
    h.form().Dispatch([&h] { h.form().ambientSpin.Step(-1); });
    EXPECT_EQ(h.text("Edit2"), "-80");
    EXPECT_EQ(h.TakeMessages(), std::vector<std::string>{"Minimum ambient temperature can't be less than -80C"});
}

TEST(TemperatureDisplays, EmptyRiseStopsEveryCycle) {
    Headless h;
    h.Page(11);
    h.Type("Edit1", "");
    h.Type("Edit116", "4");
    h.TakeMessages();
    h.Solve();
    EXPECT_EQ(h.TakeMessages(), std::vector<std::string>{"'' is not a valid floating point value"});
    EXPECT_EQ(h.text("Edit119"), "37.000 \u00B0C");  // not recomputed
}

struct WarningCase {
    const char* name;
    const char* ambient;
    const char* rise;
    bool warned;
};

class MaterialTemperature : public ::testing::TestWithParam<WarningCase> {};

TEST_P(MaterialTemperature, WarnsStrictlyAboveTg) {
    Headless h;
    h.Type("Edit2", GetParam().ambient);
    h.TypeEnter("Edit1", GetParam().rise);
    EXPECT_EQ(h.form().statusBar.panels()[1], GetParam().warned ? "WARNING! Material temperature exceeded!" : "");
}

INSTANTIATE_TEST_SUITE_P(TgOf130, MaterialTemperature,
                         ::testing::Values(WarningCase{"AtTg", "110", "20", false},
                                           WarningCase{"JustAboveTg", "110.01", "20", true},
                                           WarningCase{"FarAboveTg", "200", "20", true}),
                         testing_support::NameField{});

TEST(MaterialTemperature, AirHasNoLimitAndClearsTheWarning) {
    Headless h;
    h.TypeEnter("Edit2", "200");
    ASSERT_FALSE(h.form().statusBar.panels()[1].empty());
    h.Select("ComboBox1", 42);
    EXPECT_EQ(h.text("Edit7"), "1");
    EXPECT_EQ(h.text("Edit66"), "N/A");
    EXPECT_EQ(h.form().statusBar.panels()[1], "");
}

TEST(MaterialTemperature, ColoursTheRegisteredCurrentResults) {
    Headless h;
    form::Edit& current = h.edit("Edit116");  // any field stands in for a current result here
    h.form().RegisterCurrentResult(current);
    h.TypeEnter("Edit2", "200");
    EXPECT_EQ(current.fontColor(), form::Color::Red);
    h.TypeEnter("Edit2", "22");
    EXPECT_EQ(current.fontColor(), form::Color::Navy);
}

TEST(CopperThickness, ReadsTheTablesOfBothUnitSystems) {
    Headless h;
    h.Select("RadioGroup4", 2);
    h.Select("RadioGroup1", 2);
    app::CopperLayers copper = h.form().CopperThickness();
    EXPECT_DOUBLE_EQ(copper.base, 1.4);
    EXPECT_DOUBLE_EQ(copper.plating, 1.4);
    h.form().ShowTotalCopperThickness(copper.total());
    EXPECT_EQ(h.caption("Label56"), "2.80 mils");
    h.form().unitsList.setItemIndex(1);
    copper = h.form().CopperThickness();
    EXPECT_DOUBLE_EQ(copper.base, 0.035);  // the mm table, not 1.4 mils converted
    h.form().ShowTotalCopperThickness(copper.total());
    EXPECT_EQ(h.caption("Label56"), " 70 um");
}

TEST(CopperThickness, ManualFieldsAreMilsOrMicrometres) {
    Headless h;
    h.form().SetManualCopperWeight(true);  // page 0: fields written, groups shown
    EXPECT_EQ(h.text("Edit136"), "0.7");
    EXPECT_TRUE(h.form().manualBaseCopperBox.visible());
    EXPECT_FALSE(h.form().baseCopperList.visible());
    h.Type("Edit136", "2");
    h.Type("Edit138", "1");
    EXPECT_DOUBLE_EQ(h.form().CopperThickness().total(), 3);
    h.form().unitsList.setItemIndex(1);
    h.Type("Edit136", "35");
    h.Type("Edit138", "18");
    EXPECT_DOUBLE_EQ(h.form().CopperThickness().total(), 0.053);
    EXPECT_EQ(h.settings.values["Manual_Copper_Weight"], "1");
}

TEST(CopperThickness, ManualSwitchFollowsPageAndStructure) {
    Headless h;
    h.Page(12);
    h.form().SetManualCopperWeight(true);
    EXPECT_TRUE(h.form().manualPlatingBox.enabled());
    h.form().SetManualCopperWeight(false);
    EXPECT_TRUE(h.form().baseCopperList.visible());
    EXPECT_EQ(h.settings.values["Manual_Copper_Weight"], "0");

    h.Page(15);  // pages 13 to 19 leave the options panel as it is
    h.form().SetManualCopperWeight(true);
    EXPECT_TRUE(h.form().baseCopperList.visible());
    EXPECT_FALSE(h.form().manualBaseCopperBox.visible());
    h.Page(1);
    EXPECT_TRUE(h.form().baseCopperList.visible());
}

// The manual copper fields are lengths every solve reads back: their defaults are written in
// the user's spelling whatever the separator, from the start and when the option is turned on.
TEST(CopperThickness, ManualDefaultsAreSpelledWithTheUserSeparator) {
    for (const form::DecimalStyle& style :
         {form::DecimalStyle::Point(), form::DecimalStyle::Comma(), form::DecimalStyle::Other()}) {
        Headless h(style);
        EXPECT_EQ(h.text("Edit136"), style.Spell("0.7")) << style.separator();
        h.Type("Edit136", "3");
        h.form().SetManualCopperWeight(true);
        EXPECT_EQ(h.text("Edit136"), style.Spell("0.7")) << style.separator();
        EXPECT_EQ(h.text("Edit138"), style.Spell("1.4")) << style.separator();
        h.Page(1);
        h.TakeMessages();
        h.Solve();
        EXPECT_TRUE(h.TakeMessages().empty()) << style.separator();
    }
}

TEST(CopperSelection, StoresTheItemAndSolves) {
    Headless h;
    h.Select("RadioGroup4", 4);
    h.Select("RadioGroup1", 0);
    EXPECT_EQ(h.settings.values["Base_Weight"], "4");
    EXPECT_EQ(h.settings.values["Plate_Weight"], "0");
}

TEST(ErAndTgFields, ClickStartsCustomAndLeavingEmptyRestoresTheStandard) {
    Headless h;
    h.Select("ComboBox1", 3);  // FR408: 3.8 / 180
    h.form().Dispatch([&h] { h.form().SubstrateErClicked(); });
    EXPECT_EQ(h.text("Edit7"), "");
    EXPECT_EQ(h.form().materialList.text(), "Custom");
    EXPECT_EQ(h.text("Edit66"), "180");  // the material handler did not run
    h.form().Dispatch([&h] { h.form().SubstrateErLeft(); });
    EXPECT_EQ(h.text("Edit7"), "4.6");
    EXPECT_EQ(h.form().materialList.text(), "FR-4 STD");

    h.form().Dispatch([&h] { h.form().SubstrateTgClicked(); });
    EXPECT_EQ(h.form().materialList.itemIndex(), app::kCustomMaterial);
    h.form().Dispatch([&h] { h.form().SubstrateTgLeft(); });
    EXPECT_EQ(h.text("Edit66"), "130");
    EXPECT_EQ(h.text("Edit7"), "4.6");
}

TEST(ErAndTgFields, LeavingAFilledFieldChangesNothing) {
    Headless comma(form::DecimalStyle::Comma());
    comma.form().Dispatch([&comma] { comma.form().SubstrateErClicked(); });
    comma.form().Dispatch([&comma] { comma.form().SubstrateErLeft(); });
    EXPECT_EQ(comma.text("Edit7"), "4,6");
    comma.Type("Edit7", "3,2");
    comma.form().Dispatch([&comma] { comma.form().SubstrateErLeft(); });
    EXPECT_EQ(comma.text("Edit7"), "3,2");
}

}  // namespace

// The start-up reader: each stored choice read on its own, a bad one taking its default, and
// every step applied whatever the others held.
#include "settings/startup_reader.hpp"

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <map>
#include <string>

#include "support/case_names.hpp"
#include "support/headless.hpp"

namespace {

using testing_support::Headless;
using testing_support::PrintTo;

// What a start shows, in the controls a user sees.
struct Started {
    // The page is checked both as the form's page number and as the tab index, and the two weights
    // are list indices rather than weights, so a case's expectations can be compared with a store
    // value such as Base_Weight "4" directly.
    int page;
    bool metric;
    int baseWeight;
    int plateWeight;
    int ipcVersion;
    int etchFactor;
    bool manualCopper;
    bool viaHeightDisabled;
    // True when the form's error label should be visible, which every case with a rejected text, a
    // missing status or a bad key expects, while the other values still apply.
    bool registryError;
};

// The state of the stored key as the test sets it: Missing clears every value and marks the key
// absent, Unreadable keeps the values but marks them unreadable, and Stored leaves both flags set.
enum class Key { Stored, Missing, Unreadable };

struct StartCase {
    const char* name;
    // A text of "<missing>" removes that name from the store, so the reader finds no entry at all,
    // which differs from an empty text such as the Units "" case.
    std::map<std::string, std::string> stored;  // over the installed defaults
    Key key;
    Started expected;
};

// Page 0, imperial units, base copper index 1, plating index 2 and every option off; the flagged
// copy differs only by showing the error label, which is what a start that falls back to defaults
// is expected to show.
constexpr Started kDefaults{0, false, 1, 2, 0, 0, false, false, false};
constexpr Started kDefaultsFlagged{0, false, 1, 2, 0, 0, false, false, true};

class StartUp : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartUp, AppliesEveryStepAndFlagsWhatItCouldNotRead) {
    const StartCase& c = GetParam();
    Headless h(form::DecimalStyle::Point(), false);
    for (const auto& [name, text] : c.stored) {
        if (text == "<missing>") h.settings.values.erase(name);
        else h.settings.values[name] = text;
    }
    // Clearing runs after the seeding loop, so a Missing case starts with an empty store whatever
    // texts it lists.
    if (c.key == Key::Missing) h.settings.values.clear();
    h.settings.exists = c.key != Key::Missing;
    h.settings.readable = c.key == Key::Stored;
    // Start reads the store and applies every step; all the expectations below are checked only
    // after it returns.
    h.program.Start();

    app::MainWindow& form = h.form();
    settings::ProgramOptionsDialog& options = h.program.programOptions();
    const Started& e = c.expected;
    // No case, even a flagged one, may raise a message box: a bad value shows only through the
    // error label.
    EXPECT_THAT(h.TakeMessages(), ::testing::IsEmpty());
    EXPECT_EQ(form.currentPageNumber(), e.page);
    EXPECT_EQ(form.pageTabs.tabIndex(), e.page);
    EXPECT_TRUE(form.page(form.currentPage()).groupBox().visible());
    EXPECT_EQ(form.metric(), e.metric);
    EXPECT_EQ(form.baseCopperList.itemIndex(), e.baseWeight);
    EXPECT_EQ(form.platingList.itemIndex(), e.plateWeight);
    // The first copper item shows which unit system the lists were built in, "9um" for metric and
    // "0.25oz" for imperial.
    EXPECT_EQ(form.baseCopperList.items().front(), e.metric ? "9um" : "0.25oz");
    EXPECT_EQ(options.ipcVersion.itemIndex(), e.ipcVersion);
    EXPECT_EQ(form.programOptions().ipcVersion, e.ipcVersion);
    EXPECT_EQ(options.etchFactor.itemIndex(), e.etchFactor);
    EXPECT_EQ(options.manualCopperWeight.checked(), e.manualCopper);
    // The manual copper box shows only when manual copper is on and the page is 12 or lower, so
    // EveryChoiceStored (page 7, manual on) expects it visible.
    EXPECT_EQ(form.manualBaseCopperBox.visible(), e.manualCopper && e.page <= 12);
    EXPECT_EQ(options.viaHeightDisabled.checked(), e.viaHeightDisabled);
    EXPECT_EQ(form.registryError.visible(), e.registryError);
    // The via page's inputs, in the unit system started in.
    EXPECT_EQ(h.text("Edit3"), e.metric ? "0.254" : "10");
    // The material's Er reads "4.6" in both unit systems, unlike the length in Edit3.
    EXPECT_EQ(h.text("Edit7"), "4.6");
    // The start writes back the page it applied, so a junk "seven" is stored again as "0" and "
    // +12" as "12".
    EXPECT_EQ(h.settings.values["Program"], std::to_string(e.page));
}

// Each case names its stored texts; a text the reader rejects (junk, empty, a fraction, a number
// too large, an index out of range) takes its default and raises the flag while the others still
// apply. JunkPageTheRestApplied, for example, expects page 0 but metric units, and
// Via_Height_Enable "0" shows as the disabled box checked.
INSTANTIATE_TEST_SUITE_P(
    StoredTexts, StartUp,
    ::testing::Values(StartCase{"InstalledDefaults", {}, Key::Stored, kDefaults},
                      StartCase{"EveryChoiceStored",
                                {{"Program", "7"},
                                 {"Units", "1"},
                                 {"Base_Weight", "4"},
                                 {"Plate_Weight", "0"},
                                 {"IPC_Version", "2"},
                                 {"Derating", "1"},
                                 {"Manual_Copper_Weight", "1"},
                                 {"Via_Height_Enable", "0"}},
                                Key::Stored,
                                {7, true, 4, 0, 2, 1, true, true, false}},
                      StartCase{"CopperRestoredInImperial",
                                {{"Program", "3"}, {"Base_Weight", "6"}, {"Plate_Weight", "5"}},
                                Key::Stored,
                                {3, false, 6, 5, 0, 0, false, false, false}},
                      StartCase{"BlanksAndSignAsTheRunTimeReads",
                                {{"Program", " +12"}, {"IPC_Version", "1"}},
                                Key::Stored,
                                {12, false, 1, 2, 1, 0, false, false, false}},
                      StartCase{"EmptyUnitsTheRestApplied",
                                {{"Units", ""}, {"Program", "7"}, {"Derating", "1"}},
                                Key::Stored,
                                {7, false, 1, 2, 0, 1, false, false, true}},
                      StartCase{"JunkPageTheRestApplied",
                                {{"Program", "seven"}, {"Units", "1"}, {"Via_Height_Enable", "0"}},
                                Key::Stored,
                                {0, true, 1, 2, 0, 0, false, true, true}},
                      StartCase{"OutOfRangeTakeDefaults",
                                {{"Program", "20"},
                                 {"Base_Weight", "9"},
                                 {"Plate_Weight", "-1"},
                                 {"IPC_Version", "3"},
                                 {"Manual_Copper_Weight", "2"},
                                 {"Via_Height_Enable", "7"}},
                                Key::Stored,
                                kDefaultsFlagged},
                      StartCase{"FractionAndHugeNumber",
                                {{"Derating", "0.5"}, {"Units", "99999999999"}},
                                Key::Stored,
                                kDefaultsFlagged},
                      StartCase{"MetricWithJunkCopper",
                                {{"Units", "1"}, {"Base_Weight", "x"}, {"Plate_Weight", "<missing>"}},
                                Key::Stored,
                                {0, true, 1, 2, 0, 0, false, false, true}},
                      StartCase{"UnhealthyStatusTheRestApplied",
                                {{"Registry_Status", "1"}, {"Program", "11"}},
                                Key::Stored,
                                {11, false, 1, 2, 0, 0, false, false, true}},
                      StartCase{"MissingStatus", {{"Registry_Status", "<missing>"}}, Key::Stored, kDefaultsFlagged},
                      StartCase{"MissingKey", {}, Key::Missing, kDefaultsFlagged},
                      StartCase{"UnreadableKey", {{"Program", "7"}}, Key::Unreadable, kDefaultsFlagged}),
    testing_support::NameField{});

// The Metric start re-selects the copper items from the key: a text it could not read goes back
// as the item applied, so the switch runs to its end.
TEST(StartUp, RepairsUnreadableCopperBeforeAMetricStart) {
    Headless h(form::DecimalStyle::Point(), false);
    h.settings.values["Units"] = "1";
    h.settings.values["Base_Weight"] = "x";
    h.program.Start();
    // The unreadable "x" is written back as "1", the default base copper index, and the Units
    // choice is left as stored.
    EXPECT_EQ(h.settings.values["Base_Weight"], "1");
    EXPECT_EQ(h.settings.values["Units"], "1");
}

// The reader's step one and two alone: which values took their default.
TEST(ReadStartupSettings, NamesEveryValueThatTookItsDefault) {
    // The store is used directly, without a program, so only the reader's own result is checked.
    form::MemorySettingsStore store;
    store.values = {{"Registry_Status", "0"}, {"Units", "1"},       {"Program", "x"}, {"Base_Weight", "8"},
                    {"Plate_Weight", "7"},    {"IPC_Version", "2"}, {"Derating", ""}, {"Via_Height_Enable", "0"}};
    const settings::StartupSettings read = settings::ReadStartupSettings(store);
    // The names come in the order the reader checks them: Program "x" is junk, Plate_Weight "7" is
    // rejected, Manual_Copper_Weight is absent from the store and Derating is empty. Base_Weight
    // "8" is accepted, whereas "9" falls back in the OutOfRangeTakeDefaults case.
    EXPECT_THAT(read.defaulted, ::testing::ElementsAre("Program", "Plate_Weight", "Manual_Copper_Weight", "Derating"));
    EXPECT_EQ(read.units, 1);
    EXPECT_EQ(read.page, 0);
    EXPECT_EQ(read.baseWeight, 8);
    EXPECT_EQ(read.plateWeight, 2);
    EXPECT_EQ(read.viaHeightEnable, 0);
    // Expected false here, where four values took their default.
    EXPECT_FALSE(read.healthy());
}

// A start on a key the program cannot write: one message for the whole run, and every step still
// done.
TEST(StartUp, AnUnwritableKeyIsToldOnce) {
    Headless h(form::DecimalStyle::Point(), false);
    h.settings.values["Program"] = "1";
    h.settings.values["Units"] = "1";
    // Every write the start makes now fails, yet the test expects a single message naming
    // Plate_Weight.
    h.settings.writable = false;
    h.program.Start();
    EXPECT_THAT(h.TakeMessages(), ::testing::ElementsAre("Failed to set data for 'Plate_Weight'"));
    EXPECT_TRUE(h.form().metric());
    // The stored page, units and the default base copper index are still applied despite the
    // failed writes.
    EXPECT_EQ(h.form().currentPageNumber(), 1);
    EXPECT_EQ(h.form().baseCopperList.itemIndex(), 1);
    // Changing page writes the key again, and no second message may appear for the same run.
    h.Page(7);
    EXPECT_THAT(h.TakeMessages(), ::testing::IsEmpty());
}

// A Metric start with a comma, manual copper weight on and a page without copper: the manual
// fields are converted like every other length, and the copper pages read them without a message.
TEST(StartUp, ConvertsTheManualCopperOnACommaMetricStart) {
    // A comma decimal style, with page 17 as the start page, which is a page without copper.
    Headless h(form::DecimalStyle::Comma(), false);
    h.settings.values["Manual_Copper_Weight"] = "1";
    h.settings.values["Units"] = "1";
    h.settings.values["Program"] = "17";
    h.program.Start();
    // The manual copper fields hold converted metric values written with the comma separator.
    EXPECT_EQ(h.text("Edit136"), "17,78");
    EXPECT_EQ(h.text("Edit138"), "35,56");
    // Each copper page is opened and solved with the converted comma texts, and the message check
    // after the loop covers all four pages.
    for (int page : {1, 3, 7, 12}) {
        h.Page(page);
        h.Solve();
    }
    EXPECT_THAT(h.TakeMessages(), ::testing::IsEmpty());
}

// With a separator that is neither a point nor a comma, the material still writes its Er.
TEST(StartUp, AnotherSeparatorStillGetsTheMaterial) {
    Headless h(form::DecimalStyle::Other());
    // The expected text is split into adjacent literals because a hex escape takes every hex digit
    // that follows it, so a "6" written inside the same literal would become part of the escape.
    EXPECT_EQ(h.text("Edit7"),
              "4\xD9\xAB"
              "6");
    EXPECT_EQ(h.caption("Label165"), "Label165");
    EXPECT_THAT(h.TakeMessages(), ::testing::IsEmpty());
}

}  // namespace

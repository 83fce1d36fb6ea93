// The Program Options dialog: opening and closing, each choice's effect on the main window,
// and the settings it stores.
#include "settings/program_options.hpp"

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "support/case_names.hpp"
#include "support/headless.hpp"

namespace {

using testing_support::Headless;
using testing_support::PrintTo;

// Each test starts on page 1 with earlier messages drained, so TakeMessages later sees only what
// the test itself caused.
class ProgramOptionsDialog : public ::testing::Test {
protected:
    void SetUp() override {
        h.Page(1);
        h.TakeMessages();
    }
    settings::ProgramOptionsDialog& dialog() { return h.program.programOptions(); }
    void Pick(form::RadioGroup& list, int index) { h.gestures.Pick(list, index); }
    void Check(form::CheckBox& box, bool checked) { h.gestures.Check(box, checked); }
    void Click(form::Button& button) { h.gestures.Click(button); }
    // Reads through operator[], which inserts an empty string for a name never written, so a
    // missing write compares as "".
    std::string setting(const char* name) { return h.settings.values[name]; }
    Headless h;
};

TEST_F(ProgramOptionsDialog, IsAWindowOfTheProgram) {
    // The dialog is found under the name "TForm6" and starts hidden, with item 0 of both lists
    // chosen and the 1:1 etch picture showing.
    EXPECT_EQ(h.program.FindWindow("TForm6"), &dialog());
    EXPECT_EQ(dialog().caption(), "Program Options - Kalvex");
    EXPECT_FALSE(dialog().shown());
    EXPECT_EQ(dialog().ipcVersion.items().at(2), "IPC-2221A (Obsolete for amperage)");
    EXPECT_EQ(dialog().ipcVersion.itemIndex(), 0);
    EXPECT_EQ(dialog().etchFactor.itemIndex(), 0);
    EXPECT_TRUE(dialog().oneToOneEtchPicture.visible());
    EXPECT_FALSE(dialog().noEtchPicture.visible());
}

TEST_F(ProgramOptionsDialog, MenuDisablesTheMainWindowAndCloseSolves) {
    // The menu command opens the dialog and disables the main window; Edit15 is typed without
    // Enter, so only Close's solve can change Edit16.
    ASSERT_TRUE(h.form().RunCommand("CopperWeight1Click"));
    EXPECT_TRUE(dialog().shown());
    EXPECT_FALSE(h.form().enabled());
    h.Type("Edit15", "20");  // typed, not yet solved
    const std::string before = h.text("Edit16");
    Click(dialog().closeButton);
    EXPECT_FALSE(dialog().shown());
    EXPECT_TRUE(h.form().enabled());
    EXPECT_NE(h.text("Edit16"), before);
}

TEST_F(ProgramOptionsDialog, CloseBoxOnlyEnablesTheMainWindow) {
    h.form().RunCommand("CopperWeight1Click");
    h.Type("Edit15", "20");
    const std::string before = h.text("Edit16");
    // Unlike the Close button, the window's close box re-enables the main window without solving,
    // so Edit16 keeps its old text.
    h.gestures.Close(dialog());
    EXPECT_FALSE(dialog().shown());
    EXPECT_TRUE(h.form().enabled());
    EXPECT_EQ(h.text("Edit16"), before);
}

TEST_F(ProgramOptionsDialog, ConductorHelpButtonLeavesTheMainWindowUsable) {
    // IPC item 1 with RadioGroup8 on item 1 makes SpeedButton3 usable; clicking it leaves the
    // dialog shown and the main window enabled.
    Pick(dialog().ipcVersion, 1);
    h.Select("RadioGroup8", 1);
    Click(h.get<form::Button>("SpeedButton3"));
    EXPECT_TRUE(dialog().shown());
    EXPECT_TRUE(h.form().enabled());
}

TEST_F(ProgramOptionsDialog, HelpOpensTheMakersHelpPage) {
    Click(dialog().helpButton);
    EXPECT_THAT(h.shell.opened, ::testing::ElementsAre("https://www.torvynpcb.com/toolkit_help.htm"));
}

// name labels the instance through NameField, item is the ipcVersion index, and modeLabel is the
// caption Label243 must show.
struct VersionCase {
    const char* name;
    int item;
    const char* modeLabel;
};

class IpcVersionChoice : public ProgramOptionsDialog, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(IpcVersionChoice, SetsTheConductorPageUpAndStoresTheChoice) {
    // RadioGroup15 and RadioGroup2 are moved off item 0 first, so the test can see the version
    // choice reset or keep them.
    h.Select("RadioGroup15", 1);
    h.Select("RadioGroup2", 1);
    const VersionCase& c = GetParam();
    if (c.item == 0) Pick(dialog().ipcVersion, 2);  // a choice runs only when it changes
    Pick(dialog().ipcVersion, c.item);
    // Item 0 is the only case with modifiers: the ten named controls and the plane thickness list
    // are enabled exactly then, and RadioGroup8 exactly otherwise.
    const bool modifiers = c.item == 0;
    EXPECT_EQ(h.caption("Label243"), c.modeLabel);
    EXPECT_EQ(h.form().programOptions().ipcVersion, c.item);
    EXPECT_EQ(setting("IPC_Version"), std::to_string(c.item));
    EXPECT_EQ(h.get("RadioGroup8").enabled(), !modifiers);
    EXPECT_EQ(h.get("SpeedButton4").visible(), modifiers);
    for (const char* name : {"Label235", "Edit126", "Edit127", "Label37", "Edit132", "Edit133", "Label236", "Edit128",
                             "RadioGroup2", "RadioGroup15"})
        EXPECT_EQ(h.get(name).enabled(), modifiers) << name;
    // Leaving the modifiers drops the parallel conductors; coming back does not restore them.
    EXPECT_EQ(h.get<form::RadioGroup>("RadioGroup15").itemIndex(), 0);
    // In all three cases the parallel-conductor caption and hidden Edit128 show that RadioGroup15
    // went back to item 0.
    EXPECT_EQ(h.caption("Label18"), "Conductor Cross Section");
    EXPECT_FALSE(h.get("Edit128").visible());
    EXPECT_EQ(h.form().planeThicknessList.enabled(), modifiers);
    // No message also shows that the IPC_Version write succeeded.
    EXPECT_THAT(h.TakeMessages(), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Items, IpcVersionChoice,
                         ::testing::Values(VersionCase{"Ipc2152WithModifiers", 0, "IPC-2152 with modifiers mode"},
                                           VersionCase{"Ipc2152WithoutModifiers", 1, "IPC-2152 without modifiers mode"},
                                           VersionCase{"Ipc2221A", 2, "IPC-2221 mode"}),
                         testing_support::NameField{});

TEST_F(ProgramOptionsDialog, BackToModifiersSolvesForAmperageAgain) {
    // Under IPC-2221A, RadioGroup8 item 1 makes the page solve for width; picking item 0 must put
    // RadioGroup8 back to item 0, show "Conductor Current" in mils and hide SpeedButton3.
    Pick(dialog().ipcVersion, 2);
    h.Select("RadioGroup8", 1);
    h.TypeEnter("Edit15", "1");
    EXPECT_EQ(h.caption("Label19"), "Conductor Width");
    Pick(dialog().ipcVersion, 0);
    EXPECT_EQ(h.get<form::RadioGroup>("RadioGroup8").itemIndex(), 0);
    EXPECT_EQ(h.caption("Label19"), "Conductor Current");
    EXPECT_EQ(h.text("Edit57"), "mils");
    EXPECT_FALSE(h.get("SpeedButton3").visible());
}

// The results follow the version at once, before "Close": the mode label and the numbers
// never disagree.
TEST_F(ProgramOptionsDialog, VersionChangeSolvesTheCurrentPage) {
    // Opened from the menu, so the main window stays disabled while each pick re-solves Edit17.
    h.form().RunCommand("CopperWeight1Click");
    Pick(dialog().ipcVersion, 1);
    const std::string without = h.text("Edit17");
    Pick(dialog().ipcVersion, 2);
    EXPECT_NE(h.text("Edit17"), without);
    EXPECT_FALSE(h.form().enabled());
}

TEST_F(ProgramOptionsDialog, EtchFactorSwapsThePictureAndSolves) {
    // RadioGroup4 item 2 is chosen first so Edit16 shows the cross-section the etch factor
    // changes: 28.00 with "None" and 20.16 with "1:1", each stored as Derating.
    h.Select("RadioGroup4", 2);
    Pick(dialog().etchFactor, 1);
    EXPECT_TRUE(dialog().noEtchPicture.visible());
    EXPECT_FALSE(dialog().oneToOneEtchPicture.visible());
    EXPECT_EQ(h.caption("Label126"), "None");
    EXPECT_EQ(setting("Derating"), "1");
    EXPECT_EQ(h.text("Edit16"), "28.00 Sq.mils");
    Pick(dialog().etchFactor, 0);
    EXPECT_EQ(h.caption("Label126"), "1:1");
    EXPECT_EQ(setting("Derating"), "0");
    EXPECT_EQ(h.text("Edit16"), "20.16 Sq.mils");
}

TEST_F(ProgramOptionsDialog, ManualCopperWeightSwitchesTheOptionsPanelWithoutSolving) {
    // Typed without Enter, so Edit16 staying the same shows the checkbox swapped the panels and
    // stored the setting without solving.
    h.Type("Edit15", "20");
    const std::string before = h.text("Edit16");
    Check(dialog().manualCopperWeight, true);
    EXPECT_EQ(setting("Manual_Copper_Weight"), "1");
    EXPECT_TRUE(h.form().manualBaseCopperBox.visible());
    EXPECT_FALSE(h.form().baseCopperList.visible());
    EXPECT_EQ(h.text("Edit16"), before);
    Check(dialog().manualCopperWeight, false);
    EXPECT_EQ(setting("Manual_Copper_Weight"), "0");
    EXPECT_TRUE(h.form().baseCopperList.visible());
}

TEST_F(ProgramOptionsDialog, ViaHeightIsStoredInverted) {
    // The box means disabled while the key means enabled, so checking it writes "0" and clearing
    // it writes "1".
    Check(dialog().viaHeightDisabled, true);
    EXPECT_EQ(setting("Via_Height_Enable"), "0");
    EXPECT_TRUE(h.form().programOptions().viaHeightDisabled);
    Check(dialog().viaHeightDisabled, false);
    EXPECT_EQ(setting("Via_Height_Enable"), "1");
    EXPECT_FALSE(h.form().programOptions().viaHeightDisabled);
}

TEST_F(ProgramOptionsDialog, AFailedWriteIsReported) {
    // With the fake store refusing writes, one pick yields exactly one message naming the key that
    // failed.
    h.settings.writable = false;
    Pick(dialog().ipcVersion, 1);
    EXPECT_THAT(h.TakeMessages(), ::testing::ElementsAre("Failed to set data for 'IPC_Version'"));
}

}  // namespace

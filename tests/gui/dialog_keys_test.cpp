// The small dialogs on the desktop keyboard: each opens with the keyboard on its Close (or the
// harmless) button, never on one that opens a web page, and Esc does what Close or Cancel does.
#include <QAbstractButton>

#include "desktop_fixture.hpp"

namespace gui_testing {
namespace {

struct DialogCase {
    const char* name;
    const char* command;  // the menu command that opens it
    const char* window;
    const char* focus;  // the control with the keyboard when it opens
};

const DialogCase kDialogs[] = {
    {"About", "About1Click", "TForm2", "Button1"},
    {"References", "References1Click", "TForm5", "Memo1"},
    {"ProgramOptions", "CopperWeight1Click", "TForm6", "Button1"},
    {"InstallDefaults", "ReinstallRegistryKeys1Click", "TForm8", "Button2"},
};

class DialogKeys : public DesktopTest, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(DialogKeys, OpensOnItsCloseButtonAndEscClosesIt) {
    const DialogCase& c = GetParam();
    gui::WindowView* view = desktop->view(c.window);
    ASSERT_NE(view, nullptr);
    desktop->Act([this, &c] { desktop->form().RunCommand(c.command); });
    QWidget* dialog = view->top();
    ASSERT_TRUE(dialog->isVisible());
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    EXPECT_EQ(dialog->focusWidget(), view->widget(c.focus));

    QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(desktop->program().FindWindow(c.window)->shown());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(desktop->mainWindow()->isEnabled());
    EXPECT_FALSE(exited);
    EXPECT_TRUE(fakes.shell.opened.empty());

    // Enter presses the button that has the focus: the harmless one.
    desktop->Act([this, &c] { desktop->form().RunCommand(c.command); });
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    if (qobject_cast<QAbstractButton*>(dialog->focusWidget())) {
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_FALSE(exited);
        EXPECT_TRUE(fakes.shell.opened.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogKeys, ::testing::ValuesIn(kDialogs),
                         [](const ::testing::TestParamInfo<DialogCase>& dialog) {
                             return std::string(dialog.param.name);
                         });

// Esc in Program Options is its Close: the dialog's choices are solved with, as Close does and
// the close box does not.
TEST_F(DesktopTest, EscInProgramOptionsSolvesAsCloseDoes) {
    desktop->Act([this] { desktop->form().RunCommand("CopperWeight1Click"); });
    QWidget* dialog = desktop->view("TForm6")->top();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    desktop->Act([this] { desktop->form().FindAs<form::Edit>("Edit3")->setText("2000"); });  // beyond the via's limits
    boxes.Take();
    QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(boxes.Take().empty());  // the solve cycle checked the via and said so
}

}  // namespace
}  // namespace gui_testing

/*
 * Each test drives the desktop form through the DesktopTest fixture: it clicks tabs, types into
 * fields and presses Enter, then reads field texts, widget geometry and the message boxes the
 * fixture collected. Typing only changes a field's text; Enter on that field starts the page's
 * range check and solve. boxes.Take() returns the boxes shown since the last call, so a test that
 * takes twice sees each step's messages apart. Pages are chosen by number, and app::kPages maps
 * each number to its group box, which is how visibility is checked.
 */
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QMenuBar>
#include <QToolButton>

#include "app/page_table.hpp"
#include "desktop_fixture.hpp"

namespace gui_testing {
namespace {

using Box = BoxAnswerer::Box;

// The window is fixed-size (equal minimum and maximum, no maximize button), and the strip has more
// than one row of tabs.
TEST_F(DesktopTest, OpensFixedSizeOnTheFirstPageAndEveryTabSwitchesPages) {
    gui::FormWindow* window = desktop->mainWindow();
    EXPECT_EQ(window->windowTitle(), "Torvyn PCB Design, Inc. - Kalvex V7.08 - www.torvynpcb.com");
    EXPECT_EQ(desktop->mainView().client()->size(), QSize(959, 757));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(Widget("GroupBox1")->isVisible());

    auto* strip = static_cast<gui::TabStrip*>(Widget("TabControl1"));
    EXPECT_GT(strip->rowCount(), 1);
    // Pages are visited out of order, and for each one the inner loop checks that only that page's
    // group box is visible. Page 7 comes last, so the geometry checks after the loop see its
    // layout.
    for (int page : {11, 3, 19, 0, 7}) {
        ClickTab(page);
        EXPECT_EQ(desktop->form().currentPageNumber(), page);
        EXPECT_EQ(strip->current(), page);
        for (int other = 0; other < app::kPageCount; ++other)
            EXPECT_EQ(Widget(app::kPages[static_cast<size_t>(other)].groupBox)->isVisible(), other == page) << other;
    }
    // The structure list takes its tall size on page 7 and covers the plane thickness group.
    EXPECT_EQ(Widget("RadioGroup3")->geometry().top(), 336);
    EXPECT_EQ(Widget("RadioGroup3")->height(), 169);
    EXPECT_FALSE(Widget("RadioGroup5")->isVisible());
    EXPECT_TRUE(boxes.Take().empty());
}

// Edit119 keeps 37.000 while Edit116 is only typed into; Enter solves the page, giving 42.000 and
// 147.000 in the two result fields.
TEST_F(DesktopTest, EnterOnTheThermalPageSolves) {
    ClickTab(11);
    EXPECT_EQ(Text("Edit119"), "37.000 \u00B0C");
    Type("Edit116", "4");
    EXPECT_EQ(desktop->form().FindAs<form::Edit>("Edit116")->text(), "4");
    EXPECT_EQ(Text("Edit119"), "37.000 \u00B0C");  // typing alone solves nothing
    Enter("Edit116");
    EXPECT_EQ(Text("Edit119"), "42.000 \u00B0C");
    EXPECT_EQ(Text("Edit123"), "147.000 \u00B0C");
    EXPECT_TRUE(Field("Edit119")->isReadOnly());
    EXPECT_FALSE(Field("Edit116")->isReadOnly());
}

// Entering 250 gives one box with the application's caption and clamps the field to 200. The
// conversion error for "5x" arrives as a box too, and the valid entry after it still solves, so
// the page keeps working.
TEST_F(DesktopTest, MessagesAreModalBoxesCaptionedWithTheApplicationTitle) {
    Type("Edit1", "250");
    Enter("Edit1");
    std::vector<Box> shown = boxes.Take();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Torvyn PCB Design Toolkit");
    EXPECT_EQ(shown[0].text, "Maximum temperature rise can't be greater than 200C");
    EXPECT_EQ(Text("Edit1"), "200");

    // The run time's conversion error goes the same way and the program carries on.
    ClickTab(11);
    Type("Edit117", "5x");
    Enter("Edit117");
    shown = boxes.Take();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "'5x' is not a valid floating point value");
    Type("Edit117", "1");
    Enter("Edit117");
    EXPECT_EQ(Text("Edit119"), "25.000 \u00B0C");
}

TEST_F(DesktopTest, TypingRespectsTheFieldLimitButProgramTextsStayWhole) {
    ClickTab(11);
    // Only the first 8 of the 12 typed characters are kept, and with no Enter the result field
    // stays at 147.000.
    Type("Edit116", "123456789012");
    EXPECT_EQ(Text("Edit116"), "12345678");
    EXPECT_EQ(Text("Edit123"), "147.000 \u00B0C");
}

// The via count takes any length, so a count above 999 reaches the via page's check.
TEST_F(DesktopTest, ViaCountAboveTheMaximumIsResetWithItsMessage) {
    // The field keeps all four digits before Enter, so it is the page's check, not the field's
    // length, that resets the count to 999.
    Type("Edit227", "1000");
    EXPECT_EQ(Text("Edit227"), "1000");
    Enter("Edit227");
    const std::vector<Box> shown = boxes.Take();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Via count cannot be greater than 999");
    EXPECT_EQ(Text("Edit227"), "999");
}

TEST_F(DesktopTest, PickingAMaterialFillsErAndTg) {
    auto* combo = qobject_cast<QComboBox*>(Widget("ComboBox1"));
    ASSERT_NE(combo, nullptr);
    // One Down key from the initial entry selects FR-5, and picking it writes 4.3 into Er and 170
    // into Tg.
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(combo->currentText(), "FR-5");
    EXPECT_EQ(Text("Edit7"), "4.3");
    EXPECT_EQ(Text("Edit66"), "170");
}

// Clicking into Er empties it and sets the list to Custom; moving to another field refills 4.6 and
// restores FR-4 STD.
TEST_F(DesktopTest, ErFieldEmptiesOnClickAndRefillsOnLeaving) {
    QTest::mouseClick(Field("Edit7"), Qt::LeftButton);
    EXPECT_EQ(Text("Edit7"), "");
    EXPECT_EQ(qobject_cast<QComboBox*>(Widget("ComboBox1"))->currentText(), "Custom");
    QTest::mouseClick(Field("Edit1"), Qt::LeftButton);
    EXPECT_EQ(Text("Edit7"), "4.6");
    EXPECT_EQ(qobject_cast<QComboBox*>(Widget("ComboBox1"))->currentText(), "FR-4 STD");
}

TEST_F(DesktopTest, AmbientAboveTgShowsTheRedWarningInTheStatusBar) {
    ClickTab(11);
    const QList<QLabel*> panels = Widget("StatusBar1")->findChildren<QLabel*>();
    ASSERT_EQ(panels.size(), 2);
    EXPECT_EQ(panels[0]->width(), 650);
    EXPECT_EQ(panels[1]->text(), "");
    // An ambient of 200 puts the warning, in red, into the second status panel instead of raising
    // a box, and the solve still runs (215.000).
    Type("Edit2", "200");
    Enter("Edit2");
    EXPECT_EQ(panels[1]->text(), "WARNING! Material temperature exceeded!");
    EXPECT_EQ(panels[1]->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(Text("Edit119"), "215.000 \u00B0C");
    EXPECT_TRUE(boxes.Take().empty());
}

TEST_F(DesktopTest, SpinnerStepsTheFieldAndResolves) {
    ClickTab(11);
    QWidget* spinner = Widget("UpDown2");
    EXPECT_EQ(spinner->geometry().left(), Widget("Edit2")->geometry().right() + 1);
    const QList<QToolButton*> arrows = spinner->findChildren<QToolButton*>();
    ASSERT_EQ(arrows.size(), 2);
    // The first arrow raises the field by one and each Down key lowers it by one, and every step
    // solves again without Enter.
    QTest::mouseClick(arrows[0], Qt::LeftButton);
    EXPECT_EQ(Text("Edit2"), "23");
    EXPECT_EQ(Text("Edit119"), "38.000 \u00B0C");
    QTest::keyClick(Field("Edit2"), Qt::Key_Down);
    QTest::keyClick(Field("Edit2"), Qt::Key_Down);
    EXPECT_EQ(Text("Edit2"), "21");
    EXPECT_EQ(Text("Edit119"), "36.000 \u00B0C");
}

TEST_F(DesktopTest, MenusRunTheirCommandsAndGreyOutMissingOnes) {
    QAction* thermal = nullptr;
    QAction* helpTopics = nullptr;
    for (QAction* top : desktop->mainWindow()->menuBar()->actions()) {
        if (!top->menu()) continue;
        for (QAction* action : top->menu()->actions()) {
            if (action->text() == "&Thermal Management") thermal = action;
            if (action->text() == "&Help Topics") helpTopics = action;
        }
    }
    ASSERT_NE(thermal, nullptr);
    ASSERT_NE(helpTopics, nullptr);
    // Help Topics is enabled exactly when the form has that command.
    EXPECT_EQ(helpTopics->isEnabled(), desktop->form().HasCommand("HelpTopics1Click"));
    thermal->trigger();
    EXPECT_EQ(desktop->form().currentPageNumber(), 11);
    EXPECT_TRUE(Widget("GroupBox27")->isVisible());
    EXPECT_FALSE(exited);
    // Closing the main window is what sets exited.
    desktop->mainWindow()->close();
    EXPECT_TRUE(exited);
}

TEST_F(DesktopTest, TabFollowsTheLayoutThroughTheInputs) {
    ClickTab(11);
    // Starting from Edit116, four Tab presses record the focus order along page 11's layout.
    Field("Edit116")->setFocus(Qt::TabFocusReason);
    std::vector<QString> visited;
    for (int i = 0; i < 4; ++i) {
        visited.push_back(QApplication::focusWidget()->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(visited, (std::vector<QString>{"Edit116", "Edit117", "Edit121", "Edit124"}));
}

}  // namespace
}  // namespace gui_testing

namespace gui_testing {
namespace {

TEST_F(DesktopTest, StatusBarShowsTheHintOfTheControlUnderTheMouse) {
    ClickTab(11);
    QWidget* field = Widget("Edit121");
    // The cursor is moved onto the field as well as the Enter event being sent. The hint may
    // arrive later, so the test waits up to a second, then checks that the form's status bar holds
    // the same text.
    QCursor::setPos(field->mapToGlobal(field->rect().center()));
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(field, &enter);
    QLabel* hintPanel = Widget("StatusBar1")->findChildren<QLabel*>()[0];
    const QString hint = "Enter the thermal resistance of the heatsink.";
    EXPECT_TRUE(QTest::qWaitFor([&] { return hintPanel->text() == hint; }, 1000)) << hintPanel->text().toStdString();
    EXPECT_EQ(desktop->form().statusBar.panels()[0], hint.toStdString());
}

}  // namespace
}  // namespace gui_testing

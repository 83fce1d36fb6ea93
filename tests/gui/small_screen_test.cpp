// The main window on screens of every size: where the screen's free area holds it, nothing about
// it changes; where it does not (a 1366 x 768 laptop with a panel), its content scrolls inside a
// window that fits, and the bottom of the form (information panel, status bar) can be reached.
#include <QImage>
#include <QMenuBar>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>

#include "desktop_fixture.hpp"
#include "gui/screen_fit.hpp"

namespace gui_testing {
namespace {

TEST_F(DesktopTest, MainWindowThatFitsItsScreenIsLeftAsItIs) {
    QMainWindow& window = *desktop->mainWindow();
    const QSize size = window.size();
    const QImage before = window.grab().toImage();
    EXPECT_FALSE(gui::FitToArea(window, QRect(0, 0, 1920, 1040)));
    EXPECT_EQ(window.centralWidget(), desktop->mainView().client());
    EXPECT_EQ(window.size(), size);
    EXPECT_EQ(window.grab().toImage(), before);
}

TEST_F(DesktopTest, MainWindowOnASmallScreenScrollsItsContent) {
    QMainWindow& window = *desktop->mainWindow();
    const QSize natural = window.size();
    const QRect laptop(0, 28, 1366, 740);  // 1366 x 768 with a panel at the top
    ASSERT_TRUE(gui::FitToArea(window, laptop));
    // The scroll area settles its bars over two layout passes.
    QApplication::processEvents();
    QApplication::processEvents();

    EXPECT_TRUE(laptop.contains(window.geometry()))
        << "window at " << window.geometry().y() << ", " << window.geometry().height() << " high";
    auto* scroll = qobject_cast<QScrollArea*>(window.centralWidget());
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(window.width(), natural.width() + scroll->verticalScrollBar()->sizeHint().width())
        << "as wide as before with room for the vertical scroll bar";
    EXPECT_TRUE(window.menuBar()->isVisible()) << "the menus stay in reach above the scrolling content";

    EXPECT_EQ(scroll->widget(), desktop->mainView().client());
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    ASSERT_TRUE(scroll->verticalScrollBar()->isVisible());

    // Scrolled down, the status bar shows whole; the page's fields still answer.
    QWidget* status = Widget("StatusBar1");
    const auto shown = [&] {
        const QRect inViewport(status->mapTo(scroll->viewport(), QPoint(0, 0)), status->size());
        return scroll->viewport()->rect().contains(inViewport);
    };
    EXPECT_FALSE(shown());
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    EXPECT_TRUE(shown());
    ClickTab(11);
    Type("Edit116", "4");
    Enter("Edit116");
    EXPECT_EQ(desktop->form().FindAs<form::Edit>("Edit116")->text(), "4");

    // Another screen: a smaller one keeps the one scroll area, a large one gives the window its size.
    EXPECT_TRUE(gui::FitToArea(window, QRect(0, 0, 1280, 700)));
    EXPECT_EQ(window.centralWidget(), scroll);
    EXPECT_FALSE(gui::FitToArea(window, QRect(0, 0, 1920, 1040)));
    EXPECT_EQ(window.size(), natural);
}

}  // namespace
}  // namespace gui_testing

// The widgets of a page or dialog not shown yet are made when it is first shown or asked for,
// and then show the model as it is by then, dressed as if made at start.
#include <QLabel>

#include "gui/desktop_fixture.hpp"

namespace {

using gui_testing::DesktopTest;

TEST_F(DesktopTest, APageNeverShownShowsWhatTheModelWroteMeanwhile) {
    ASSERT_EQ(desktop->form().currentPageNumber(), 0);
    // Page 7's width field, written while page 7 has never been shown.
    desktop->Act([this] { desktop->form().FindAs<form::Edit>("Edit67")->setText("12.5"); });
    EXPECT_EQ(Text("Edit67"), "12.5");  // asked for before the page is shown
    // Shown by its tab: the page's widgets, in place and up to date.
    desktop->Act([this] { desktop->form().FindAs<form::Edit>("Edit68")->setText("7"); });
    ClickTab(7);
    EXPECT_TRUE(Field("Edit68")->isVisible());
    EXPECT_EQ(Text("Edit68"), "7");
}

TEST_F(DesktopTest, ADialogBuiltWhenFirstShownIsDressedAsAtStart) {
    desktop->Act([this] { desktop->form().RunCommand("About1Click"); });
    gui::WindowView* about = desktop->view("TForm2");
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->top()->isVisible());
    EXPECT_EQ(about->client()->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_TRUE(about->widget("Label6")->font().italic());
}

}  // namespace

// The install-defaults dialog on the desktop: reached from the menu and from the error label,
// laid out without overlap, and "Run " ending the program.
#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>

#include "desktop_fixture.hpp"
#include "layout_fit.hpp"

namespace gui_testing {
namespace {

QAction* MenuAction(gui::Desktop& desktop, const QString& text) {
    for (QAction* top : desktop.mainWindow()->menuBar()->actions()) {
        if (!top->menu()) continue;
        for (QAction* action : top->menu()->actions())
            if (action->text() == text) return action;
    }
    return nullptr;
}

TEST_F(DesktopTest, InstallDefaultsOpensFromTheHelpMenuAndRunEndsTheProgram) {
    gui::WindowView* view = desktop->view("TForm8");
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->top()->isVisible());
    QAction* reinstall = MenuAction(*desktop, "Re&install Registry Keys");
    ASSERT_NE(reinstall, nullptr);
    ASSERT_TRUE(reinstall->isEnabled());
    reinstall->trigger();
    ASSERT_TRUE(view->top()->isVisible());
    EXPECT_TRUE(desktop->mainWindow()->isEnabled());
    EXPECT_EQ(view->top()->windowTitle(), "Registry Key Install...");
    auto* preview = qobject_cast<QPlainTextEdit*>(view->widget("RichEdit1"));
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->toPlainText().startsWith("Conductor_Reduction=100\nIPC_Version=0\n"))
        << preview->toPlainText().toStdString();
    const LayoutFit fit = CheckLayout(view->client());
    EXPECT_EQ(fit.faults, std::vector<std::string>{});

    QTest::mouseClick(view->widget("Button1"), Qt::LeftButton);
    EXPECT_TRUE(exited);
    EXPECT_EQ(fakes.settings.values.size(), 10u);
}

TEST_F(DesktopTest, TheRegistryErrorLabelIsALinkToTheDialog) {
    desktop->Act([this] { desktop->form().registryError.setVisible(true); });
    auto* label = qobject_cast<QLabel*>(Widget("Label301"));
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->font().underline());
    EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_TRUE(desktop->view("TForm8")->top()->isVisible());
    QTest::mouseClick(desktop->view("TForm8")->widget("Button2"), Qt::LeftButton);
    EXPECT_FALSE(desktop->view("TForm8")->top()->isVisible());
    EXPECT_FALSE(exited);
}

}  // namespace
}  // namespace gui_testing

// The shell on the desktop: a real print of the main window into a PDF file, link labels as
// links, and the About box's modal rule on the real windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "form/fakes.hpp"
#include "gui/desktop.hpp"
#include "gui/qt_services.hpp"
#include "settings/registry_defaults.hpp"

namespace {

// The desktop program with recording services but the real printer adapter, on a machine
// without a printer: "Print" offers a PDF, which lands in a temporary folder.
class RealPrinter : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        fakes.InstallSettings(settings::kDefaultValues);
        fakes.messages.answer = true;
        desktop = std::make_unique<gui::Desktop>(
            form::Services{fakes.messages, fakes.settings, fakes.shell, printer, fakes.clock},
            form::DecimalStyle::Point());
        desktop->onExit = [] {};
        desktop->Start();
    }
    void TearDown() override { desktop.reset(); }

    QTemporaryDir dir;
    QString pdfPath = dir.filePath("form.pdf");
    form::FakeServices fakes;
    std::unique_ptr<gui::Desktop> desktop;
    gui::QtPrinter printer{[this] { return desktop ? static_cast<QWidget*>(desktop->mainWindow()) : nullptr; },
                           [this] { return pdfPath; }, [] { return false; }};
};

TEST_F(RealPrinter, PrintWithoutAPrinterSavesTheWindowAsAPdfPage) {
    desktop->Act([this] { desktop->form().RunCommand("Print1Click"); });
    ASSERT_EQ(fakes.messages.shown.size(), 2u);
    EXPECT_EQ(fakes.messages.shown[1], "No printer is set up. Save the form as a PDF file instead?");

    QFile file(pdfPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << pdfPath.toStdString();
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_GT(pdf.size(), 20'000);  // a whole window, not an empty page
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 1);
    // The window is drawn, not pasted as its picture: the page carries fonts for its texts and no
    // image of the whole window.
    EXPECT_GT(pdf.count("/FontFile"), 0);
    const QSize window = desktop->mainWindow()->grab().size();
    const QRegularExpression image(
        QStringLiteral("/Subtype /Image\\s*/Width %1\\s*/Height %2").arg(window.width()).arg(window.height()));
    EXPECT_FALSE(image.match(QString::fromLatin1(pdf)).hasMatch()) << window.width() << "x" << window.height();
    EXPECT_FALSE(desktop->form().printingCaption.visible());
}

// On the page the window keeps its layout and size: drawn on a sheet as wide as the window and
// taller, the top is the window's own picture and the rest stays blank.
TEST_F(RealPrinter, ThePageShowsTheWindowAsItIs) {
    QWidget* window = desktop->mainWindow();
    const QSize size = window->size();
    QImage page(size.width(), size.height() * 3 / 2, QImage::Format_RGB32);
    page.fill(Qt::white);
    ASSERT_TRUE(gui::QtPrinter::PaintWindow(*window, page));
    const QImage shot = window->grab().toImage().scaled(size).convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const QColor a = page.pixelColor(x, y), b = shot.pixelColor(x, y);
            if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 96)
                ++differing;
        }
    EXPECT_LT(differing, size.width() * size.height() / 100);
    int blank = 0;
    for (int y = size.height() + 1; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) blank += page.pixel(x, y) == qRgb(255, 255, 255);
    EXPECT_EQ(blank, (page.height() - size.height() - 1) * page.width());
}

// The splash sits in the middle of the screen (its top-left corner on the screen when the
// screen is smaller than the picture), whatever the scale.
TEST_F(RealPrinter, TheSplashIsCentredOnTheScreen) {
    const QWidget* splash = desktop->view("TForm4")->top();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = splash->frameGeometry();
    ASSERT_EQ(frame.size(), QSize(761, 609));
    const auto centred = [](int length, int areaStart, int areaLength) {
        return std::max(areaStart, areaStart + (areaLength - length) / 2);
    };
    EXPECT_NEAR(frame.left(), centred(frame.width(), area.left(), area.width()), 1);
    EXPECT_NEAR(frame.top(), centred(frame.height(), area.top(), area.height()), 1);
}

// A link label is underlined, shows a hand, and turns red while the mouse is over it.
TEST_F(RealPrinter, LinkLabelsLookAndActLikeLinks) {
    desktop->Act([this] { desktop->form().RunCommand("ConversionData1Click"); });
    auto* label = qobject_cast<QLabel*>(desktop->mainView().widget("Label186"));
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->font().underline());
    EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
    const QColor blue = label->palette().color(QPalette::WindowText);
    QEnterEvent in(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(label, &in);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::red));
    QEvent out(QEvent::Leave);
    QApplication::sendEvent(label, &out);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), blue);
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(fakes.shell.opened, std::vector<std::string>{"https://en.wikipedia.org/wiki/SI_prefix"});
}

TEST_F(RealPrinter, AboutFromTheMenuDisablesTheMainWindowUntilClosed) {
    desktop->Act([this] { desktop->form().RunCommand("About1Click"); });
    QWidget* about = desktop->view("TForm2")->top();
    EXPECT_TRUE(about->isVisible());
    EXPECT_FALSE(desktop->mainWindow()->isEnabled());
    about->close();
    EXPECT_FALSE(about->isVisible());
    EXPECT_TRUE(desktop->mainWindow()->isEnabled());
}

}  // namespace

namespace {

// The shell adapter's three roads refuse, before anything reaches the system, whatever is not
// theirs: other schemes, relative or missing documents, programs off the fixed list or with a
// path or arguments in their name.
TEST(QtShell, RefusesWhatIsNotItsOwn) {
    gui::QtShell shell;
    for (const char* address : {"http://www.torvynpcb.com/", "file:///bin/sh", "javascript:alert(1)", "/usr/bin/xterm",
                                "www.torvynpcb.com", "ftp://example.org/", ""})
        EXPECT_FALSE(shell.OpenAddress(address)) << address;
    QTemporaryDir dir;
    for (const std::string& path : {std::string("EULA.txt"), std::string("../EULA.txt"),
                                    dir.filePath("missing.pdf").toStdString(), dir.path().toStdString()}) {
        EXPECT_EQ(shell.OpenDocument(path), form::Shell::Opening::Missing) << path;
        EXPECT_FALSE(shell.ShowTextDocument(path)) << path;
    }
    for (const char* tool : {"sh", "xterm", "/usr/bin/gnome-calculator", "kcalc --help", "gedit;rm -rf ~", ""})
        EXPECT_FALSE(shell.StartTool(tool)) << tool;

    const std::vector<std::string> folders = shell.DocumentFolders();
    ASSERT_EQ(folders.size(), 2u);
    EXPECT_TRUE(folders[0].starts_with("/"));
    EXPECT_TRUE(folders[1].ends_with("/share/kalvex"));
}

}  // namespace

namespace {

// The licence on a desktop with no viewer for it: the program's own read-only window shows the
// whole text, and Esc closes it.
TEST(QtShell, ShowsAPlainTextDocumentInAReadOnlyWindow) {
    QTemporaryDir dir;
    const QString path = dir.filePath("EULA.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray text = "LICENCE\n\nTorvyn \xC2\xB0 terms, line two.\n";
    file.write(text);
    file.close();

    gui::QtShell shell;
    ASSERT_TRUE(shell.ShowTextDocument(path.toStdString()));
    QWidget* window = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "TextDocumentWindow" && top->isVisible()) window = top;
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->windowTitle().startsWith("EULA.txt"));
    auto* view = window->findChild<QPlainTextEdit*>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isReadOnly());
    EXPECT_EQ(view->toPlainText(), QString::fromUtf8(text));

    QPointer<QWidget> alive(window);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull() || !alive->isVisible());
}

}  // namespace

/*
 * Implements the form service interfaces on Qt: message boxes, the desktop shell, printing and PDF
 * output, pauses and event processing, and the locale's decimal separator. The owning window is
 * supplied as a function, so each call uses whatever window exists at that moment, or none.
 * Printing records the window's drawing into a QPicture and plays it back scaled onto the page.
 */
#include "gui/qt_services.hpp"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPicture>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>
#include <QVBoxLayout>

#include "gui/view/style.hpp"
#include "shell/links.hpp"

namespace gui {

namespace {

// Runs the hook before the box opens, then shows a modal box parented to the window if one exists.
// Question boxes offer Yes and No with Yes as the default; other boxes show only OK.
QMessageBox::StandardButton ShowBox(const MessageOwner& owner, const std::string& text, bool question) {
    if (owner.beforeShow) owner.beforeShow();
    QMessageBox box(owner.window ? owner.window() : nullptr);
    box.setWindowTitle(kApplicationTitle);
    box.setText(QString::fromStdString(text));
    if (question) {
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

void QtMessages::Show(const std::string& text) { ShowBox(owner_, text, false); }

// Closing the box any way other than pressing Yes counts as no.
bool QtMessages::Ask(const std::string& text) { return ShowBox(owner_, text, true) == QMessageBox::Yes; }

bool QtShell::OpenAddress(const std::string& address) {
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    // Strict parsing rejects malformed input. Any scheme other than https or mailto returns false
    // without reaching the desktop.
    if (!url.isValid() || (url.scheme() != u"https" && url.scheme() != u"mailto")) return false;
    return QDesktopServices::openUrl(url);
}

namespace {

// Relative paths, folders, and unreadable files all fail this check.
bool ReadableFile(const QFileInfo& file) { return file.isAbsolute() && file.isFile() && file.isReadable(); }

}  // namespace

form::Shell::Opening QtShell::OpenDocument(const std::string& path) {
    const QFileInfo file(QString::fromStdString(path));
    if (!ReadableFile(file)) return Opening::Missing;
    // Handed to the viewer for the file's type; the file itself is never run.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath())) ? Opening::Opened
                                                                                   : Opening::NoViewer;
}

// The file is read whole and decoded as UTF-8. The window is not modal and is parented to the
// active window.
bool QtShell::ShowTextDocument(const std::string& path) {
    const QFileInfo info(QString::fromStdString(path));
    QFile file(info.absoluteFilePath());
    if (!ReadableFile(info) || !file.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    const QString text = QString::fromUtf8(file.readAll());

    // A window of its own beside the program's (and closed with it), closed with its button, Esc
    // or the close box.
    auto* window = new QDialog(QApplication::activeWindow(), Qt::Window | Qt::WindowCloseButtonHint);
    // Deleting on close also frees the view and the buttons, since both are children of the
    // window.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setObjectName(QStringLiteral("TextDocumentWindow"));
    window->setWindowTitle(info.fileName() + QStringLiteral(" - ") + kApplicationTitle);
    auto* view = new QPlainTextEdit(text, window);
    view->setReadOnly(true);
    view->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, window);
    // The Close button has the reject role, so pressing it emits rejected.
    QObject::connect(buttons, &QDialogButtonBox::rejected, window, &QDialog::close);
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(view);
    layout->addWidget(buttons);
    // Wide enough for the text's lines, in the program's look.
    const QFontMetrics metrics(view->font());
    // The window is 100 'm' widths wide and 32 lines high. For example, if an 'm' is 8 px wide and
    // lines are 16 px apart, the window is 800 by 512.
    window->resize(metrics.horizontalAdvance(QLatin1Char('m')) * 100, metrics.lineSpacing() * 32);
    buttons->button(QDialogButtonBox::Close)->setFocus();
    window->show();
    return true;
}

bool QtShell::StartTool(const std::string& name) {
    // Only the program's own tool names, and only as bare names found on the program path.
    bool known = false;
    for (std::string_view list : {"calculator", "text editor"})
        for (const char* candidate : shell::ToolCandidates(list)) known = known || name == candidate;
    if (!known) return false;
    const QString program = QStandardPaths::findExecutable(QString::fromStdString(name));
    if (program.isEmpty()) return false;
    // The program is started with no arguments and not through a shell.
    return QProcess::startDetached(program, {});
}

std::vector<std::string> QtShell::DocumentFolders() {
    const QString programDir = QCoreApplication::applicationDirPath();
    // For example, a program in /opt/p/bin yields /opt/p/bin and the share folder under /opt/p,
    // after the path is cleaned.
    return {programDir.toStdString(), QDir::cleanPath(programDir + "/../share/kalvex").toStdString()};
}

QtPrinter::QtPrinter(std::function<QWidget*()> window, std::function<QString()> choosePdfPath,
                     std::function<bool()> systemHasPrinter)
    : window_(std::move(window)),
      choosePdfPath_(std::move(choosePdfPath)),
      systemHasPrinter_(std::move(systemHasPrinter)) {
    if (!choosePdfPath_) {
        // This lambda captures this, so it reads window_ each time it is called.
        choosePdfPath_ = [this] {
            return QFileDialog::getSaveFileName(window_ ? window_() : nullptr, QStringLiteral("Save the form as PDF"),
                                                QDir::home().filePath(QStringLiteral("kalvex.pdf")),
                                                QStringLiteral("PDF files (*.pdf)"));
        };
    }
    if (!systemHasPrinter_) systemHasPrinter_ = [] { return !QPrinterInfo::availablePrinterNames().isEmpty(); };
}

QtPrinter::~QtPrinter() = default;

QPrinter& QtPrinter::printer() {
    // Created once and reused, so the choices made in Setup's dialog also apply to later prints.
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

void QtPrinter::Setup() {
    QPrintDialog dialog(&printer(), window_ ? window_() : nullptr);
    // Once set, chosen_ is never cleared, even if a later dialog is cancelled.
    if (dialog.exec() == QDialog::Accepted) chosen_ = true;
}

// Until the set-up dialog is accepted, every call asks the system again.
bool QtPrinter::Available() { return chosen_ || systemHasPrinter_(); }

bool QtPrinter::PrintWindowImage() {
    QWidget* window = window_ ? window_() : nullptr;
    return window && PaintWindow(*window, printer());
}

bool QtPrinter::SaveWindowImageAsPdf() {
    QWidget* window = window_ ? window_() : nullptr;
    if (!window) return false;
    QString path = choosePdfPath_();
    // A cancelled save counts as success, so no error is reported.
    if (path.isEmpty()) return true;  // cancelled
    // For example, "board" becomes "board.pdf", while "A.PDF" is left as it is.
    if (!path.endsWith(u".pdf", Qt::CaseInsensitive)) path += QStringLiteral(".pdf");
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(path);
    // Success also requires that a non-empty file was actually written.
    return PaintWindow(*window, pdf) && QFileInfo(path).size() > 0;
}

bool QtPrinter::PaintWindow(QWidget& window, QPaintDevice& page) {
    // The widgets draw themselves into a recording of drawing commands, which is played on the
    // page: texts stay text, sharp at the printer's resolution and selectable in a PDF. (Drawn on
    // a printer directly, widgets would paste a picture of themselves.)
    const QRect client(QPoint(), window.size());
    QPicture picture;
    QPainter recorder(&picture);
    window.render(&recorder, QPoint(), QRegion(client), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    recorder.end();

    QPainter painter;
    if (!painter.begin(&page)) return false;
    // The window as large as the page allows, kept in proportion.
    const QRect area = painter.viewport();
    QSize size = client.size();
    // For example, an 800 by 600 window on a 4800 by 6800 page area scales to 4800 by 3600,
    // because the width limits the scale.
    size.scale(area.size(), Qt::KeepAspectRatio);
    painter.setViewport(area.x(), area.y(), size.width(), size.height());
    // Logical coordinates stay in the widget's pixels, and the viewport maps them onto the page.
    painter.setWindow(client);
    painter.drawPicture(0, 0, picture);
    return painter.end();
}

// Negative durations become zero. The thread blocks, and no events are processed meanwhile.
void QtClock::Sleep(int milliseconds) { QThread::msleep(static_cast<unsigned long>(std::max(0, milliseconds))); }

void QtClock::ProcessMessages() {
    // The hook runs before pending events are processed.
    if (beforeProcessing_) beforeProcessing_();
    QCoreApplication::processEvents();
}

form::DecimalStyle SystemDecimalStyle() {
    return form::DecimalStyle::FromSeparator(QLocale::system().decimalPoint().toStdString());
}

}  // namespace gui

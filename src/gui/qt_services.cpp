#include "gui/qt_services.hpp"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QThread>
#include <QUrl>

#include "gui/view/style.hpp"

namespace gui {

namespace {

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

bool QtMessages::Ask(const std::string& text) { return ShowBox(owner_, text, true) == QMessageBox::Yes; }

void QtShell::Open(const std::string& target) {
    const QString text = QString::fromStdString(target);
    const QUrl url(text);
    if (!url.scheme().isEmpty() && url.scheme().size() > 1) {
        QDesktopServices::openUrl(url);
    } else if (text.startsWith(u"www.")) {
        QDesktopServices::openUrl(QUrl(QStringLiteral("https://") + text));
    } else if (QFileInfo(text).isFile() && !QFileInfo(text).isExecutable()) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(text).absoluteFilePath()));
    } else {
        QProcess::startDetached(text, {});
    }
}

QtPrinter::QtPrinter(std::function<QWidget*()> window) : window_(std::move(window)) {}

QtPrinter::~QtPrinter() = default;

void QtPrinter::Setup() {
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer_.get(), window_ ? window_() : nullptr);
    dialog.exec();
}

bool QtPrinter::PrintWindowImage() {
    QWidget* window = window_ ? window_() : nullptr;
    if (!window) return false;
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    const QPixmap image = window->grab();
    QPainter painter;
    if (!painter.begin(printer_.get())) return false;
    // The window's image, as large as the page allows, kept in proportion.
    const QRect page = painter.viewport();
    QSize size = image.size();
    size.scale(page.size(), Qt::KeepAspectRatio);
    painter.setViewport(page.x(), page.y(), size.width(), size.height());
    painter.setWindow(image.rect());
    painter.drawPixmap(0, 0, image);
    return painter.end();
}

void QtClock::Sleep(int milliseconds) { QThread::msleep(static_cast<unsigned long>(std::max(0, milliseconds))); }

void QtClock::ProcessMessages() {
    if (beforeProcessing_) beforeProcessing_();
    QCoreApplication::processEvents();
}

form::DecimalStyle SystemDecimalStyle() {
    return form::DecimalStyle::FromSeparator(QLocale::system().decimalPoint().toStdString());
}

}  // namespace gui

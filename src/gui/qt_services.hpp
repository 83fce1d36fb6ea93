#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QString>

#include "form/decimal.hpp"
#include "form/services.hpp"

class QPaintDevice;
class QPrinter;
class QWidget;

namespace gui {

// The service interfaces on the desktop: Qt message boxes, the system shell, the printer and
// pauses that keep the window alive.

// The window the boxes belong to, and a hook that brings the window up to date first, so that
// a message shows over what the handler wrote before it.
struct MessageOwner {
    std::function<QWidget*()> window;
    std::function<void()> beforeShow;
};

class QtMessages : public form::Messages {
public:
    explicit QtMessages(MessageOwner owner) : owner_(std::move(owner)) {}
    void Show(const std::string& text) override;
    bool Ask(const std::string& text) override;

private:
    MessageOwner owner_;
};

// The three roads to the system: addresses to the desktop's browser or mail program (https and
// mailto only), documents to their viewer by absolute path, and the fixed desktop tools started
// directly from the program path (never through a shell).
class QtShell : public form::Shell {
public:
    bool OpenAddress(const std::string& address) override;
    Opening OpenDocument(const std::string& path) override;
    // A read-only window of the program with the file's text (UTF-8).
    bool ShowTextDocument(const std::string& path) override;
    bool StartTool(const std::string& name) override;
    // Beside the program file, then the installed data folder (<prefix>/share/kalvex).
    std::vector<std::string> DocumentFolders() override;
};

// The printer the set-up dialog chose (else the system's default), and PDF files when there is
// none. `choosePdfPath` asks where to save (a file dialog unless given; empty: cancelled) and
// `systemHasPrinter` says whether the system knows a printer (the print system unless given).
class QtPrinter : public form::Printer {
public:
    explicit QtPrinter(std::function<QWidget*()> window, std::function<QString()> choosePdfPath = {},
                       std::function<bool()> systemHasPrinter = {});
    ~QtPrinter() override;
    void Setup() override;
    bool Available() override;
    bool PrintWindowImage() override;
    bool SaveWindowImageAsPdf() override;

    // Draws the window, as large as the page allows, on a printer already set up (or any other
    // page: an image, to see what the printer gets).
    static bool PaintWindow(QWidget& window, QPaintDevice& page);

private:
    QPrinter& printer();

    std::function<QWidget*()> window_;
    std::function<QString()> choosePdfPath_;
    std::function<bool()> systemHasPrinter_;
    std::unique_ptr<QPrinter> printer_;
    bool chosen_ = false;  // the set-up dialog was accepted
};

class QtClock : public form::Clock {
public:
    explicit QtClock(std::function<void()> beforeProcessing) : beforeProcessing_(std::move(beforeProcessing)) {}
    void Sleep(int milliseconds) override;
    void ProcessMessages() override;

private:
    std::function<void()> beforeProcessing_;
};

// The user's decimal separator as the desktop's locale has it.
form::DecimalStyle SystemDecimalStyle();

}  // namespace gui

#pragma once

#include <functional>
#include <memory>

#include "form/decimal.hpp"
#include "form/services.hpp"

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

class QtShell : public form::Shell {
public:
    void Open(const std::string& target) override;
};

class QtPrinter : public form::Printer {
public:
    explicit QtPrinter(std::function<QWidget*()> window);
    ~QtPrinter() override;
    void Setup() override;
    bool PrintWindowImage() override;

private:
    std::function<QWidget*()> window_;
    std::unique_ptr<QPrinter> printer_;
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

#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "program/program.hpp"
#include "gui/view/window_view.hpp"

class QSystemTrayIcon;

namespace gui {

class HintTracker;
class DesignerWindow;
class StackupWindow;

// The program with its windows on the desktop: one view per model window, the menus and the
// tray icon, and the one road by which user events reach the model.
class Desktop : public EventSink {
public:
    Desktop(form::Services services, form::DecimalStyle decimalStyle);
    ~Desktop() override;

    app::Program& program() { return program_; }
    app::MainWindow& form() { return program_.mainWindow(); }
    WindowView& mainView() { return *views_.front(); }
    // The view of a window: a dialog's is built when the dialog is first shown or asked for.
    WindowView* view(std::string_view window);
    FormWindow* mainWindow() { return mainView().top(); }

    // Shows the main window, then runs the program's start-up sequence.
    void Start();

    // Every user event: its handler through the dispatcher, then every window brought up to
    // date, then the exit command honoured. Events that arrive while a handler runs (a message
    // box is up) are dropped.
    void Act(const form::Handler& handler) override;
    bool quiet() const override { return busy_; }
    void SyncAll();

    // The impedance and current designer (Tools menu), made on first use.
    DesignerWindow& OpenDesigner();
    DesignerWindow* designer() { return designer_; }
    // The stackup window (Tools menu), made on first use.
    StackupWindow& OpenStackup();
    StackupWindow* stackupWindow() { return stackup_; }

    // What an exit command does; by default it ends the event loop.
    std::function<void()> onExit;

private:
    WindowView& BuiltView(size_t index);
    static void DressDialog(WindowView& dialog);
    void BuildMenus();
    void BuildTray();
    void RunCommand(const std::string& handler);

    app::Program program_;
    std::vector<std::unique_ptr<WindowView>> views_;  // in the order of the program's windows; null: not built
    std::unique_ptr<HintTracker> hints_;
    QSystemTrayIcon* tray_ = nullptr;
    DesignerWindow* designer_ = nullptr;  // a child window of the main window
    StackupWindow* stackup_ = nullptr;    // likewise
    form::SettingsStore& settings_;       // the stackup window's recent files
    bool busy_ = false;
    bool started_ = false;
};

}  // namespace gui

#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app/main_window.hpp"
#include "form/decimal.hpp"
#include "form/services.hpp"
#include "program/declared_units.hpp"
#include "settings/install_defaults.hpp"
#include "settings/program_options.hpp"
#include "shell/shell_windows.hpp"

namespace app {

// The whole program without a toolkit: its windows, built and wired together, and its start-up
// sequence. The desktop view and kalvex-cli both run it. This is the one place that knows every
// page: it builds them in page order, gives the unit switch what they declared and connects what crosses
// pages and dialogs.
class Program {
public:
    Program(form::Services services, form::DecimalStyle decimalStyle);
    ~Program();

    MainWindow& mainWindow() { return *main_; }
    settings::ProgramOptionsDialog& programOptions() { return *options_; }
    settings::InstallDefaultsDialog& installDefaults() { return *install_; }
    const program::DeclaredUnits& declaredUnits() const { return *declaredUnits_; }
    // Every window, the main window first; the view and the CLI look controls up here.
    std::vector<form::Window*> windows();
    form::Window* FindWindow(std::string_view name);

    // Shows the main window and runs the start-up sequence, ending with a solve cycle: the
    // stored settings applied step by step (a message in one step leaves the others to run),
    // then the manual copper defaults.
    void Start();
    // Whether the start-up shows the splash window (the desktop program, unless told not to).
    void setSplash(bool shown) { splash_ = shown; }
    shell::ShellWindows& shellWindows() { return *shell_; }

private:
    form::Services services_;
    std::unique_ptr<MainWindow> main_;
    std::unique_ptr<program::DeclaredUnits> declaredUnits_;
    std::unique_ptr<settings::ProgramOptionsDialog> options_;
    std::unique_ptr<shell::ShellWindows> shell_;
    bool splash_ = false;
    std::unique_ptr<settings::InstallDefaultsDialog> install_;
};

}  // namespace app

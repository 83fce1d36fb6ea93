#pragma once

#include <string>
#include <vector>

#include "form/control.hpp"
#include "form/declare.hpp"
#include "form/services.hpp"
#include "form/window.hpp"

namespace app {
class MainWindow;
}

namespace settings {

// The default values the install puts in the settings key, in the order they are written.
std::vector<form::SettingsStore::Value> DefaultSettingValues();

// The install-defaults dialog: shows the default values as the lines they become in the settings
// file and where that file is; "Run " writes them all in one step and ends the program, so the
// next start reads a healthy key.
class InstallDefaultsDialog : public form::Window {
public:
    explicit InstallDefaultsDialog(app::MainWindow& main);

    // "Re&install Registry Keys" and the "Registry Error!" label: shown beside the main window,
    // which stays usable.
    void Open();

    void RunClicked();
    void CancelClicked();
    void CloseRequested();  // closed by the window manager: as "Cancel"

private:
    form::Window& window_ = *this;  // the dialog's controls register with the dialog itself
    void ShowTarget();

public:
    KX_TOP_CONTROL(form::Memo, defaultLines, "RichEdit1");  // the lines "Run " writes
    KX_TOP_CONTROL(form::Edit, settingsPath, "Edit1");      // an absolute path
    KX_TOP_CONTROL(form::Button, runButton, "Button1");
    KX_TOP_CONTROL(form::Button, cancelButton, "Button2");

private:
    app::MainWindow& main_;
};

}  // namespace settings

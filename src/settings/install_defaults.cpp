#include "settings/install_defaults.hpp"

#include "app/main_window.hpp"
#include "settings/registry_defaults.hpp"

namespace settings {

std::vector<form::SettingsStore::Value> DefaultSettingValues() {
    std::vector<form::SettingsStore::Value> values;
    for (const DefaultValue& value : kDefaultValues) values.push_back({value.name, value.text});
    return values;
}

InstallDefaultsDialog::InstallDefaultsDialog(app::MainWindow& main) : Window("TForm8"), main_(main) {
    setCaption("Registry Key Install...");
    settingsPath.setReadOnly(true);
    runButton.setCaption("Run ");
    cancelButton.setCaption("Cancel");
    runButton.onClick = [this] { RunClicked(); };
    cancelButton.onClick = [this] { CancelClicked(); };
    onCloseQuery = [this] { CloseRequested(); };
    ShowTarget();
}

void InstallDefaultsDialog::ShowTarget() {
    const form::SettingsStore& store = main_.services().settings;
    defaultLines.setLines(store.Lines(DefaultSettingValues()));
    settingsPath.setText(store.Location());
}

void InstallDefaultsDialog::Open() {
    ShowTarget();
    setShown(true);
}

void InstallDefaultsDialog::RunClicked() {
    std::string why;
    if (!main_.services().settings.ReplaceAll(DefaultSettingValues(), why)) {
        const std::string where =
            settingsPath.text().empty() ? std::string("the settings file") : "'" + settingsPath.text() + "'";
        main_.ShowMessage("The default values could not be written to " + where + ": " + why + ".");
        return;
    }
    setShown(false);
    // The values take effect at the next start, as after the system's registry import.
    main_.RequestExit();
}

void InstallDefaultsDialog::CancelClicked() { setShown(false); }

void InstallDefaultsDialog::CloseRequested() { setShown(false); }

}  // namespace settings

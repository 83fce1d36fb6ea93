#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "form/services.hpp"

namespace app {
class MainWindow;
}

namespace settings {

class ProgramOptionsDialog;

// One stored choice the start-up applies: its value name, the texts it may hold ("0" to
// `highest`) and the text it takes when the stored one is missing, unreadable or out of range
// (the default the registry script installs).
struct StoredChoice {
    const char* name;
    int highest;
    int fallback;
};

inline constexpr StoredChoice kStoredUnits{"Units", 1, 0};
inline constexpr StoredChoice kStoredPage{"Program", 19, 0};
inline constexpr StoredChoice kStoredBaseWeight{"Base_Weight", 8, 1};
inline constexpr StoredChoice kStoredPlateWeight{"Plate_Weight", 6, 2};
inline constexpr StoredChoice kStoredManualCopper{"Manual_Copper_Weight", 1, 0};
inline constexpr StoredChoice kStoredIpcVersion{"IPC_Version", 2, 0};
inline constexpr StoredChoice kStoredDerating{"Derating", 1, 0};
inline constexpr StoredChoice kStoredViaHeightEnable{"Via_Height_Enable", 1, 1};

// The stored text as the run time's integer conversion reads it, when it is one of the choice's
// texts; nothing otherwise.
std::optional<int> StoredItem(std::string_view text, const StoredChoice& choice);

// What the start-up found in the settings key. Every value is read on its own, so one bad text
// costs only that value.
struct StartupSettings {
    bool keyOpened = false;
    std::string registryStatus;  // as stored; "0" when the key is healthy
    int units = kStoredUnits.fallback;
    int page = kStoredPage.fallback;
    int baseWeight = kStoredBaseWeight.fallback;
    int plateWeight = kStoredPlateWeight.fallback;
    int manualCopper = kStoredManualCopper.fallback;
    int ipcVersion = kStoredIpcVersion.fallback;
    int derating = kStoredDerating.fallback;
    int viaHeightEnable = kStoredViaHeightEnable.fallback;
    // The values that took their default, in reading order.
    std::vector<std::string> defaulted;

    bool tookDefault(std::string_view name) const {
        return std::find(defaulted.begin(), defaulted.end(), name) != defaulted.end();
    }
    // Whether the key can be trusted as it is; otherwise "Registry Error!" offers the defaults.
    bool healthy() const { return keyOpened && registryStatus == "0" && defaulted.empty(); }
};

// Steps 1 and 2 of the start-up: the key's health flag, then the stored choices.
StartupSettings ReadStartupSettings(form::SettingsStore& store);

// The steps that apply what was read, in the order the start-up runs them. Each is a handler of
// its own: a message in one leaves the others to run.
class StartupReader {
public:
    StartupReader(app::MainWindow& main, ProgramOptionsDialog& options) : main_(main), options_(options) {}

    const StartupSettings& stored() const { return stored_; }

    void ReadSettings();      // health flag and stored values; "Registry Error!" when unhealthy
    void ShowDecimalStyle();  // the hidden label that holds the user's separator
    void WriteViaDefaults();  // the via page's inputs
    void ApplyStandardMaterial();
    void ApplyUnits();    // the copper selections, then the unit system
    void ApplyPage();     // the stored page, activated with its solve cycle
    void ApplyOptions();  // the Program Options choices

private:
    app::MainWindow& main_;
    ProgramOptionsDialog& options_;
    StartupSettings stored_;
};

}  // namespace settings

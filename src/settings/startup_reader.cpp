#include "settings/startup_reader.hpp"

#include <algorithm>
#include <utility>

#include "app/main_window.hpp"
#include "form/decimal.hpp"
#include "form/errors.hpp"
#include "settings/program_options.hpp"

namespace settings {

std::optional<int> StoredItem(std::string_view text, const StoredChoice& choice) {
    try {
        const int item = form::ReadInteger(text);
        if (item >= 0 && item <= choice.highest) return item;
    } catch (const form::ConversionError&) {
    }
    return std::nullopt;
}

StartupSettings ReadStartupSettings(form::SettingsStore& store) {
    StartupSettings found;
    found.keyOpened = store.OpenReadOnly();
    if (found.keyOpened) found.registryStatus = store.Read("Registry_Status");
    store.Close();

    const bool opened = store.OpenReadOnly();
    const auto read = [&](const StoredChoice& choice, int& into) {
        const std::optional<int> item = opened ? StoredItem(store.Read(choice.name), choice) : std::nullopt;
        if (item) into = *item;
        else found.defaulted.emplace_back(choice.name);
    };
    read(kStoredUnits, found.units);
    read(kStoredPage, found.page);
    read(kStoredBaseWeight, found.baseWeight);
    read(kStoredPlateWeight, found.plateWeight);
    read(kStoredManualCopper, found.manualCopper);
    read(kStoredIpcVersion, found.ipcVersion);
    read(kStoredDerating, found.derating);
    read(kStoredViaHeightEnable, found.viaHeightEnable);
    store.Close();
    return found;
}

void StartupReader::ReadSettings() {
    stored_ = ReadStartupSettings(main_.services().settings);
    if (!stored_.healthy()) main_.registryError.setVisible(true);
}

void StartupReader::ShowDecimalStyle() { main_.setDecimalStyle(main_.decimalStyle()); }

void StartupReader::WriteViaDefaults() {
    for (const auto& [name, text] :
         {std::pair{"Edit3", "10"}, {"Edit4", "20"}, {"Edit5", "40"}, {"Edit6", "62"}, {"Edit9", "1"}})
        if (auto* field = dynamic_cast<form::Edit*>(main_.Find(name))) field->setText(text);
}

void StartupReader::ApplyStandardMaterial() { main_.MaterialChanged(); }

void StartupReader::ApplyUnits() {
    // Selecting an item that differs from the form's runs the list's click handler, which
    // stores it again.
    main_.baseCopperList.setItemIndex(stored_.baseWeight);
    main_.platingList.setItemIndex(stored_.plateWeight);
    if (stored_.units == 1) {
        // The switch to Metric re-selects both lists from the key once they carry Metric
        // captions; a stored text it could not read would stop it halfway, so the items just
        // applied go back into the key first.
        for (const auto& [choice, item] :
             {std::pair{kStoredBaseWeight, stored_.baseWeight}, {kStoredPlateWeight, stored_.plateWeight}})
            if (stored_.tookDefault(choice.name)) main_.WriteSetting(choice.name, std::to_string(item));
    }
    main_.unitsList.setItemIndex(stored_.units);
}

void StartupReader::ApplyPage() {
    main_.pageTabs.setTabIndex(stored_.page);
    main_.PageTabChanged();
}

void StartupReader::ApplyOptions() {
    options_.etchFactor.setItemIndex(stored_.derating);
    options_.manualCopperWeight.setChecked(stored_.manualCopper == 1);
    options_.ipcVersion.setItemIndex(stored_.ipcVersion);
    options_.viaHeightDisabled.setChecked(stored_.viaHeightEnable == 0);
}

}  // namespace settings

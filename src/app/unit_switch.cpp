// The unit system switch (`SwitchUnitSystem`): the pages' unit texts and typed lengths (supplied
// by the program, which knows the pages), then the copper lists with the new system's captions,
// each page's own follow-up, the stored choice and a solve cycle.
#include "app/unit_switch.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "app/main_window.hpp"
#include "form/decimal.hpp"
#include "form/errors.hpp"

namespace app {

namespace {

// Gives a list the captions of the new system; it has no selection until re-selected.
void Rebuild(form::RadioGroup& list, std::vector<std::string> captions) {
    list.clearItems();
    list.setItems(std::move(captions));
}

// Sets a flag for its lifetime, however the scope is left.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
};

}  // namespace

void MainWindow::SwitchUnitSystem() {
    const calc::UnitSystem to = unitSystem();
    const bool metric = to == calc::UnitSystem::Metric;

    // The copper selections to restore once the lists carry the new captions.
    form::SettingsStore& store = services_.settings;
    if (store.OpenReadOnly()) {
        settingsCopy_["Base_Weight"] = store.Read("Base_Weight");
        settingsCopy_["Plate_Weight"] = store.Read("Plate_Weight");
    }
    store.Close();

    // Every step runs whatever a field holds: a text that is not a number keeps its text, is
    // named at the end, and the rest of the window still changes system as a whole.
    std::vector<std::string> unreadable;
    // Each unreadable field is named once, in the order of conversion, also when a stored copper
    // selection that does not read stops the switch further on.
    const auto sayUnreadable = [this, &unreadable] {
        for (const std::string& message : unreadable) ShowMessage(message);
    };
    try {
        // A converted input's change handler, or a re-selected copper list, would solve with
        // some inputs still in the old units (62 mils of board read as 62 mm) and reset them, or
        // stop the switch on the unreadable text; the one cycle below runs once all is done.
        const FlagScope hold(solveHeld_);
        if (unitSwitchPages_) {
            unitSwitchPages_->ShowUnitTexts(to);
            unreadable = unitSwitchPages_->ConvertTypedValues(to);
        }

        // Re-selecting runs each list's click handler: the choice is stored again.
        Rebuild(platingList, CopperCaptions(kPlatingWeights, metric));
        platingList.setItemIndex(form::ReadInteger(settingsCopy_["Plate_Weight"]));
        Rebuild(baseCopperList, CopperCaptions(kBaseCopperWeights, metric));
        baseCopperList.setItemIndex(form::ReadInteger(settingsCopy_["Base_Weight"]));
        Rebuild(planeThicknessList,
                metric ? std::vector<std::string>{"35um", "70um"} : std::vector<std::string>{"1oz", "2oz"});
        planeThicknessList.setItemIndex(0);

        for (const std::unique_ptr<Page>& page : pages_) page->UnitSystemChanged();
    } catch (const form::ConversionError&) {
        sayUnreadable();
        throw;
    }
    WriteSetting("Units", metric ? "1" : "0");

    sayUnreadable();
    if (unreadable.empty()) {
        RunSolveCycle();
        return;
    }
    try {
        RunSolveCycle();
    } catch (const form::ConversionError& error) {
        // The current page reads one of those texts: it has been said.
        if (std::find(unreadable.begin(), unreadable.end(), error.what()) == unreadable.end()) throw;
    }
}

}  // namespace app

#include "settings/program_options.hpp"

#include <string>

#include "app/main_window.hpp"
#include "shell/links.hpp"

namespace settings {

ProgramOptionsDialog::ProgramOptionsDialog(app::MainWindow& main) : Window("TForm6"), main_(main) {
    setCaption("Program Options - Kalvex");

    ipcVersion.setCaption("  IPC version for conductor calc  ");
    ipcVersion.setItems({"IPC-2152 with modifiers", "IPC-2152 without modifiers", "IPC-2221A (Obsolete for amperage)"});
    ipcVersion.setItemIndex(0);
    ipcVersion.setHint("Choose between three IPC options to solve for amperage.");

    copperWeightBox.setCaption(" Copper Weight ");
    manualCopperWeight.setCaption("Enter copper weight manually");
    manualCopperWeight.setHint("Select to enter copper weight manually.");

    etchFactor.setCaption("  Conductor Etch Factor  ");
    etchFactor.setItems({"Etch Factor 1:1", "None"});
    etchFactor.setItemIndex(0);
    etchFactor.setHint("Select the conductor's etch factor.");

    viaBox.setCaption(" Via Properties ");
    viaHeightDisabled.setCaption("Disable Via Height for via current");

    noEtchPicture.setPicture("etch_factor_none");
    noEtchPicture.setVisible(false);
    oneToOneEtchPicture.setPicture("etch_factor_1_1");

    closeButton.setCaption("Close");
    helpButton.setCaption("&Help");

    ipcVersion.onClick = [this] { IpcVersionClicked(); };
    etchFactor.onClick = [this] { EtchFactorClicked(); };
    manualCopperWeight.onClick = [this] { ManualCopperWeightClicked(); };
    viaHeightDisabled.onClick = [this] { ViaHeightClicked(); };
    closeButton.onClick = [this] { CloseClicked(); };
    helpButton.onClick = [this] { HelpClicked(); };
    onCloseQuery = [this] { CloseRequested(); };
}

void ProgramOptionsDialog::Open() {
    main_.setEnabled(false);
    setShown(true);
}

void ProgramOptionsDialog::Show() { setShown(true); }

void ProgramOptionsDialog::IpcVersionClicked() {
    const int version = ipcVersion.itemIndex();
    main_.programOptions().ipcVersion = version;
    NotifyPages();
    main_.WriteSetting("IPC_Version", std::to_string(version));
    // The pages follow the new model at once, so the results never disagree with the mode
    // labels, even while the dialog stays open beside the main window.
    main_.RunSolveCycle();
}

void ProgramOptionsDialog::EtchFactorClicked() {
    const int etch = etchFactor.itemIndex();
    main_.programOptions().etchFactor = etch;
    noEtchPicture.setVisible(etch == 1);
    oneToOneEtchPicture.setVisible(etch == 0);
    NotifyPages();
    main_.WriteSetting("Derating", std::to_string(etch));
    main_.RunSolveCycle();
}

void ProgramOptionsDialog::ManualCopperWeightClicked() { main_.SetManualCopperWeight(manualCopperWeight.checked()); }

void ProgramOptionsDialog::ViaHeightClicked() {
    main_.programOptions().viaHeightDisabled = viaHeightDisabled.checked();
    // The stored value says whether the height is used: the opposite of the check box.
    main_.WriteSetting("Via_Height_Enable", viaHeightDisabled.checked() ? "0" : "1");
    main_.RunSolveCycle();
}

void ProgramOptionsDialog::CloseClicked() {
    setShown(false);
    main_.setEnabled(true);
    main_.RunSolveCycle();
}

void ProgramOptionsDialog::CloseRequested() {
    setShown(false);
    main_.setEnabled(true);
}

void ProgramOptionsDialog::HelpClicked() { shell::OpenSource("HelpTopics1Click", main_.services()); }

void ProgramOptionsDialog::NotifyPages() {
    for (int i = 0; i < app::kPageCount; ++i) main_.page(static_cast<app::CalculatorPage>(i)).ProgramOptionsChanged();
}

}  // namespace settings

#pragma once

#include "form/control.hpp"
#include "form/declare.hpp"
#include "form/window.hpp"

namespace app {
class MainWindow;
}

namespace settings {

// The Program Options dialog: IPC version, manual copper weight, etch factor and via height.
// Its choices live in MainWindow::programOptions(); each is stored the moment it changes.
class ProgramOptionsDialog : public form::Window {
public:
    explicit ProgramOptionsDialog(app::MainWindow& main);

    // "&Program Options" in "&Tools": the main window waits, disabled, until the dialog closes.
    void Open();
    // Shown beside the main window, which stays usable (the conductor page's "?" button).
    void Show();

    void IpcVersionClicked();
    void EtchFactorClicked();
    void ManualCopperWeightClicked();
    void ViaHeightClicked();
    void CloseClicked();
    void CloseRequested();  // the close box
    void HelpClicked();

private:
    form::Window& window_ = *this;  // the dialog's controls register with the dialog itself

public:
    KX_TOP_CONTROL(form::RadioGroup, ipcVersion, "RadioGroup1");
    KX_TOP_CONTROL(form::GroupBox, copperWeightBox, "GroupBox1");
    KX_CONTROL(form::CheckBox, manualCopperWeight, "CheckBox1", copperWeightBox);
    KX_TOP_CONTROL(form::RadioGroup, etchFactor, "RadioGroup2");
    KX_TOP_CONTROL(form::GroupBox, viaBox, "GroupBox2");
    KX_CONTROL(form::CheckBox, viaHeightDisabled, "CheckBox2", viaBox);
    KX_TOP_CONTROL(form::Image, noEtchPicture, "Image2");
    KX_TOP_CONTROL(form::Image, oneToOneEtchPicture, "Image3");
    KX_TOP_CONTROL(form::Button, closeButton, "Button1");
    KX_TOP_CONTROL(form::Button, helpButton, "BitBtn1");

private:
    void NotifyPages();

    app::MainWindow& main_;
};

}  // namespace settings

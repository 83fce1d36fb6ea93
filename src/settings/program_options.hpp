#pragma once

#include "form/control.hpp"
#include "form/declare.hpp"
#include "form/window.hpp"

namespace app {
class TForm1;
}

namespace settings {

// The Program Options dialog: IPC version, manual copper weight, etch factor and via height.
// Its choices live in TForm1::programOptions(); each is stored the moment it changes.
class TForm6 : public form::Window {
public:
    explicit TForm6(app::TForm1& main);

    // "&Program Options" in "&Tools": the main window waits, disabled, until the dialog closes.
    void Open();
    // Shown beside the main window, which stays usable (the conductor page's "?" button).
    void Show();

    void RadioGroup1Click();  // IPC version
    void RadioGroup2Click();  // etch factor
    void CheckBox1Click();    // manual copper weight
    void CheckBox2Click();    // via height
    void Button1Click();      // "Close"
    void FormCloseQuery();    // the close box
    void BitBtn1Click();      // Help

private:
    form::Window& window_ = *this;  // the dialog's controls register with the dialog itself

public:
    KX_TOP_CONTROL_ID(form::RadioGroup, RadioGroup1);
    KX_TOP_CONTROL_ID(form::GroupBox, GroupBox1);
    KX_CONTROL_ID(form::CheckBox, CheckBox1, GroupBox1);
    KX_TOP_CONTROL_ID(form::RadioGroup, RadioGroup2);
    KX_TOP_CONTROL_ID(form::GroupBox, GroupBox2);
    KX_CONTROL_ID(form::CheckBox, CheckBox2, GroupBox2);
    KX_TOP_CONTROL_ID(form::Image, Image2);  // etch profile "None"
    KX_TOP_CONTROL_ID(form::Image, Image3);  // etch profile "Etch Factor 1:1"
    KX_TOP_CONTROL_ID(form::Button, Button1);
    KX_TOP_CONTROL_ID(form::Button, BitBtn1);

private:
    void NotifyPages();

    app::TForm1& main_;
};

}  // namespace settings

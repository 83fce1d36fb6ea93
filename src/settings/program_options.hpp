#pragma once

#include "form/control.hpp"
#include "form/window.hpp"

namespace app {
class TForm1;
}

namespace settings {

// The maker's help page that the dialog's Help button opens.
inline constexpr const char* kHelpPageAddress = "https://www.torvynpcb.com/toolkit_help.htm";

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

    form::RadioGroup RadioGroup1;
    form::GroupBox GroupBox1;
    form::CheckBox CheckBox1;
    form::RadioGroup RadioGroup2;
    form::GroupBox GroupBox2;
    form::CheckBox CheckBox2;
    form::Image Image2;  // etch profile "None"
    form::Image Image3;  // etch profile "Etch Factor 1:1"
    form::Button Button1;
    form::Button BitBtn1;

private:
    void NotifyPages();

    app::TForm1& main_;
};

}  // namespace settings

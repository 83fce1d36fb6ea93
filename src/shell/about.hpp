#pragma once

#include "form/control.hpp"
#include "form/declare.hpp"
#include "form/window.hpp"

namespace app {
class TForm1;
}

namespace shell {

// The About box: the program's name and version, the maker's addresses and links.
class TForm2 : public form::Window {
public:
    explicit TForm2(app::TForm1& main);

    // "&About Kalvex" in "&Help": the main window is disabled until the box closes.
    void Open();
    // The tray's "&About": the box beside a main window that stays usable.
    void Show();
    void Button1Click();    // "Close"
    void FormCloseQuery();  // the close box

private:
    form::Window& window_ = *this;

public:
    KX_TOP_CONTROL_ID(form::Image, Image1);  // the maker's logo
    KX_TOP_CONTROL_ID(form::StaticText, StaticText1);
    KX_TOP_CONTROL_ID(form::Label, Label6);  // version
    KX_TOP_CONTROL_ID(form::Label, Label1);  // "Developed by:"
    KX_TOP_CONTROL_ID(form::Label, Label2);  // the developer credit (link)
    KX_TOP_CONTROL_ID(form::Label, Label3);  // the maker's name
    KX_TOP_CONTROL_ID(form::Label, Label5);  // sales mail address (link)
    KX_TOP_CONTROL_ID(form::Label, Label4);  // web address (link)
    KX_TOP_CONTROL_ID(form::Label, Label8);  // "Follow Us"
    KX_TOP_CONTROL_ID(form::Image, Image2);
    KX_TOP_CONTROL_ID(form::Image, Image55);
    KX_TOP_CONTROL_ID(form::Image, Image3);
    KX_TOP_CONTROL_ID(form::Image, Image7);
    KX_TOP_CONTROL_ID(form::Image, Image5);  // donation
    KX_TOP_CONTROL_ID(form::Button, Button2);  // "Program Feedback"
    KX_TOP_CONTROL_ID(form::Button, Button1);  // "Close"

private:
    void Close();

    app::TForm1& main_;
};

}  // namespace shell

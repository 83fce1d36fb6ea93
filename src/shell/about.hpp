#pragma once

#include "form/control.hpp"
#include "form/declare.hpp"
#include "form/window.hpp"

namespace app {
class MainWindow;
}

namespace shell {

// The About box: the program's name and version, the maker's addresses and links.
class AboutDialog : public form::Window {
public:
    explicit AboutDialog(app::MainWindow& main);

    // "&About Kalvex" in "&Help": the main window is disabled until the box closes.
    void Open();
    // The tray's "&About": the box beside a main window that stays usable.
    void Show();
    void CloseClicked();
    void CloseRequested();  // the close box

private:
    form::Window& window_ = *this;

public:
    KX_TOP_CONTROL(form::Image, makerLogo, "Image1");
    KX_TOP_CONTROL(form::StaticText, programTitle, "StaticText1");
    KX_TOP_CONTROL(form::Label, version, "Label6");
    KX_TOP_CONTROL(form::Label, developedByCaption, "Label1");
    KX_TOP_CONTROL(form::Label, developerCredit, "Label2");
    KX_TOP_CONTROL(form::Label, makerName, "Label3");
    KX_TOP_CONTROL(form::Label, salesMail, "Label5");
    KX_TOP_CONTROL(form::Label, webAddress, "Label4");
    KX_TOP_CONTROL(form::Label, followUsCaption, "Label8");
    KX_TOP_CONTROL(form::Image, facebookIcon, "Image2");
    KX_TOP_CONTROL(form::Image, twitterIcon, "Image55");
    KX_TOP_CONTROL(form::Image, linkedInIcon, "Image3");
    KX_TOP_CONTROL(form::Image, youTubeIcon, "Image7");
    KX_TOP_CONTROL(form::Image, donateIcon, "Image5");
    KX_TOP_CONTROL(form::Button, feedbackButton, "Button2");
    KX_TOP_CONTROL(form::Button, closeButton, "Button1");

private:
    void Close();

    app::MainWindow& main_;
};

}  // namespace shell

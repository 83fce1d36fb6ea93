#pragma once

#include "form/control.hpp"
#include "form/declare.hpp"
#include "shell/about.hpp"
#include "shell/references.hpp"
#include "shell/splash.hpp"

namespace app {
class MainWindow;
}

namespace shell {

// The maker's logo and follow icons in the main window's bottom strip, under "Follow Us".
struct FollowStrip {
    explicit FollowStrip(app::MainWindow& main);
    form::Window& window_;
    form::Control& strip_;
    KX_CONTROL(form::Image, makerLogo, "Image6", strip_);
    KX_CONTROL(form::Label, followUsCaption, "Label350", strip_);
    KX_CONTROL(form::Image, facebookIcon, "Image43", strip_);
    KX_CONTROL(form::Image, twitterIcon, "Image55", strip_);
    KX_CONTROL(form::Image, linkedInIcon, "Image44", strip_);
    KX_CONTROL(form::Image, youTubeIcon, "Image57", strip_);
};

// The shell's part of the program: the About box, the splash and References windows, the main
// window's follow strip, and the commands of the File, Help, Tools and Contact menus, the tray's
// "&About" and the "Print" button, all wired on the main window.
class ShellWindows {
public:
    explicit ShellWindows(app::MainWindow& main);

    // The splash and its animation, within the start-up sequence.
    void RunSplash();

    AboutDialog about;
    SplashWindow splash;
    ReferencesWindow references;
    FollowStrip follow;

private:
    app::MainWindow& main_;
};

}  // namespace shell

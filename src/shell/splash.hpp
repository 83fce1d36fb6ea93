#pragma once

#include "form/control.hpp"
#include "form/declare.hpp"
#include "form/services.hpp"
#include "form/window.hpp"

namespace shell {

// The splash window shown at start-up: a picture, the version and a progress bar with a status
// text that runs for about four seconds.
class SplashWindow : public form::Window {
public:
    SplashWindow();

    // The status text at a progress position; nullptr where the text stays as it is.
    static const char* StatusAt(int position);

    // Shows the window, animates the bar through 0..100 with a pause of 40 ms at each step
    // (through the clock, which keeps the window painted), then closes it.
    void Run(form::Clock& clock);

private:
    form::Window& window_ = *this;

public:
    KX_TOP_CONTROL(form::Image, picture, "Image1");
    KX_TOP_CONTROL(form::Label, loadingCaption, "Label1");
    KX_TOP_CONTROL(form::Label, version, "Label2");
    KX_TOP_CONTROL(form::Label, statusLine, "Label3");
    KX_TOP_CONTROL(form::ProgressBar, progress, "ProgressBar1", 0, 100);
};

}  // namespace shell

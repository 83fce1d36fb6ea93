#pragma once

#include "form/control.hpp"
#include "form/declare.hpp"
#include "form/services.hpp"
#include "form/window.hpp"

namespace shell {

// The splash window shown at start-up: a picture, the version and a progress bar with a status
// text that runs for about four seconds.
class TForm4 : public form::Window {
public:
    TForm4();

    // The status text at a progress position; nullptr where the text stays as it is.
    static const char* StatusAt(int position);

    // Shows the window, animates the bar through 0..100 with a pause of 40 ms at each step
    // (through the clock, which keeps the window painted), then closes it.
    void Run(form::Clock& clock);

private:
    form::Window& window_ = *this;

public:
    KX_TOP_CONTROL_ID(form::Image, Image1);
    KX_TOP_CONTROL_ID(form::Label, Label1);  // "Loading:"
    KX_TOP_CONTROL_ID(form::Label, Label2);  // version
    KX_TOP_CONTROL_ID(form::Label, Label3);  // status
    KX_TOP_CONTROL_ID(form::ProgressBar, ProgressBar1, 0, 100);
};

}  // namespace shell

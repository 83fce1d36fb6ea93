#pragma once

#include "form/control.hpp"
#include "form/declare.hpp"
#include "form/window.hpp"

namespace app {
class MainWindow;
}

namespace shell {

// The Program References window: the sources of the formulas, in a read-only text.
class ReferencesWindow : public form::Window {
public:
    explicit ReferencesWindow(app::MainWindow& main);

    // "Program &References": the main window is disabled until the window closes.
    void Open();
    void CloseRequested();  // the close box

private:
    form::Window& window_ = *this;

public:
    KX_TOP_CONTROL(form::Memo, referenceList, "Memo1");

private:
    app::MainWindow& main_;
};

}  // namespace shell

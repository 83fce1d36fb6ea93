#pragma once

#include <stdexcept>
#include <string>

#include "program/program.hpp"
#include "form/fakes.hpp"
#include "form/gestures.hpp"
#include "form/window.hpp"
#include "settings/registry_defaults.hpp"

namespace testing_support {

// The whole program, headless, with recording services; started as the desktop program starts,
// on a machine whose settings key holds the installed defaults.
struct Headless : form::FakeServices {
    explicit Headless(form::DecimalStyle style = form::DecimalStyle::Point(), bool start = true)
        : FakeServices(settings::kDefaultValues), program(services(), std::move(style)) {
        if (start) program.Start();
    }

    app::MainWindow& form() { return program.mainWindow(); }

    template <typename T = form::Control>
    T& get(const std::string& name) {
        form::Control* control = form().Find(name);
        if (!control) throw std::runtime_error("no control " + name);
        return dynamic_cast<T&>(*control);
    }
    form::Edit& edit(const std::string& name) { return get<form::Edit>(name); }
    std::string text(const std::string& name) { return edit(name).text(); }
    std::string caption(const std::string& name) { return get<form::CaptionedControl>(name).caption(); }

    // User actions on the main window's controls, as the window delivers them. A typed text
    // lands whole, past the field's length limit too, so that the checks behind it stay testable.
    void Type(const std::string& name, const std::string& text) { gestures.Fill(edit(name), text); }
    void Enter(const std::string& name) { gestures.Enter(edit(name)); }
    void TypeEnter(const std::string& name, const std::string& text) {
        Type(name, text);
        Enter(name);
    }
    void Select(const std::string& name, int index) { gestures.Select(get(name), index); }
    void Check(const std::string& name, bool checked) { gestures.Check(get<form::CheckBox>(name), checked); }
    void Click(const std::string& name) { gestures.Click(get(name)); }
    void Spin(const std::string& name, int direction) { gestures.Spin(get<form::UpDown>(name), direction); }
    void Track(const std::string& name, int position) { gestures.Track(get<form::TrackBar>(name), position); }
    void Focus(const std::string& name) { gestures.Focus(edit(name)); }
    void Leave(const std::string& name) { gestures.Leave(get(name)); }
    void Page(int page) {
        form().Dispatch([this, page] { form().ActivatePage(page); });
    }
    void Solve() { gestures.Click(form().solveButton); }
    // Messages shown since the last call.
    std::vector<std::string> TakeMessages() {
        std::vector<std::string> taken;
        taken.swap(messages.shown);
        return taken;
    }

    app::Program program;
    // Through the dispatcher, errors shown as message boxes.
    form::Gestures gestures{messages};
};

}  // namespace testing_support

#pragma once

#include <cstdint>
#include <memory>

#include <QRect>

#include "form/control.hpp"
#include "form/gestures.hpp"
#include "gui/sheets/sheet.hpp"

class QWidget;

namespace gui {

// What a control's widget needs from the view of its window.
class ViewHost {
public:
    virtual ~ViewHost() = default;
    // Runs a user event's handler through the one dispatcher, then brings every widget up to date.
    virtual void Act(const form::Handler& handler) = 0;
    // What a user does to a control, run through `Act`.
    virtual const form::Gestures& gestures() const = 0;
    // True while the view itself writes to widgets or a handler runs: widget signals and focus
    // changes then are no user events and must not reach the model.
    virtual bool quiet() const = 0;
    // Where a control sits in its parent's widget, in logical pixels.
    virtual QRect RectOf(const form::Control& control) const = 0;
    virtual sheets::Role RoleOf(const form::Control& control) const = 0;
    // The widget of a control of the same window (nullptr if none).
    virtual QWidget* WidgetOf(const form::Control* control) = 0;
};

// One model control and its widget. `Sync` copies the model's state into the widget; the
// widget's user signals go back through `ViewHost::Act`.
class Binding {
public:
    Binding(form::Control& control, ViewHost& host) : control_(control), host_(host) {}
    virtual ~Binding() = default;
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;

    form::Control& control() const { return control_; }
    virtual QWidget* widget() const = 0;

    // Copies the model state when the control's revision moved since the last copy; true if so.
    bool SyncIfChanged();
    void Sync();

protected:
    // The kind's own state (text, items, position ...); visibility, enablement, hint and place
    // are done by `Sync`.
    virtual void SyncKind() = 0;
    ViewHost& host() const { return host_; }

private:
    form::Control& control_;
    ViewHost& host_;
    std::uint64_t synced_ = 0;
    bool everSynced_ = false;
};

// The widget and binding of a control, created under `parent`.
std::unique_ptr<Binding> CreateBinding(form::Control& control, QWidget* parent, ViewHost& host);

// The property every control widget carries: the control it shows (for the hint under the mouse).
inline constexpr const char* kControlProperty = "kalvexControl";

}  // namespace gui

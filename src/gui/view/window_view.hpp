#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <QMainWindow>

#include "form/window.hpp"
#include "gui/sheets/sheet.hpp"
#include "gui/view/binding.hpp"

namespace gui {

// Where the views send user events: the program's one road into the model.
class EventSink {
public:
    virtual ~EventSink() = default;
    virtual void Act(const form::Handler& handler) = 0;
    virtual bool quiet() const = 0;
};

// The top-level widget of a window; its close box asks the view.
class FormWindow : public QMainWindow {
public:
    using QMainWindow::QMainWindow;
    std::function<void()> onCloseBox;
    std::function<void()> onEscape;  // a dialog's Esc key; unset: Esc does nothing

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// The Qt view of one model window: one widget per control under its parent's widget, placed
// by the window's layout sheets, kept in step with the model by `Sync`.
class WindowView : public ViewHost {
public:
    // `owner` is the main window's widget for a dialog, nullptr for the main window itself.
    // `dress`, if given, finishes the built widgets before they first show the model.
    WindowView(form::Window& window, EventSink& sink, QWidget* owner,
               const std::function<void(WindowView&)>& dress = {});
    ~WindowView() override;

    form::Window& model() const { return window_; }
    FormWindow* top() const { return top_; }
    QWidget* client() const { return client_; }
    // The widget of a control, built now if its container has not been shown yet.
    QWidget* widget(const std::string& control);

    // Brings the widgets of every control whose revision moved up to date, and the window's
    // caption, shown and enabled state. The main window is shown by the program, not here.
    void Sync();

    // ViewHost
    void Act(const form::Handler& handler) override { sink_.Act(handler); }
    const form::Gestures& gestures() const override { return gestures_; }
    bool quiet() const override { return sink_.quiet() || syncing_; }
    QRect RectOf(const form::Control& control) const override;
    sheets::Role RoleOf(const form::Control& control) const override;
    QWidget* WidgetOf(const form::Control* control) override;

private:
    void Build();
    // Esc in a dialog: its Close or Cancel button, or the close box.
    void PressEscape();
    void BuildChildren(form::Control* parent, QWidget* parentWidget);
    // Builds the controls of the hidden containers the model now shows; true if it built any.
    bool BuildShownContainers();
    // Builds the hidden containers that hold `control`, and brings their widgets up to date.
    void BuildContainersOf(const form::Control* control);
    void BuildContainer(size_t index);
    // The widget of a control if it is built (nullptr if not).
    QWidget* Built(const form::Control* control) const;
    void ChainTabOrder();
    void ChainWithin(QWidget* widget, std::vector<QWidget*>& chain) const;

    form::Window& window_;
    EventSink& sink_;
    std::function<void(WindowView&)> dress_;
    form::Gestures gestures_{[this](const form::Handler& handler) { Act(handler); }};
    bool isMain_;
    FormWindow* top_;
    QWidget* client_;
    sheets::WindowLayout layout_;
    std::unordered_map<const form::Control*, QRect> automatic_;
    std::vector<std::unique_ptr<Binding>> bindings_;
    std::unordered_map<const form::Control*, Binding*> byControl_;
    std::unordered_map<const form::Control*, std::vector<form::Control*>> children_;
    // Containers hidden when the window was built (pages not current, groups not in use): their
    // controls' widgets are made when the container is first shown or a widget of it is asked for.
    std::vector<std::pair<form::Control*, QWidget*>> hiddenContainers_;
    std::uint64_t syncedRevision_ = 0;
    bool everSynced_ = false;
    bool syncing_ = false;
};

}  // namespace gui

#pragma once

#include <memory>

#include "gui/view/binding.hpp"

class QWidget;

namespace gui {

// The bindings of the control kinds, by family; `CreateBinding` chooses among them.
std::unique_ptr<Binding> BindEdit(form::Edit& edit, QWidget* parent, ViewHost& host);
std::unique_ptr<Binding> BindCaption(form::CaptionedControl& control, QWidget* parent, ViewHost& host);
std::unique_ptr<Binding> BindMemo(form::Memo& memo, QWidget* parent, ViewHost& host);
std::unique_ptr<Binding> BindRadioGroup(form::RadioGroup& group, QWidget* parent, ViewHost& host);
std::unique_ptr<Binding> BindComboBox(form::ComboBox& combo, QWidget* parent, ViewHost& host);
std::unique_ptr<Binding> BindCheckBox(form::CheckBox& box, QWidget* parent, ViewHost& host);
std::unique_ptr<Binding> BindUpDown(form::UpDown& spinner, QWidget* parent, ViewHost& host);
std::unique_ptr<Binding> BindTrackBar(form::TrackBar& bar, QWidget* parent, ViewHost& host);
std::unique_ptr<Binding> BindProgressBar(form::ProgressBar& bar, QWidget* parent, ViewHost& host);
std::unique_ptr<Binding> BindShape(form::Shape& shape, QWidget* parent, ViewHost& host);
std::unique_ptr<Binding> BindImage(form::Image& image, QWidget* parent, ViewHost& host);
std::unique_ptr<Binding> BindTabControl(form::TabControl& tabs, QWidget* parent, ViewHost& host);
std::unique_ptr<Binding> BindStatusBar(form::StatusBar& bar, QWidget* parent, ViewHost& host);

// A binding over a widget it owns through Qt's parent: `Widget` is the widget class.
template <typename Control, typename Widget>
class BindingOf : public Binding {
public:
    BindingOf(Control& control, ViewHost& host, Widget* widget)
        : Binding(control, host), model_(control), widget_(widget) {}
    QWidget* widget() const override { return widget_; }

protected:
    Control& model_;
    Widget* widget_;
};

}  // namespace gui

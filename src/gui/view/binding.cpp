#include "gui/view/binding.hpp"

#include <QVariant>
#include <QWidget>

#include "gui/view/kinds.hpp"
#include "gui/view/style.hpp"

namespace gui {

bool Binding::SyncIfChanged() {
    if (everSynced_ && synced_ == control_.revision()) return false;
    Sync();
    return true;
}

void Binding::Sync() {
    QWidget* w = widget();
    const QRect rect = host_.RectOf(control_);
    if (w->geometry() != rect) w->setGeometry(rect);
    if (w->isEnabled() != control_.enabled()) w->setEnabled(control_.enabled());
    const QString hint = ToQt(control_.hint());
    if (w->toolTip() != hint) w->setToolTip(hint);
    SyncKind();
    // Visibility last, so a widget appears with its new state already in place.
    if (w->isHidden() == control_.visible()) w->setVisible(control_.visible());
    synced_ = control_.revision();
    everSynced_ = true;
}

std::unique_ptr<Binding> CreateBinding(form::Control& control, QWidget* parent, ViewHost& host) {
    using K = form::Kind;
    std::unique_ptr<Binding> binding;
    switch (control.kind()) {
        case K::Edit: binding = BindEdit(static_cast<form::Edit&>(control), parent, host); break;
        case K::Label:
        case K::StaticText:
        case K::GroupBox:
        case K::Panel:
        case K::Button: binding = BindCaption(static_cast<form::CaptionedControl&>(control), parent, host); break;
        case K::RadioGroup: binding = BindRadioGroup(static_cast<form::RadioGroup&>(control), parent, host); break;
        case K::ComboBox: binding = BindComboBox(static_cast<form::ComboBox&>(control), parent, host); break;
        case K::CheckBox: binding = BindCheckBox(static_cast<form::CheckBox&>(control), parent, host); break;
        case K::UpDown: binding = BindUpDown(static_cast<form::UpDown&>(control), parent, host); break;
        case K::TrackBar: binding = BindTrackBar(static_cast<form::TrackBar&>(control), parent, host); break;
        case K::ProgressBar: binding = BindProgressBar(static_cast<form::ProgressBar&>(control), parent, host); break;
        case K::Shape: binding = BindShape(static_cast<form::Shape&>(control), parent, host); break;
        case K::Image: binding = BindImage(static_cast<form::Image&>(control), parent, host); break;
        case K::Memo: binding = BindMemo(static_cast<form::Memo&>(control), parent, host); break;
        case K::TabControl: binding = BindTabControl(static_cast<form::TabControl&>(control), parent, host); break;
        case K::StatusBar: binding = BindStatusBar(static_cast<form::StatusBar&>(control), parent, host); break;
    }
    QWidget* widget = binding->widget();
    widget->setObjectName(QString::fromStdString(control.name()));
    widget->setProperty(kControlProperty, QVariant::fromValue(static_cast<void*>(&control)));
    return binding;
}

}  // namespace gui

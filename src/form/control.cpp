#include "form/control.hpp"

#include <algorithm>
#include <charconv>

#include "form/window.hpp"

namespace form {

const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Edit: return "edit";
        case Kind::Label: return "label";
        case Kind::RadioGroup: return "radiogroup";
        case Kind::ComboBox: return "combobox";
        case Kind::CheckBox: return "checkbox";
        case Kind::UpDown: return "updown";
        case Kind::TrackBar: return "trackbar";
        case Kind::ProgressBar: return "progressbar";
        case Kind::Shape: return "shape";
        case Kind::Image: return "image";
        case Kind::GroupBox: return "groupbox";
        case Kind::Panel: return "panel";
        case Kind::Button: return "button";
        case Kind::Memo: return "memo";
        case Kind::TabControl: return "tabcontrol";
        case Kind::StatusBar: return "statusbar";
        case Kind::StaticText: return "statictext";
    }
    return "control";
}

Control::Control(Window& window, std::string name, Control* parent)
    : window_(window), name_(std::move(name)), parent_(parent) {
    window_.Register(*this);
}

void Control::Touch() { revision_ = window_.Tick(); }

void Control::setVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    Touch();
}

void Control::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Touch();
}

bool Control::showing() const {
    for (const Control* c = this; c; c = c->parent_)
        if (!c->visible_) return false;
    return window_.shown();
}

bool Control::interactive() const {
    for (const Control* c = this; c; c = c->parent_)
        if (!c->enabled_ || !c->visible_) return false;
    return window_.shown() && window_.enabled();
}

void Control::setHint(std::string hint) {
    if (hint == hint_) return;
    hint_ = std::move(hint);
    Touch();
}

void Control::setFontColor(Color color) {
    if (color == fontColor_) return;
    fontColor_ = color;
    Touch();
}

void Control::setAlert(bool alert) {
    if (alert == alert_) return;
    alert_ = alert;
    Touch();
}

void Control::setBounds(Bounds bounds) {
    if (bounds == bounds_) return;
    bounds_ = bounds;
    Touch();
}

void CaptionedControl::setCaption(std::string caption) {
    setAlert(false);
    if (caption == caption_) return;
    caption_ = std::move(caption);
    Touch();
}

void Edit::setText(std::string text) {
    setAlert(false);
    if (text == text_) return;
    text_ = std::move(text);
    Touch();
    if (onChange) onChange();
}

void Edit::setReadOnly(bool readOnly) {
    if (readOnly == readOnly_) return;
    readOnly_ = readOnly;
    Touch();
}

void Edit::setMaxLength(int maxLength) {
    maxLength_ = maxLength;
    Touch();
}

void CheckBox::setChecked(bool checked) {
    if (checked == checked_) return;
    checked_ = checked;
    Touch();
    if (onClick) onClick();
}

void ListControl::clearItems() {
    if (items_.empty() && itemIndex_ == -1) return;
    items_.clear();
    itemIndex_ = -1;
    Touch();
}

void ListControl::addItem(std::string item) {
    items_.push_back(std::move(item));
    Touch();
}

void ListControl::setItems(std::vector<std::string> items) {
    items_ = std::move(items);
    if (itemIndex_ >= static_cast<int>(items_.size())) itemIndex_ = -1;
    Touch();
}

bool ListControl::StoreIndex(int index) {
    if (index < -1 || index >= static_cast<int>(items_.size())) index = -1;
    if (index == itemIndex_) return false;
    itemIndex_ = index;
    Touch();
    return true;
}

void RadioGroup::setItemIndex(int index) {
    if (StoreIndex(index) && onClick) onClick();
}

void RadioGroup::setColumns(int columns) {
    if (columns == columns_) return;
    columns_ = columns;
    Touch();
}

void ComboBox::Pick(int index) {
    StoreIndex(index);
    if (onChange) onChange();
}

std::string ComboBox::text() const {
    const int i = itemIndex();
    return i >= 0 ? items()[static_cast<size_t>(i)] : std::string();
}

UpDown::UpDown(Window& window, std::string name, Control* parent, Edit* associate, int min, int max, int position)
    : Control(window, std::move(name), parent), associate_(associate), min_(min), max_(max), position_(position) {}

void UpDown::setPosition(int position) {
    position = std::clamp(position, min_, max_);
    if (position != position_) {
        position_ = position;
        Touch();
    }
    if (associate_) associate_->setText(std::to_string(position_));
}

void UpDown::Step(int direction) {
    if (onChanging) onChanging();
    // The spinner takes its start from the whole number in its field, as the toolkit's does.
    if (associate_) {
        const std::string& text = associate_->text();
        int typed = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), typed);
        if (ec == std::errc() && end == text.data() + text.size()) position_ = std::clamp(typed, min_, max_);
    }
    setPosition(position_ + (direction >= 0 ? 1 : -1));
    if (onClick) onClick();
}

TrackBar::TrackBar(Window& window, std::string name, Control* parent, int min, int max, int position)
    : Control(window, std::move(name), parent), min_(min), max_(max), position_(position) {}

void TrackBar::setPosition(int position) {
    position = std::clamp(position, min_, max_);
    if (position == position_) return;
    position_ = position;
    Touch();
    if (onChange) onChange();
}

ProgressBar::ProgressBar(Window& window, std::string name, Control* parent, int min, int max)
    : Control(window, std::move(name), parent), min_(min), max_(max), position_(min) {}

void ProgressBar::setPosition(int position) {
    position = std::clamp(position, min_, max_);
    if (position == position_) return;
    position_ = position;
    Touch();
}

void Image::setPicture(std::string picture) {
    if (picture == picture_) return;
    picture_ = std::move(picture);
    Touch();
}

void Memo::setLines(std::vector<std::string> lines) {
    if (lines == lines_) return;
    lines_ = std::move(lines);
    Touch();
}

void Memo::setWordWrap(bool wordWrap) {
    if (wordWrap == wordWrap_) return;
    wordWrap_ = wordWrap;
    Touch();
}

void Memo::setFixedPitch(bool fixedPitch) {
    if (fixedPitch == fixedPitch_) return;
    fixedPitch_ = fixedPitch;
    Touch();
}

void TabControl::setTabs(std::vector<std::string> tabs) {
    tabs_ = std::move(tabs);
    Touch();
}

void TabControl::setTabIndex(int index) {
    if (index == tabIndex_) return;
    tabIndex_ = index;
    Touch();
}

void TabControl::Click(int index) {
    if (index == tabIndex_ || index < 0 || index >= static_cast<int>(tabs_.size())) return;
    setTabIndex(index);
    if (onChange) onChange();
}

void StatusBar::setPanelCount(int count) {
    panels_.resize(static_cast<size_t>(count));
    Touch();
}

void StatusBar::setPanelText(int panel, std::string text) {
    if (panel < 0 || panel >= static_cast<int>(panels_.size())) return;
    auto& slot = panels_[static_cast<size_t>(panel)];
    if (slot == text) return;
    slot = std::move(text);
    Touch();
}

void SetVisible(std::initializer_list<Control*> controls, bool visible) {
    for (Control* control : controls) control->setVisible(visible);
}

void SetEnabled(std::initializer_list<Control*> controls, bool enabled) {
    for (Control* control : controls) control->setEnabled(enabled);
}

}  // namespace form

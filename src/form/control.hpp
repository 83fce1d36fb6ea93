#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "form/color.hpp"

namespace form {

class Window;

enum class Kind {
    Edit,
    Label,
    RadioGroup,
    ComboBox,
    CheckBox,
    UpDown,
    TrackBar,
    ProgressBar,
    Shape,
    Image,
    GroupBox,
    Panel,
    Button,
    Memo,
    TabControl,
    StatusBar,
    StaticText
};

const char* KindName(Kind kind);

// Position and size in logical pixels, relative to the parent container.
struct Bounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Bounds&) const = default;
};

using Handler = std::function<void()>;

// One control of a window. Every control registers itself with its window on construction;
// its identifier is the name the whole program (pages, scripts, tests, the view) refers to.
// Every state change ticks the revision so that a view redraws only what moved.
class Control {
public:
    Control(Window& window, std::string name, Control* parent);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    virtual Kind kind() const = 0;

    const std::string& name() const { return name_; }
    Window& window() const { return window_; }
    Control* parent() const { return parent_; }

    bool visible() const { return visible_; }
    void setVisible(bool visible);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Visible and enabled along the whole parent chain: what a user can reach.
    bool showing() const;
    bool interactive() const;

    const std::string& hint() const { return hint_; }
    void setHint(std::string hint);

    // The font colour (for a shape: its fill). An alert ("Error" written by the result writer)
    // shows red over it until the next ordinary write.
    Color fontColor() const { return fontColor_; }
    void setFontColor(Color color);
    bool alert() const { return alert_; }
    void setAlert(bool alert);
    Color effectiveColor() const { return alert_ ? Color::Red : fontColor_; }

    const Bounds& bounds() const { return bounds_; }
    void setBounds(Bounds bounds);
    void setTop(int top) { setBounds({bounds_.left, top, bounds_.width, bounds_.height}); }
    void setHeight(int height) { setBounds({bounds_.left, bounds_.top, bounds_.width, height}); }

    std::uint64_t revision() const { return revision_; }

protected:
    void Touch();

private:
    Window& window_;
    std::string name_;
    Control* parent_;
    bool visible_ = true;
    bool enabled_ = true;
    bool alert_ = false;
    std::string hint_;
    Color fontColor_ = Color::Default;
    Bounds bounds_;
    std::uint64_t revision_ = 0;
};

// A control that shows one caption (label, group box, panel, button, check box, static text).
class CaptionedControl : public Control {
public:
    using Control::Control;
    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);

private:
    std::string caption_;
};

class Edit : public Control {
public:
    using Control::Control;
    Kind kind() const override { return Kind::Edit; }

    const std::string& text() const { return text_; }
    // Code and user alike: fires OnChange only when the text differs.
    void setText(std::string text);

    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly);
    // Limit on what a user can type (0 = none); code may write longer texts.
    int maxLength() const { return maxLength_; }
    void setMaxLength(int maxLength);

    Handler onChange;
    std::function<void(int key)> onKeyDown;
    Handler onClick;
    Handler onExit;

private:
    std::string text_;
    bool readOnly_ = false;
    int maxLength_ = 0;
};

class Label : public CaptionedControl {
public:
    using CaptionedControl::CaptionedControl;
    Kind kind() const override { return Kind::Label; }
    Handler onClick;
};

class StaticText : public CaptionedControl {
public:
    using CaptionedControl::CaptionedControl;
    Kind kind() const override { return Kind::StaticText; }
};

class GroupBox : public CaptionedControl {
public:
    using CaptionedControl::CaptionedControl;
    Kind kind() const override { return Kind::GroupBox; }
};

class Panel : public CaptionedControl {
public:
    using CaptionedControl::CaptionedControl;
    Kind kind() const override { return Kind::Panel; }
};

// Push button, speed button and bitmap button alike.
class Button : public CaptionedControl {
public:
    using CaptionedControl::CaptionedControl;
    Kind kind() const override { return Kind::Button; }
    Handler onClick;
};

class CheckBox : public CaptionedControl {
public:
    using CaptionedControl::CaptionedControl;
    Kind kind() const override { return Kind::CheckBox; }
    bool checked() const { return checked_; }
    // Code and user alike: fires OnClick when the state changes.
    void setChecked(bool checked);
    Handler onClick;

private:
    bool checked_ = false;
};

// A list of choices: radio group or combo box.
class ListControl : public CaptionedControl {
public:
    using CaptionedControl::CaptionedControl;
    const std::vector<std::string>& items() const { return items_; }
    int itemIndex() const { return itemIndex_; }
    void clearItems();
    void addItem(std::string item);
    void setItems(std::vector<std::string> items);

protected:
    // Changes the index without firing anything; true when it moved.
    bool StoreIndex(int index);

private:
    std::vector<std::string> items_;
    int itemIndex_ = -1;
};

class RadioGroup : public ListControl {
public:
    using ListControl::ListControl;
    Kind kind() const override { return Kind::RadioGroup; }
    // Code and user alike: fires OnClick when the index changes.
    void setItemIndex(int index);
    int columns() const { return columns_; }
    void setColumns(int columns);
    Handler onClick;

private:
    int columns_ = 1;
};

class ComboBox : public ListControl {
public:
    using ListControl::ListControl;
    Kind kind() const override { return Kind::ComboBox; }
    // From code: fires nothing.
    void setItemIndex(int index) { StoreIndex(index); }
    // A user's pick: selects and fires OnChange.
    void Pick(int index);
    std::string text() const;
    Handler onChange;
};

class UpDown : public Control {
public:
    UpDown(Window& window, std::string name, Control* parent, Edit* associate, int min, int max, int position);
    Kind kind() const override { return Kind::UpDown; }
    int position() const { return position_; }
    int min() const { return min_; }
    int max() const { return max_; }
    Edit* associate() const { return associate_; }
    void setPosition(int position);
    // A press on an arrow: OnChanging, the step (reading the field's current whole number),
    // the field's new text, then OnClick.
    void Step(int direction);

    Handler onChanging;
    Handler onClick;
    Handler onExit;

private:
    Edit* associate_;
    int min_;
    int max_;
    int position_;
};

class TrackBar : public Control {
public:
    TrackBar(Window& window, std::string name, Control* parent, int min, int max, int position);
    Kind kind() const override { return Kind::TrackBar; }
    int position() const { return position_; }
    int min() const { return min_; }
    int max() const { return max_; }
    // Code and user alike: fires OnChange when the position moves (clamped to the range).
    void setPosition(int position);
    Handler onChange;

private:
    int min_;
    int max_;
    int position_;
};

class ProgressBar : public Control {
public:
    ProgressBar(Window& window, std::string name, Control* parent, int min, int max);
    Kind kind() const override { return Kind::ProgressBar; }
    int position() const { return position_; }
    int min() const { return min_; }
    int max() const { return max_; }
    // Clamped to the range, as the toolkit's bar does.
    void setPosition(int position);

private:
    int min_;
    int max_;
    int position_;
};

// A filled shape; its colour is the fill (setFontColor).
class Shape : public Control {
public:
    using Control::Control;
    Kind kind() const override { return Kind::Shape; }
};

class Image : public Control {
public:
    using Control::Control;
    Kind kind() const override { return Kind::Image; }
    // Name of the picture resource shown (empty: none).
    const std::string& picture() const { return picture_; }
    void setPicture(std::string picture);
    Handler onClick;

private:
    std::string picture_;
};

// Read-only memo and rich edit.
class Memo : public Control {
public:
    using Control::Control;
    Kind kind() const override { return Kind::Memo; }
    const std::vector<std::string>& lines() const { return lines_; }
    void setLines(std::vector<std::string> lines);
    // Long lines wrap at the pane's edge, or scroll sideways.
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool wordWrap);
    // A fixed-pitch font, for lines whose columns are aligned with spaces or tabs.
    bool fixedPitch() const { return fixedPitch_; }
    void setFixedPitch(bool fixedPitch);

private:
    std::vector<std::string> lines_;
    bool wordWrap_ = true;
    bool fixedPitch_ = false;
};

class TabControl : public Control {
public:
    using Control::Control;
    Kind kind() const override { return Kind::TabControl; }
    const std::vector<std::string>& tabs() const { return tabs_; }
    void setTabs(std::vector<std::string> tabs);
    int tabIndex() const { return tabIndex_; }
    // From code: fires nothing.
    void setTabIndex(int index);
    // A user's click on a tab: nothing when it is already selected, else select and OnChange.
    void Click(int index);
    Handler onChange;

private:
    std::vector<std::string> tabs_;
    int tabIndex_ = 0;
};

class StatusBar : public Control {
public:
    using Control::Control;
    Kind kind() const override { return Kind::StatusBar; }
    const std::vector<std::string>& panels() const { return panels_; }
    void setPanelCount(int count);
    void setPanelText(int panel, std::string text);

private:
    std::vector<std::string> panels_;
};

// Shows or hides, enables or disables a set of controls together.
void SetVisible(std::initializer_list<Control*> controls, bool visible);
void SetEnabled(std::initializer_list<Control*> controls, bool enabled);

}  // namespace form

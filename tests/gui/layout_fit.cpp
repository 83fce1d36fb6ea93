#include "layout_fit.hpp"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionFrame>

#include "form/control.hpp"
#include "gui/view/binding.hpp"

namespace gui_testing {

namespace {

// The room a text needs beyond its own size, in pixels: the tightest that every page of the
// program meets today, so that a page that loses a pixel there fails.
constexpr int kLineEditSides = 2 * 2;  // a line edit keeps 2 px clear on each side of its text
constexpr int kPushButtonText = 16;    // a push button's frame and margins around its text
constexpr int kGroupBoxTitle = 25;     // a group box's title indent and the gaps around it
// A button's size hint keeps a few pixels around its text and indicator for the focus frame; this
// much of that may go (a radio group spreads its items over its height, 18 px each at the least).
constexpr int kButtonFocusMargin = 2;

const form::Control* ControlOf(const QWidget* widget) {
    return static_cast<const form::Control*>(widget->property(gui::kControlProperty).value<void*>());
}

std::string NameOf(const QWidget* widget) {
    if (const form::Control* control = ControlOf(widget)) return control->name();
    if (const auto* item = qobject_cast<const QAbstractButton*>(widget))
        return "\"" + item->text().toStdString() + "\"";
    return widget->objectName().isEmpty() ? widget->metaObject()->className() : widget->objectName().toStdString();
}

std::string TooNarrow(const QString& text, int needed, int room) {
    return needed > room
               ? "\"" + text.toStdString() + "\" needs " + std::to_string(needed) + " px, has " + std::to_string(room)
               : std::string();
}

std::string TooLow(int needed, int room) {
    return needed > room
               ? "is cut off below (needs " + std::to_string(needed) + " px, has " + std::to_string(room) + ")"
               : std::string();
}

// Why the widget's text does not show whole, or "" when it does.
std::string Clipping(const QWidget* widget) {
    const QFontMetrics metrics = widget->fontMetrics();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        const QRect room = label->contentsRect();
        if (std::string low = TooLow(metrics.height(), room.height()); !low.empty()) return low;
        return TooNarrow(label->text(), label->sizeHint().width(), room.width());
    }
    if (const auto* field = qobject_cast<const QLineEdit*>(widget)) {
        QStyleOptionFrame option;
        option.initFrom(field);
        option.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
        const QRect room = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
        if (std::string low = TooLow(metrics.height(), room.height()); !low.empty()) return low;
        // An input must show as many digits as may be typed into it.
        QString longest = field->text();
        const auto* edit = dynamic_cast<const form::Edit*>(ControlOf(widget));
        if (edit && !edit->readOnly() && edit->maxLength() > longest.size()) longest = QString(edit->maxLength(), u'8');
        return TooNarrow(longest, metrics.horizontalAdvance(longest), room.width() - kLineEditSides);
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        if (std::string low = TooLow(button->sizeHint().height() - kButtonFocusMargin, button->height()); !low.empty())
            return low;
        // A push button's size hint has a minimum width of its own; its text needs its margins only.
        const int needed = qobject_cast<const QPushButton*>(button)
                               ? metrics.horizontalAdvance(button->text()) + kPushButtonText
                               : button->sizeHint().width();
        return TooNarrow(button->text(), needed, button->width());
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(widget))
        return TooNarrow(group->title(), metrics.horizontalAdvance(group->title()) + kGroupBoxTitle, group->width());
    if (const auto* slider = qobject_cast<const QSlider*>(widget))
        return TooLow(slider->sizeHint().height(), slider->height());
    return {};
}

void Check(QWidget* container, const std::string& path, LayoutFit& fit) {
    std::vector<QWidget*> shown;
    for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() || !child->isVisibleTo(container)) continue;
        // A radio group's items are the group's own widgets, not model controls.
        const bool item = !ControlOf(child) && qobject_cast<QRadioButton*>(child) && ControlOf(container);
        if (ControlOf(child) || item) shown.push_back(child);
    }
    for (size_t i = 0; i < shown.size(); ++i) {
        QWidget* widget = shown[i];
        const std::string name = path + "/" + NameOf(widget);
        if (ControlOf(widget)) ++fit.controls;
        if (!container->rect().contains(widget->geometry())) fit.faults.push_back(name + " sticks out of its parent");
        if (std::string clipped = Clipping(widget); !clipped.empty()) fit.faults.push_back(name + " " + clipped);
        for (size_t j = i + 1; j < shown.size(); ++j)
            if (widget->geometry().intersects(shown[j]->geometry()))
                fit.faults.push_back(name + " overlaps " + NameOf(shown[j]));
        if (ControlOf(widget)) Check(widget, name, fit);
    }
}

}  // namespace

LayoutFit CheckLayout(QWidget* area) {
    LayoutFit fit;
    Check(area, NameOf(area), fit);
    return fit;
}

}  // namespace gui_testing

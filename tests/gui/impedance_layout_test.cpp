#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QStyle>

#include <string>
#include <vector>

#include "app/page_table.hpp"
#include "desktop_fixture.hpp"
#include "gui/view/binding.hpp"

namespace gui_testing {
namespace {

const form::Control* ControlOf(const QWidget* widget) {
    return static_cast<const form::Control*>(widget->property(gui::kControlProperty).value<void*>());
}

std::string NameOf(const QWidget* widget) {
    const form::Control* control = ControlOf(widget);
    return control ? control->name() : widget->objectName().toStdString();
}

// Whether the widget's text fits its rect: a clipped caption or result is a layout fault.
bool TextFits(const QWidget* widget) {
    const QFontMetrics metrics = widget->fontMetrics();
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->sizeHint().width() <= label->width() && metrics.height() <= label->height();
    if (const auto* field = qobject_cast<const QLineEdit*>(widget)) {
        const int frame = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
        const int room = field->width() - 2 * frame - 4;  // the field's own text margins
        // An input must show as many digits as may be typed into it.
        QString longest = field->text();
        const auto* edit = dynamic_cast<const form::Edit*>(ControlOf(widget));
        if (edit && !edit->readOnly() && edit->maxLength() > longest.size()) longest = QString(edit->maxLength(), u'8');
        return metrics.horizontalAdvance(longest) <= room && metrics.height() <= field->height() - 2 * frame;
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return metrics.horizontalAdvance(button->text()) + 8 <= button->width() && metrics.height() <= button->height();
    if (const auto* slider = qobject_cast<const QSlider*>(widget)) return slider->sizeHint().height() <= slider->height();
    return true;
}

// Every visible control of a page: inside the page, clear of the others, its text whole.
std::vector<std::string> LayoutFaults(QWidget* page) {
    std::vector<QWidget*> shown;
    for (QObject* object : page->children()) {
        auto* widget = qobject_cast<QWidget*>(object);
        if (widget && widget->isVisible() && widget->property(gui::kControlProperty).isValid()) shown.push_back(widget);
    }
    std::vector<std::string> faults;
    for (size_t i = 0; i < shown.size(); ++i) {
        const QRect rect = shown[i]->geometry();
        if (!page->rect().contains(rect)) faults.push_back(NameOf(shown[i]) + " leaves the page");
        if (!TextFits(shown[i])) faults.push_back(NameOf(shown[i]) + " clips its text");
        for (size_t j = i + 1; j < shown.size(); ++j)
            if (rect.intersects(shown[j]->geometry()))
                faults.push_back(NameOf(shown[i]) + " overlaps " + NameOf(shown[j]));
    }
    return faults;
}

// The impedance pages in every structure of the list and both unit systems (the metric texts
// are the longer ones).
TEST_F(DesktopTest, ImpedancePagesHaveNoOverlapsOrClippedTextInAnyStructure) {
    struct PageStates {
        int page;
        int structures;
    };
    for (const PageStates states : {PageStates{7, 6}, PageStates{3, 6}, PageStates{15, 2}, PageStates{17, 1}}) {
        ClickTab(states.page);
        QWidget* page = Widget(app::kPages[static_cast<size_t>(states.page)].groupBox);
        for (int units : {0, 1}) {
            desktop->Act([this, units] { desktop->form().RadioGroup6.setItemIndex(units); });
            for (int structure = 0; structure < states.structures; ++structure) {
                desktop->Act([this, structure] { desktop->form().RadioGroup3.setItemIndex(structure); });
                EXPECT_EQ(LayoutFaults(page), std::vector<std::string>{})
                    << "page " << states.page << ", units " << units << ", structure " << structure;
            }
            desktop->Act([this] { desktop->form().RadioGroup3.setItemIndex(0); });
        }
    }

    // The off-centre striplines' attention texts appear only when both heights are equal.
    struct EqualHeights {
        int page;
        int structure;
        std::string field;
        std::string other;
        std::string attention;
    };
    for (const EqualHeights& state : {EqualHeights{7, 3, "Edit74", "Edit68", "Label191"},
                                      EqualHeights{3, 2, "Edit32", "Edit27", "Label259"}}) {
        ClickTab(state.page);
        desktop->Act([this, &state] { desktop->form().RadioGroup3.setItemIndex(state.structure); });
        Type(state.field, Text(state.other));
        Enter(state.field);
        ASSERT_TRUE(Widget(state.attention)->isVisible()) << state.attention;
        EXPECT_EQ(LayoutFaults(Widget(app::kPages[static_cast<size_t>(state.page)].groupBox)), std::vector<std::string>{})
            << "page " << state.page << " with equal heights";
    }
    boxes.Take();
}

}  // namespace
}  // namespace gui_testing

// The bandwidth, wavelength, Ohm's law and reactance pages in every state their handlers
// produce: no visible control overlaps another in its container or sticks out of it, and no
// caption or field text is cut off.
#include <functional>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include "app/page_table.hpp"
#include "desktop_fixture.hpp"
#include "gui/view/binding.hpp"

namespace gui_testing {
namespace {

struct PageState {
    std::string name;
    int page;
    std::function<void(app::TForm1&)> reach;  // the user's steps from the page as it opens
};

void PrintTo(const PageState& state, std::ostream* out) { *out << state.name; }

void Select(app::TForm1& form, const char* group, int index) {
    if (auto* tabs = form.FindAs<form::TabControl>(group)) return tabs->Click(index);
    form.FindAs<form::RadioGroup>(group)->setItemIndex(index);
}

void Solve(app::TForm1& form, std::initializer_list<std::pair<const char*, const char*>> texts) {
    for (const auto& [field, text] : texts) form.FindAs<form::Edit>(field)->setText(text);
    form.Button1Click();
}

const std::vector<PageState>& States() {
    static const std::vector<PageState> states = {
        {"BandwidthRiseTime", 2, [](app::TForm1&) {}},
        {"BandwidthStripline", 2, [](app::TForm1& f) { Select(f, "RadioGroup3", 1); }},
        {"BandwidthFrequencyMHz", 2, [](app::TForm1& f) { Select(f, "RadioGroup12", 1); }},
        {"BandwidthFrequencyKHz", 2,
         [](app::TForm1& f) {
             Select(f, "RadioGroup12", 1);
             Select(f, "RadioGroup20", 1);
         }},
        {"BandwidthFrequencyHz", 2,
         [](app::TForm1& f) {
             Select(f, "RadioGroup12", 1);
             Select(f, "RadioGroup20", 2);
         }},
        {"BandwidthWidestFactors", 2,
         [](app::TForm1& f) {
             f.FindAs<form::TrackBar>("TrackBar2")->setPosition(3);
             f.FindAs<form::TrackBar>("TrackBar3")->setPosition(3);
         }},
        {"WavelengthPeriodNs", 16, [](app::TForm1&) {}},
        {"WavelengthPeriodPs", 16, [](app::TForm1& f) { Select(f, "RadioGroup21", 1); }},
        {"WavelengthFrequencyMHz", 16, [](app::TForm1& f) { Select(f, "RadioGroup22", 1); }},
        {"WavelengthFrequencyHz", 16,
         [](app::TForm1& f) {
             Select(f, "RadioGroup22", 1);
             Select(f, "RadioGroup21", 2);
         }},
        {"WavelengthLongestFraction", 16, [](app::TForm1& f) { f.FindAs<form::TrackBar>("TrackBar4")->setPosition(5); }},
        {"OhmsLawVolts", 18, [](app::TForm1&) {}},
        {"OhmsLawAmps", 18, [](app::TForm1& f) { Select(f, "RadioGroup13", 1); }},
        {"OhmsLawOhms", 18, [](app::TForm1& f) { Select(f, "RadioGroup13", 2); }},
        {"DividerTwo", 18, [](app::TForm1& f) { Select(f, "TabControl3", 1); }},
        {"DividerThree", 18,
         [](app::TForm1& f) {
             Select(f, "TabControl3", 1);
             Select(f, "RadioGroup16", 1);
         }},
        {"DividerFour", 18,
         [](app::TForm1& f) {
             Select(f, "TabControl3", 1);
             Select(f, "RadioGroup16", 2);
         }},
        {"PiPadZinLarger", 18, [](app::TForm1& f) { Select(f, "TabControl3", 2); }},
        {"PiPadZinSmaller", 18,
         [](app::TForm1& f) {
             Select(f, "TabControl3", 2);
             Solve(f, {{"Edit288", "10"}, {"Edit282", "75"}});
         }},
        {"TPadZinLarger", 18, [](app::TForm1& f) { Select(f, "TabControl3", 3); }},
        {"TPadZinSmaller", 18,
         [](app::TForm1& f) {
             Select(f, "TabControl3", 3);
             Solve(f, {{"Edit290", "10"}, {"Edit294", "75"}});
         }},
        {"ReactanceFirstUnits", 19, [](app::TForm1&) {}},
        {"ReactanceLastUnits", 19,
         [](app::TForm1& f) {
             Select(f, "RadioGroup19", 2);
             Select(f, "RadioGroup17", 2);
             Select(f, "RadioGroup18", 2);
         }},
        {"ReactanceMiddleUnits", 19,
         [](app::TForm1& f) {
             Select(f, "RadioGroup19", 1);
             Select(f, "RadioGroup17", 1);
             Select(f, "RadioGroup18", 1);
         }},
    };
    return states;
}

std::string NameOf(const QWidget* widget) {
    const auto* control = static_cast<const form::Control*>(widget->property(gui::kControlProperty).value<void*>());
    return control ? control->name() : widget->metaObject()->className();
}

// The widgets of model controls that are shown inside `container`, each with its parent.
void CollectShown(QWidget* container, std::vector<QWidget*>& shown) {
    for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisibleTo(container) || !child->property(gui::kControlProperty).isValid()) continue;
        shown.push_back(child);
        CollectShown(child, shown);
    }
}

// Why a widget's text does not fit it, or "" when it does.
std::string Clipping(QWidget* widget) {
    int needed = 0;
    int available = widget->width();
    QString text;
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        text = label->text();
        needed = label->sizeHint().width();
    } else if (auto* field = qobject_cast<QLineEdit*>(widget)) {
        text = field->text();
        QStyleOptionFrame option;
        option.initFrom(field);
        option.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
        const QRect contents = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
        available = contents.width() - 2 * 2;  // the field's own side margins
        needed = field->fontMetrics().horizontalAdvance(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        text = button->text();
        needed = button->sizeHint().width();
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        text = group->title();
        needed = group->fontMetrics().horizontalAdvance(text) + 16;
    }
    if (needed <= available) return "";
    return "\"" + text.toStdString() + "\" needs " + std::to_string(needed) + " px, has " + std::to_string(available);
}

class SignalPageLayout : public DesktopTest, public ::testing::WithParamInterface<PageState> {};

TEST_P(SignalPageLayout, NothingOverlapsOrIsCutOff) {
    const PageState& state = GetParam();
    ClickTab(state.page);
    desktop->Act([this, &state] { state.reach(desktop->form()); });
    EXPECT_TRUE(boxes.Take().empty());

    std::vector<QWidget*> shown;
    QWidget* page = Widget(app::kPages[static_cast<size_t>(state.page)].groupBox);
    CollectShown(page, shown);
    ASSERT_GT(shown.size(), 10u);
    for (size_t i = 0; i < shown.size(); ++i) {
        QWidget* widget = shown[i];
        // Radio buttons are the group's own; the group's size is checked through them.
        for (QWidget* item : widget->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
            EXPECT_TRUE(widget->rect().contains(item->geometry())) << NameOf(widget) << " item " << item->objectName().toStdString();
            EXPECT_EQ(Clipping(item), "") << NameOf(widget);
        }
        EXPECT_TRUE(widget->parentWidget()->rect().contains(widget->geometry()))
            << NameOf(widget) << " sticks out of " << NameOf(widget->parentWidget());
        EXPECT_EQ(Clipping(widget), "") << NameOf(widget);
        for (size_t j = i + 1; j < shown.size(); ++j) {
            QWidget* other = shown[j];
            if (other->parentWidget() != widget->parentWidget()) continue;
            EXPECT_FALSE(widget->geometry().intersects(other->geometry())) << NameOf(widget) << " overlaps " << NameOf(other);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryState, SignalPageLayout, ::testing::ValuesIn(States()),
                         [](const ::testing::TestParamInfo<PageState>& state) { return state.param.name; });

}  // namespace
}  // namespace gui_testing

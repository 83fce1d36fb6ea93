#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionFrame>

#include "app/page_table.hpp"
#include "desktop_fixture.hpp"
#include "gui/view/binding.hpp"

namespace gui_testing {
namespace {

// One state of a page: the check boxes clicked after it opens, and the unit system.
struct PageState {
    const char* name;
    int page;
    std::vector<std::string> clicked;
    bool metric = false;
};

void PrintTo(const PageState& state, std::ostream* os) { *os << state.name; }

// What of a widget's text does not fit in it; empty when it all shows.
std::string Clipped(const QWidget& widget) {
    const auto report = [&](const QString& text, int needed, int room) {
        return needed > room ? text.toStdString() + " needs " + std::to_string(needed) + " px, has " +
                                   std::to_string(room)
                             : std::string();
    };
    if (auto* label = qobject_cast<const QLabel*>(&widget))
        return report(label->text(), label->fontMetrics().horizontalAdvance(label->text()),
                      label->contentsRect().width());
    if (auto* field = qobject_cast<const QLineEdit*>(&widget)) {
        QStyleOptionFrame option;
        option.initFrom(field);
        option.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
        // The line edit keeps 2 px of its contents clear on each side.
        const int room = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field).width() - 4;
        return report(field->text(), field->fontMetrics().horizontalAdvance(field->text()), room);
    }
    if (auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        if (button->sizeHint().height() > button->height()) return button->text().toStdString() + " is cut off below";
        // A push button's size hint has a minimum width of its own; its text needs its margins only.
        const int needed = qobject_cast<const QPushButton*>(button)
                               ? button->fontMetrics().horizontalAdvance(button->text()) + 12
                               : button->sizeHint().width();
        return report(button->text(), needed, button->width());
    }
    if (auto* group = qobject_cast<const QGroupBox*>(&widget))
        return report(group->title(), group->fontMetrics().horizontalAdvance(group->title()) + 16, group->width());
    return {};
}

// Every visible control inside `container`: within its parent, clear of its siblings, its
// text whole.
void ExpectTidy(QWidget* container, const std::string& path) {
    std::vector<QWidget*> shown;
    for (QObject* object : container->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (child && !child->isWindow() && child->isVisible() && child->property(gui::kControlProperty).isValid())
            shown.push_back(child);
    }
    for (size_t i = 0; i < shown.size(); ++i) {
        QWidget* a = shown[i];
        const std::string name = path + "/" + a->objectName().toStdString();
        EXPECT_TRUE(container->rect().contains(a->geometry())) << name << " sticks out of its parent";
        EXPECT_EQ(Clipped(*a), "") << name;
        for (size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(a->geometry().intersects(shown[j]->geometry()))
                << name << " overlaps " << shown[j]->objectName().toStdString();
        ExpectTidy(a, name);
    }
}

class GeneralPageLayout : public DesktopTest, public ::testing::WithParamInterface<PageState> {};

TEST_P(GeneralPageLayout, NothingOverlapsOrIsCutOff) {
    const PageState& state = GetParam();
    ClickTab(state.page);
    if (state.metric) {
        for (QRadioButton* button : Widget("RadioGroup6")->findChildren<QRadioButton*>()) {
            if (button->text() == "Metric")
                QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
        }
        ASSERT_TRUE(desktop->form().metric());
        QTest::mouseClick(Widget("Button1"), Qt::LeftButton);  // Solve! shows the metric unit texts
    }
    for (const std::string& name : state.clicked) {
        auto* box = qobject_cast<QAbstractButton*>(Widget(name));
        ASSERT_NE(box, nullptr) << name;
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        ASSERT_TRUE(box->isChecked()) << name;
    }
    EXPECT_TRUE(boxes.Take().empty());
    const std::string page = app::kPages[static_cast<size_t>(state.page)].groupBox;
    ExpectTidy(Widget(page), page);
}

// The conversion results are disabled so that only the inputs take the focus; they still read
// as results, in navy, not greyed out like a switched-off input.
TEST_F(DesktopTest, DisabledConversionResultsKeepTheirNavyText) {
    ClickTab(8);
    QLineEdit* result = Field("Edit81");
    ASSERT_FALSE(result->isEnabled());
    EXPECT_EQ(result->palette().color(QPalette::Disabled, QPalette::Text), QColor(0, 0, 128));
    EXPECT_NE(Field("Edit7")->palette().color(QPalette::Disabled, QPalette::Text), QColor(0, 0, 128));
}

INSTANTIATE_TEST_SUITE_P(
    States, GeneralPageLayout,
    ::testing::Values(PageState{"ConversionRectangularDegrees", 8, {}},
                      PageState{"ConversionPolarRadians", 8, {"CheckBox3", "CheckBox2"}},
                      PageState{"ConversionMetricPolar", 8, {"CheckBox3"}, true},
                      PageState{"PlaneAtFrequency", 10, {}}, PageState{"PlaneDc", 10, {"CheckBox4"}},
                      PageState{"PlaneMetric", 10, {}, true}, PageState{"Ppm", 14, {}}),
    [](const ::testing::TestParamInfo<PageState>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace gui_testing

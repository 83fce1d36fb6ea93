#include <QAbstractButton>
#include <QRadioButton>

#include "app/page_table.hpp"
#include "desktop_fixture.hpp"
#include "layout_fit.hpp"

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
    EXPECT_EQ(CheckLayout(Widget(app::kPages[static_cast<size_t>(state.page)].groupBox)).faults,
              std::vector<std::string>{});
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

INSTANTIATE_TEST_SUITE_P(States, GeneralPageLayout,
                         ::testing::Values(PageState{"ConversionRectangularDegrees", 8, {}},
                                           PageState{"ConversionPolarRadians", 8, {"CheckBox3", "CheckBox2"}},
                                           PageState{"ConversionMetricPolar", 8, {"CheckBox3"}, true},
                                           PageState{"PlaneAtFrequency", 10, {}},
                                           PageState{"PlaneDc", 10, {"CheckBox4"}},
                                           PageState{"PlaneMetric", 10, {}, true}, PageState{"Ppm", 14, {}}),
                         [](const ::testing::TestParamInfo<PageState>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
}  // namespace gui_testing

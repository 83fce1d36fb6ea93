#include <QAbstractButton>

#include "desktop_fixture.hpp"

namespace gui_testing {
namespace {

// A click on "Metric" in the real window runs the switch and the view follows the model.
TEST_F(DesktopTest, ClickingMetricConvertsTheViaInputs) {
    QAbstractButton* metric = nullptr;
    for (QAbstractButton* button : Widget("RadioGroup6")->findChildren<QAbstractButton*>())
        if (button->text() == "Metric") metric = button;
    ASSERT_NE(metric, nullptr);
    EXPECT_EQ(Text("Edit3"), "10");
    QTest::mouseClick(metric, Qt::LeftButton, {}, QPoint(6, metric->height() / 2));
    EXPECT_EQ(desktop->form().unitsList.itemIndex(), 1);
    EXPECT_EQ(Text("Edit3"), "0.254");
    EXPECT_EQ(Text("Edit52"), "mm");
    EXPECT_TRUE(boxes.Take().empty());
}

}  // namespace
}  // namespace gui_testing

#include <string>
#include <vector>

#include "app/page_table.hpp"
#include "desktop_fixture.hpp"
#include "layout_fit.hpp"

namespace gui_testing {
namespace {

constexpr int kResistorPage = 13;

// Every resistor type in both unit systems, with the longest results the page writes: nothing
// overlaps and no text is cut off. Run with QT_SCALE_FACTOR=2 for the dense-screen check.
TEST_F(DesktopTest, EmbeddedResistorsFitInEveryTypeAndUnitSystem) {
    ClickTab(kResistorPage);
    QWidget* page = Widget(app::kPages[kResistorPage].groupBox);
    auto& type = *desktop->form().FindAs<form::RadioGroup>("RadioGroup11");
    for (int units : {0, 1}) {
        desktop->Act([this, units] { desktop->form().unitsList.setItemIndex(units); });
        for (int item : {0, 1, 2}) {
            desktop->Act([&type, item] { type.setItemIndex(item); });
            const LayoutFit fit = CheckLayout(page);
            EXPECT_EQ(fit.faults, std::vector<std::string>{}) << "units " << units << ", type " << item;
            EXPECT_GT(fit.controls, 15);
        }
        // A ring far larger than the via: the widest figures the results show.
        Type("Edit158", "20");
        Enter("Edit158");
        EXPECT_EQ(CheckLayout(page).faults, std::vector<std::string>{}) << "units " << units << ", large ring";
        desktop->Act([&type] { type.setItemIndex(0); });
    }
    boxes.Take();
}

}  // namespace
}  // namespace gui_testing

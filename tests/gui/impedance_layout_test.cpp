
#include <string>
#include <vector>

#include "app/page_table.hpp"
#include "desktop_fixture.hpp"
#include "layout_fit.hpp"

namespace gui_testing {
namespace {

std::vector<std::string> LayoutFaults(QWidget* page) { return CheckLayout(page).faults; }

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
            desktop->Act([this, units] { desktop->form().unitsList.setItemIndex(units); });
            for (int structure = 0; structure < states.structures; ++structure) {
                desktop->Act([this, structure] { desktop->form().structureList.setItemIndex(structure); });
                EXPECT_EQ(LayoutFaults(page), std::vector<std::string>{})
                    << "page " << states.page << ", units " << units << ", structure " << structure;
            }
            desktop->Act([this] { desktop->form().structureList.setItemIndex(0); });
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
    for (const EqualHeights& state :
         {EqualHeights{7, 3, "Edit74", "Edit68", "Label191"}, EqualHeights{3, 2, "Edit32", "Edit27", "Label259"}}) {
        ClickTab(state.page);
        desktop->Act([this, &state] { desktop->form().structureList.setItemIndex(state.structure); });
        Type(state.field, Text(state.other));
        Enter(state.field);
        ASSERT_TRUE(Widget(state.attention)->isVisible()) << state.attention;
        EXPECT_EQ(LayoutFaults(Widget(app::kPages[static_cast<size_t>(state.page)].groupBox)),
                  std::vector<std::string>{})
            << "page " << state.page << " with equal heights";
    }
    boxes.Take();
}

}  // namespace
}  // namespace gui_testing

// Input fields in the real window: the typing limit only where a page has one, and a number the
// program writes shown from its first digit.
#include "desktop_fixture.hpp"

namespace gui_testing {
namespace {

TEST_F(DesktopTest, OnlyTheFieldsWithALimitCutWhatIsTyped) {
    struct Case {
        const char* menu;
        const char* field;
        const char* shown;
    };
    for (const Case& c :
         {Case{"ViaProperties1Click", "Edit3", "12.34567"}, Case{"ConductorProperties1Click", "Edit130", "12.34567"},
          Case{"RFImpedances1Click", "Edit67", "12.3456789012"},
          Case{"PPMCalculator1Click", "Edit170", "12.3456789012"}}) {
        desktop->Act([this, &c] { desktop->form().RunCommand(c.menu); });
        Type(c.field, "12.3456789012");
        EXPECT_EQ(Text(c.field), c.shown) << c.field;
        EXPECT_EQ(desktop->form().FindAs<form::Edit>(c.field)->text(), std::string(c.shown)) << c.field;
    }
    boxes.Take();
}

// A long converted width shows "62.00787..." from its start, not "...874015748".
TEST_F(DesktopTest, ANumberWrittenByTheProgramShowsFromItsFirstDigit) {
    desktop->Act([this] { desktop->form().RunCommand("RFImpedances1Click"); });
    desktop->Act([this] {
        desktop->form().unitsList.setItemIndex(1);
        desktop->form().FindAs<form::Edit>("Edit67")->setText("1.575");
        desktop->form().unitsList.setItemIndex(0);
    });
    QLineEdit* width = Field("Edit67");
    ASSERT_EQ(width->text(), "62.007874015748");
    ASSERT_GT(width->fontMetrics().horizontalAdvance(width->text()), width->contentsRect().width());
    EXPECT_EQ(width->cursorPosition(), 0);
    EXPECT_LT(width->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), width->contentsRect().width() / 4);
    boxes.Take();
}

}  // namespace
}  // namespace gui_testing

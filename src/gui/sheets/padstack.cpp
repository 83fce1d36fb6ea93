// Page 4, padstack calculator: the type selector across the top, the inputs with the hole type
// and pad style beside them, the results under their headings, the notes below them and the
// drawing of the current type on the right. Fields of different types share places: the ball
// list sits where the first input does, the hole type row where the conductor/pad drill does.
#include "calc/layout/padstack_page.hpp"
#include "gui/sheets/sheet_list.hpp"

namespace gui::sheets {

namespace {

constexpr int kLeft = 12;
constexpr Columns kInputColumns = {.label = 150, .field = 80, .unit = 40, .left = kLeft, .top = 96};
constexpr Columns kResultColumns = {
    .label = 150, .field = calc::PadstackPage::kResultWidth, .unit = 0, .left = kLeft, .top = 236};
constexpr int kFieldLeft = kLeft + 150 + 6;
constexpr int kHoleTypeTop = 96 + 3 * 26;
constexpr int kNotesTop = 236 + 8 * 26 + 8;

constexpr Rect NoteLine(int line) { return {kLeft, kNotesTop + line * 20, 380, 18}; }

const Sheet kPadstackPage{
    .boxes =
        {
            {"",
             {},
             kInputColumns,
             {
                 {"Label61", "Edit33", "Edit59"},
                 {"Label62", "Edit34", "Edit60"},
                 {"Label63", "Edit35", "Edit61"},
                 {"Label76", "Edit211", "Edit212"},
                 {"Label174", "Edit213", "Edit214"},
             }},
            {"",
             {},
             kResultColumns,
             {
                 {"Label68"},
                 {"Label70", "Edit36"},
                 {"Label67"},
                 {"Label71", "Edit37"},
                 {"Label66"},
                 {"Label69", "Edit38"},
                 {"Label65", "Edit39"},
                 {"Label64", "Edit40"},
             }},
        },
    .places =
        {
            {"RadioGroup14", {kLeft, 20, 596, 66}},
            {"ComboBox4", {kFieldLeft, 96, 120, 21}},
            {"Label73", {kLeft, kHoleTypeTop, 150, 21}},
            {"ComboBox2", {kFieldLeft, kHoleTypeTop, 126, 21}},
            {"RadioGroup7", {330, 96, 140, 70}},
            {"Label175", NoteLine(0)},
            {"Label176", NoteLine(1)},
            {"Label177", NoteLine(2)},
            {"Label271", NoteLine(0)},
            {"Label272", NoteLine(1)},
            {"Label273", NoteLine(2)},
            {"Label274", NoteLine(3)},
            {"Memo3", {kLeft, kNotesTop, 440, 84}},
            {"Image5", {400, 236, 200, 200}},
            {"Image12", {400, 236, 200, 200}},
            {"Image45", {400, 236, 200, 200}},
            {"Image10", {400, 236, 200, 200}},
            {"Image48", {400, 236, 200, 200}},
        },
};

}  // namespace

Sheet PadstackSheet() { return kPadstackPage; }

}  // namespace gui::sheets

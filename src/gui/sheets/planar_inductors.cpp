// Page 9, planar inductors: the four inputs and three results on the left, the chosen
// geometry's drawing on the right, the expression across the page under them, then the link.
#include "gui/sheets/sheet_list.hpp"

namespace gui::sheets {

namespace {

constexpr Columns kFields = {.label = 160, .field = 100, .unit = 40, .left = 12, .top = 30};
constexpr Rect kDrawing = {340, 22, 268, 250};

Sheet PlanarInductorsPage() {
    return Sheet{
        .boxes =
            {
                {"",
                 {},
                 kFields,
                 {
                     {"Label193", "Edit88"},
                     {"Label194", "Edit89", "Edit96"},
                     {"Label196", "Edit91", "Edit97"},
                     {"Label197", "Edit92", "Edit98"},
                     {},
                     {"Label199", "Edit94", "Edit101"},
                     {"Label198", "Edit93"},
                     {"Label195", "Edit90", "Edit99"},
                 }},
            },
        .places =
            {
                {"Image13", kDrawing},
                {"Image33", kDrawing},
                {"Image34", kDrawing},
                {"Image35", kDrawing},
                {"Image36", {12, 290, 596, 96}},
                {"Label161", {12, 402, 160, 18}},
            },
    };
}

}  // namespace

Sheet PlanarInductorsSheet() { return PlanarInductorsPage(); }

}  // namespace gui::sheets

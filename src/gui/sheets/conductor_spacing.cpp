// Page 6, minimum conductor spacing: the voltage bands and device types side by side, the
// voltage above 500 V and the result under the device types, the drawing of the chosen type on
// the right, the legend of the device types across the page, then the link.
#include "gui/sheets/sheet_list.hpp"

namespace gui::sheets {

namespace {

constexpr Columns kFields = {.label = 180, .field = 150, .unit = 0, .left = 236, .top = 236};
constexpr Rect kDrawing = {422, 22, 186, 190};
constexpr int kLegendTop = 324;
constexpr int kLegendPitch = 22;

Rect LegendLine(int line) { return {12, kLegendTop + line * kLegendPitch, 596, 20}; }

Sheet ConductorSpacingPage() {
    return Sheet{
        .boxes =
            {
                {"RadioGroup9", {12, 22, 214, 290}},
                {"RadioGroup10", {236, 22, 176, 204}},
                {"",
                 {},
                 kFields,
                 {
                     {"Label21", "Edit79"},
                     {"Label97", "Edit51"},
                 }},
            },
        .places =
            {
                {"Image37", kDrawing},
                {"Image38", kDrawing},
                {"Image39", kDrawing},
                {"Image40", kDrawing},
                {"Image41", kDrawing},
                {"Image42", kDrawing},
                {"Label168", {kDrawing.left + kDrawing.width - 70, kDrawing.top + kDrawing.height + 4, 70, 18}},
                {"Label90", LegendLine(0)},
                {"Label91", LegendLine(1)},
                {"Label92", LegendLine(2)},
                {"Label93", LegendLine(3)},
                {"Label94", LegendLine(4)},
                {"Label95", LegendLine(5)},
                {"Label96", LegendLine(6)},
                {"Label158", {12, kLegendTop + 7 * kLegendPitch + 16, 160, 18}},
            },
    };
}

}  // namespace

Sheet ConductorSpacingSheet() { return ConductorSpacingPage(); }

}  // namespace gui::sheets

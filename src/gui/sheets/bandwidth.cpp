// Page 2, bandwidth and maximum conductor length: the input method, the rise time or frequency
// with its unit list, then the IPC-2251 and frequency-domain groups with their divide-by bars.
#include "gui/sheets/sheet_list.hpp"

namespace gui::sheets {

namespace {

// The unit text beside Edit19 takes its width from the model (narrower for "ns" and "Hz").
constexpr Columns kInput = {.label = 100, .field = 80, .unit = 33, .left = 176, .top = 54};
// A divide-by bar sits in the field column of its row, its factor text in the unit column.
constexpr Columns kMethod = {.label = 200, .field = 190, .unit = 70, .left = 12};
constexpr int kBarLeft = 12 + 200 + 6;
constexpr int kBarWidth = 190;
constexpr int kBarHeight = 28;

const Sheet kBandwidthPage{
    .boxes =
        {
            {"RadioGroup12", {12, 22, 150, 84}},
            {"", {}, kInput, {{"Label30", "Edit19", "Edit279"}}},
            {"RadioGroup20", {416, 22, 110, 84}},
            {"GroupBox41",
             {12, 116, 596, 150},
             kMethod,
             {
                 {"Label31", "Edit22"},
                 {"Label77", "Edit43"},
                 {"Label78", "", "Edit44"},
                 {},
                 {"Label34", "Edit24"},
             }},
            {"GroupBox42",
             {12, 276, 596, 124},
             kMethod,
             {
                 {"Label32", "Edit23"},
                 {"Label82", "", "Edit47"},
                 {},
                 {"Label80", "Edit45"},
             }},
        },
    .places =
        {
            {"TrackBar2", {kBarLeft, 70, kBarWidth, kBarHeight}},
            {"TrackBar3", {kBarLeft, 44, kBarWidth, kBarHeight}},
            {"Label124", {12, 410, 100, 18}},
        },
};

}  // namespace

Sheet BandwidthSheet() { return kBandwidthPage; }

}  // namespace gui::sheets

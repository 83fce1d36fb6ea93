// Page 15, crosstalk: the signal and the geometry on the left with the results below them, the
// cross-section of the chosen layer on the right.
#include "gui/sheets/sheet_list.hpp"

namespace gui::sheets {

namespace {

constexpr Columns kInputs = {.label = 170, .field = 80, .unit = 44, .left = 16, .top = 34};
constexpr Columns kResults = {.label = 170, .field = 150, .unit = 0, .left = 16, .top = 240};

const Sheet kCrosstalkPage{
    .boxes =
        {
            // The stripline's two conductor heights come last, so that the microstrip shows
            // its inputs without a gap.
            {"",
             {},
             kInputs,
             {
                 {"Label146", "Edit146", "Edit147"},
                 {"Label147", "Edit148", "Edit149"},
                 {"Label148", "Edit195", "Edit196"},
                 {"Label149", "Edit197", "Edit198"},
                 {"Label154", "Edit203", "Edit204"},
                 {"Label152", "Edit199", "Edit200"},
                 {"Label153", "Edit201", "Edit202"},
             }},
            {"",
             {},
             kResults,
             {
                 {"Label155", "Edit205"},
                 {"Label157", "Edit207"},
             }},
        },
    .places =
        {
            {"Image29", {340, 30, 264, 200}},
            {"Image30", {340, 30, 264, 200}},
        },
};

}  // namespace

Sheet CrosstalkSheet() { return kCrosstalkPage; }

}  // namespace gui::sheets

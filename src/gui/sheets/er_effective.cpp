// Page 17, Er effective: the microstrip's dimensions and the result on the left with the button
// that sends it on, the reference link and the note below, the cross-section on the right.
#include "gui/sheets/sheet_list.hpp"

namespace gui::sheets {

namespace {

constexpr Columns kInputs = {.label = 160, .field = 80, .unit = 44, .left = 16, .top = 34};
constexpr Columns kResult = {.label = 160, .field = 80, .unit = 44, .left = 16, .top = 126};

const Sheet kErEffectivePage{
    .boxes =
        {
            {"",
             {},
             kInputs,
             {
                 {"Label60", "Edit25", "Edit222"},
                 {"Label79", "Edit46", "Edit223"},
                 {"Label262", "Edit224"},
             }},
            {"", {}, kResult, {{"Label109", "Edit221"}}},
        },
    .places =
        {
            {"Button5", {16, 170, 240, 28}},
            {"Label113", {16, 214, 200, 18}},

            {"Label81", {16, 262, 400, 18}},
            {"Label263", {16, 282, 400, 18}},
            {"Label264", {16, 302, 400, 18}},
            {"Label265", {16, 322, 400, 18}},

            {"Image56", {340, 30, 264, 200}},
        },
};

}  // namespace

Sheet ErEffectiveSheet() { return kErEffectivePage; }

}  // namespace gui::sheets

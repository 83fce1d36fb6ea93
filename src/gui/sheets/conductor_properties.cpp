// Page 1, conductor properties. Left: the mode and etch factor, the inputs and the results.
// Right: the picture over the three choices, each optional field under the choice that shows it.
// The "?" beside " Solve For " (with modifiers) and the etch-factor advice (solving for width)
// never show together.
#include "gui/sheets/sheet_list.hpp"

namespace gui::sheets {

namespace {

constexpr Columns kInputs = {.label = 156, .field = 80, .unit = 44, .left = 10, .top = 70};
constexpr Columns kResults = {.label = 156, .field = 122, .unit = 0, .left = 10, .top = 210};
constexpr int kRight = 320;  // left edge of the right column
constexpr Rect kPicture = {kRight, 22, 280, 160};

const Sheet kConductorPage{
    .boxes =
        {
            {"",
             {},
             kInputs,
             {
                 {"Label17", "Edit15", "Edit57"},
                 {"Label22", "Edit18", "Edit58"},
                 {"Label235", "Edit126", "Edit127"},
                 {"Label238", "Edit130", "Edit131"},
             }},
        },
    .places =
        {
            {"CheckBox1", {172, 174, 80, 20}},  // "DC", under the frequency
            {"RadioGroup8", {kRight, 192, 160, 62}},
            {"SpeedButton4", {kRight + 166, 211, 24, 24}},
            {"RadioGroup15", {kRight, 262, 160, 62}},
            {"Label236", {kRight, 330, 156, 21}},
            {"Edit128", {kRight + 162, 330, 80, 21}},
            {"RadioGroup2", {kRight, 362, 160, 62}},
            {"Label37", {kRight, 430, 156, 21}},
            {"Edit132", {kRight + 162, 430, 80, 21}},
            {"Edit133", {kRight + 248, 430, 40, 21}},
        },
};

// Results after the inputs and choices in the Tab order; the texts and pictures last.
const Sheet kConductorResults{
    .boxes =
        {
            {"",
             {},
             kResults,
             {
                 {"Label18", "Edit16"},
                 {"Label19", "Edit17"},
                 {"Label25", "Edit20"},
                 {"Label59", "Edit48"},
                 {"Label98", "Edit135"},
                 {"Label20", "Edit78"},
                 {"Label237", "Edit129"},
                 {"Label239", "Edit134"},
             }},
        },
    .places =
        {
            {"Label243", {10, 22, 292, 18}},
            {"Label125", {10, 44, 76, 18}},
            {"Label126", {88, 44, 120, 18}},
            {"SpeedButton3", {10, 432, 24, 24}},
            {"Label339", {40, 430, 262, 18}},
            {"Label340", {40, 448, 262, 18}},
            {"Image51", kPicture},
            {"Image52", kPicture},
            {"Image54", kPicture},
            {"Image53", kPicture},
            {"Image49", kPicture},
            {"Image15", kPicture},
            {"Image50", kPicture},
            {"Image3", kPicture},
        },
};

}  // namespace

Sheet ConductorPropertiesSheet() { return kConductorPage; }
Sheet ConductorResultsSheet() { return kConductorResults; }

}  // namespace gui::sheets

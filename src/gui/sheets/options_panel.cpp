// The options panel beside the pages: copper and structure lists on the left, units,
// substrate, temperatures and the Solve!/Print buttons on the right.
#include "gui/sheets/sheet_list.hpp"

namespace gui::sheets {

namespace {

const Sheet kOptionsPanel{
    .boxes =
        {
            {"GroupBox2", {628, 2, 327, 514}},
            // Left column. structureList's top and height come from the model: short (81 at 424)
            // or tall (169 at 336, over planeThicknessList).
            {"RadioGroup4", {8, 16, 160, 172}},
            {"RadioGroup1", {8, 190, 160, 142}},
            {"RadioGroup5", {8, 336, 160, 84}},
            {"RadioGroup3", {8, 424, 160, 81}},
            // The manual copper groups take the place of baseCopperList and platingList.
            {"GroupBox31",
             {8, 16, 160, 56},
             {.label = 0, .field = 80, .unit = 54, .left = 8, .top = 24, .gap = 4},
             {{"", "Edit136", "Edit137"}}},
            {"GroupBox32",
             {8, 76, 160, 56},
             {.label = 0, .field = 80, .unit = 54, .left = 8, .top = 24, .gap = 4},
             {{"", "Edit138", "Edit139"}}},
            // Right column.
            {"RadioGroup6", {176, 16, 143, 56}},
            {"GroupBox9", {176, 76, 143, 124}},
            {"GroupBox3", {176, 204, 143, 82}},
            {"GroupBox4", {176, 290, 143, 82}},
            {"Panel2", {176, 378, 143, 127}},
        },
    .places =
        {
            {"Label35", {8, 18, 127, 16}},
            {"ComboBox1", {8, 36, 127, 22}},
            {"Label36", {8, 66, 58, 21}},
            {"Edit7", {68, 66, 67, 21}},
            {"Label9", {8, 94, 58, 21}},
            {"Edit66", {68, 94, 67, 21}},

            {"Edit1", {8, 22, 52, 21}},  // temperatureRiseSpin sits at its right edge
            {"ProgressBar1", {84, 26, 51, 13}},
            {"Label1", {8, 52, 92, 18}},
            {"Label2", {100, 52, 38, 18}},

            {"Edit2", {8, 22, 52, 21}},
            {"ProgressBar2", {84, 26, 51, 13}},
            {"Label3", {8, 52, 92, 18}},
            {"Label4", {100, 52, 38, 18}},

            {"Button1", {10, 10, 123, 34}},
            {"Button2", {10, 50, 123, 28}},
            {"Label29", {10, 84, 123, 16}},
            {"ProgressBar3", {10, 104, 123, 12}},
        },
};

}  // namespace

Sheet OptionsPanelSheet() { return kOptionsPanel; }

}  // namespace gui::sheets

// Page 16, wavelength calculator: input method and units on top, the period or frequency and
// Er Eff, the fraction bar and its result, the note, the Er Eff button and the links; the two
// drawings on the right.
#include "gui/sheets/sheet_list.hpp"

namespace gui::sheets {

namespace {

// The unit text beside Edit103 takes its width from the model (narrower for two letters).
constexpr Columns kInputs = {.label = 120, .field = 90, .unit = 33, .left = 12, .top = 120};
constexpr Columns kResult = {.label = 120, .field = 180, .unit = 0, .left = 12, .top = 212};
constexpr int kFieldLeft = 12 + 120 + 6;

const Sheet kWavelengthPage{
    .boxes =
        {
            {"RadioGroup22", {12, 22, 150, 84}},
            {"RadioGroup21", {172, 22, 110, 84}},
            {"",
             {},
             kInputs,
             {
                 {"Label220", "Edit103", "Edit280"},
                 {"Label117", "Edit150"},
             }},
            {"", {}, kResult, {{"Label222", "Edit104"}}},
        },
    .places =
        {
            {"Label221", {12, 176, 120, 21}},
            {"TrackBar4", {kFieldLeft, 172, 180, 28}},
            {"Label162", {12, 252, 34, 18}},
            {"Label163", {48, 252, 260, 18}},
            {"Button4", {12, 280, 140, 28}},
            {"Label160", {12, 326, 160, 18}},
            {"Label164", {12, 348, 160, 18}},
            {"Label33", {12, 370, 160, 18}},
            {"Image31", {332, 22, 276, 170}},
            {"Image32", {332, 204, 276, 170}},
        },
};

}  // namespace

Sheet WavelengthSheet() { return kWavelengthPage; }

}  // namespace gui::sheets

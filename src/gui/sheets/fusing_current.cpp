// Page 12, fusing current: width and time, the two results beside the picture, then the note
// and the equations it rests on.
#include "gui/sheets/sheet_list.hpp"

namespace gui::sheets {

namespace {

constexpr Columns kInputs = {.label = 156, .field = 80, .unit = 64, .left = 10, .top = 26};
constexpr Columns kResults = {.label = 156, .field = 122, .unit = 0, .left = 10, .top = 91};
constexpr int kTextWidth = 560;
constexpr int kLine = 18;

const Sheet kFusingPage{
    .boxes =
        {
            {"",
             {},
             kInputs,
             {
                 {"Label241", "Edit140", "Edit155"},
                 {"Label242", "Edit153", "Edit156"},
             }},
            {"",
             {},
             kResults,
             {
                 {"Label245", "Edit159"},
                 {"Label244", "Edit160"},
             }},
        },
    .places =
        {
            {"Image24", {380, 22, 210, 170}},
            {"Label266", {10, 210, kTextWidth, kLine}},
            {"Label267", {22, 210 + kLine, kTextWidth, kLine}},
            {"Label268", {22, 210 + 2 * kLine, kTextWidth, kLine}},
            {"Label269", {22, 210 + 3 * kLine, kTextWidth, kLine}},
            {"Label270", {22, 210 + 4 * kLine, kTextWidth, kLine}},
            {"Label275", {10, 316, kTextWidth, kLine}},
            {"Label276", {22, 316 + kLine, kTextWidth, kLine}},
            {"Label277", {10, 316 + 5 * kLine / 2, kTextWidth, kLine}},
            {"Label278", {22, 316 + 7 * kLine / 2, kTextWidth, kLine}},
        },
};

}  // namespace

Sheet FusingCurrentSheet() { return kFusingPage; }

}  // namespace gui::sheets

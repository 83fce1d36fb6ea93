// Page 19, XC XL reactance: each input with its unit list beside it, the three results below,
// the formulas and the parts drawn on the right.
#include "gui/sheets/sheet_list.hpp"

namespace gui::sheets {

namespace {

// An input row sits level with the middle of its unit list; the unit text beside the field
// takes its width from the model (narrower for two letters).
constexpr int kLabelWidth = 130;
constexpr int kFieldLeft = 12 + kLabelWidth + 6;
constexpr int kListLeft = kFieldLeft + 90 + 6 + 33 + 10;
constexpr int kSectionPitch = 92;

constexpr Columns InputAt(int section) {
    return {.label = kLabelWidth, .field = 90, .unit = 33, .left = 12, .top = 22 + section * kSectionPitch + 34};
}
constexpr Rect ListAt(int section) { return {kListLeft, 22 + section * kSectionPitch, 100, 84}; }

constexpr Columns kResults = {
    .label = kLabelWidth, .field = 190, .unit = 0, .left = 12, .top = 22 + 3 * kSectionPitch + 8};

const Sheet kReactancePage{
    .boxes =
        {
            {"", {}, InputAt(0), {{"Label321", "Edit270", "Edit278"}}},
            {"RadioGroup19", ListAt(0)},
            {"", {}, InputAt(1), {{"Label322", "Edit271", "Edit276"}}},
            {"RadioGroup17", ListAt(1)},
            {"", {}, InputAt(2), {{"Label323", "Edit272", "Edit277"}}},
            {"RadioGroup18", ListAt(2)},
            {"",
             {},
             kResults,
             {
                 {"Label324", "Edit273"},
                 {"Label325", "Edit274"},
                 {"Label326", "Edit275"},
             }},
        },
    .places =
        {
            {"Image61", {kListLeft + 100 + 16, 22, 608 - (kListLeft + 100 + 16), 170}},
            {"Image60", {kListLeft + 100 + 16, 204, 608 - (kListLeft + 100 + 16), 136}},
        },
};

}  // namespace

Sheet ReactanceSheet() { return kReactancePage; }

}  // namespace gui::sheets

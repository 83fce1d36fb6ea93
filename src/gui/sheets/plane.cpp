// Page 10, plane calculator: the PDN target impedance with its three supply groups above the
// plane capacitance. The percentages step with spinners inside their field column, and "DC"
// sits beside the frequency caption it switches off.
#include "gui/sheets/sheet_list.hpp"

namespace gui::sheets {

namespace {

constexpr Columns kColumns = {.label = 170, .field = 110, .unit = 56};
// The supply groups sit 10 px in, so their caption column is 10 px narrower: every field of the
// page shares one column.
constexpr Columns kSupplyColumns = {.label = 160, .field = 110, .unit = 56};
constexpr int kFieldLeft = 10 + 170 + 6;
constexpr int kSupplyFieldLeft = kFieldLeft - 10;
constexpr int kSpinner = 17;
// Field and spinner together are as wide as a plain field; the spinner takes its place at the
// right edge of its field.
constexpr Rect SpinField(int top) { return {kSupplyFieldLeft, top, 110 - kSpinner, 21}; }
// Results carry their unit in the text ("122057.5801 Ohms"): they run on into the unit column.
constexpr Rect ResultField(int top) { return {kFieldLeft, top, 110 + 6 + 56, 21}; }

const Sheet kPlanePage{
    .boxes =
        {
            {"GroupBox44",
             {12, 22, 378, 296},
             {.label = 170, .field = 110, .unit = 56, .top = 262},
             {{"Label227", "Edit109"}}},
            {"GroupBox24", {10, 22, 358, 56}, kSupplyColumns, {{"Label223", "Edit105", "Edit111"}}},
            {"GroupBox25",
             {10, 84, 358, 82},
             kSupplyColumns,
             {
                 {"Label226", "Edit108", "Edit112"},
                 {"Label228", "Edit110", "Edit113"},
             }},
            {"GroupBox26",
             {10, 172, 358, 82},
             kSupplyColumns,
             {
                 {"Label224", "Edit106", "Edit115"},
                 {"Label225", "Edit107", "Edit114"},
             }},
            {"GroupBox45",
             {12, 328, 378, 173},
             kColumns,
             {
                 {"Label287", "Edit228", "Edit231"},
                 {"Label291", "Edit229", "Edit232"},
                 {"Label294", "Edit234", "Edit233"},
                 {},
                 {"Label292", "Edit230"},
                 {"Label295", "Edit235"},
             }},
        },
    .places =
        {
            {"Edit110", SpinField(48)},
            {"Edit106", SpinField(22)},
            {"Edit107", SpinField(48)},
            {"Edit109", ResultField(262)},
            {"Label294", {10, 74, 118, 21}},
            {"CheckBox4", {134, 74, 46, 21}},
            {"Edit230", ResultField(113)},
            {"Edit235", ResultField(139)},
        },
};

}  // namespace

Sheet PlaneSheet() { return kPlanePage; }

}  // namespace gui::sheets

// Page 8, conversion data: distance, temperature and decibels down the left; complex numbers,
// angles and the reference links down the right, the "→" button handing the angle from the
// complex converter to the angle converter just below it.
#include "gui/sheets/sheet_list.hpp"

namespace gui::sheets {

namespace {

constexpr Columns kColumns = {.label = 104, .field = 104, .unit = 44};
// The field column inside every box of the page, for the controls placed one by one.
constexpr int kFieldLeft = 10 + 104 + 6;

const Sheet kConversionPage{
    .boxes =
        {
            // Left column.
            {"GroupBox16",
             {12, 22, 290, 134},
             kColumns,
             {
                 {"Label183", "Edit80", "Edit82"},
                 {"", "Edit81", "Edit83"},
                 {"", "Edit142", "Edit144"},
                 {"", "Edit143", "Edit145"},
             }},
            {"GroupBox18",
             {12, 164, 290, 82},
             kColumns,
             {
                 {"Label190", "Edit85", "Edit86"},
                 {"Label189", "Edit84", "Edit87"},
             }},
            {"GroupBox35",
             {12, 254, 290, 186},
             kColumns,
             {
                 {"Label258", "Edit167", "Edit168"},
                 {"Label257", "Edit166", "Edit169"},
                 {"Label118", "Edit174"},
                 {"Label119", "Edit175"},
                 {"Label122", "Edit176"},
                 {"Label123", "Edit177"},
             }},
            // Right column.
            {"GroupBox21",
             {314, 22, 290, 160},
             kColumns,
             {
                 {"Label178", "Edit215"},
                 {"Label179", "Edit216"},
                 {"Label180", "Edit217"},
                 {"Label181", "Edit218"},
             }},
            {"GroupBox40",
             {314, 190, 290, 108},
             kColumns,
             {
                 {"Label184", "Edit219"},
                 {"Label185", "Edit220"},
             }},
            {"GroupBox17", {314, 306, 290, 98}},
        },
    .places =
        {
            // The direction switches sit under the fields they turn round.
            {"CheckBox3", {kFieldLeft, 126, 64, 21}},
            {"SpeedButton2", {kFieldLeft + 104 + 6, 125, 44, 23}},
            {"CheckBox2", {kFieldLeft, 74, 64, 21}},
            // Links are only as wide as their texts, so that a click beside one opens nothing.
            {"Label186", {10, 22, 120, 20}},
            {"Label159", {10, 46, 120, 20}},
            {"Label286", {10, 70, 120, 20}},
        },
};

}  // namespace

Sheet ConversionSheet() { return kConversionPage; }

}  // namespace gui::sheets

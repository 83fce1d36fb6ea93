// Page 14, PPM calculator: the formula picture above the two directions, PPM to hertz and
// hertz to PPM, each with its inputs above its results.
#include "gui/sheets/sheet_list.hpp"

namespace gui::sheets {

namespace {

// Frequencies in hertz with five decimals need a wide field ("10000500.00000").
constexpr Columns kColumns = {.label = 150, .field = 130, .unit = 44};

const Sheet kPpmPage{
    .boxes =
        {
            {"GroupBox37",
             {12, 100, 358, 173},
             kColumns,
             {
                 {"Label127", "Edit170", "Edit185"},
                 {"Label128", "Edit171", "Edit186"},
                 {},
                 {"Label141", "Edit172", "Edit189"},
                 {"Label140", "Edit173", "Edit190"},
                 {"Label129", "Edit180", "Edit191"},
             }},
            {"GroupBox38",
             {12, 283, 358, 147},
             kColumns,
             {
                 {"Label142", "Edit181", "Edit187"},
                 {"Label143", "Edit182", "Edit188"},
                 {},
                 {"Label145", "Edit183", "Edit192"},
                 {"Label144", "Edit184", "Edit193"},
             }},
        },
    .places =
        {
            {"Image28", {12, 22, 358, 70}},
        },
};

}  // namespace

Sheet PpmSheet() { return kPpmPage; }

}  // namespace gui::sheets

// Page 11, thermal management: device alone and on a heat sink, each with its picture.
#include "gui/sheets/sheet_list.hpp"

namespace gui::sheets {

namespace {

constexpr Columns kColumns = {.label = 200, .field = 90, .unit = 60};

const Sheet kThermalPage{
    .boxes =
        {
            {"GroupBox28",
             {12, 22, 596, 196},
             kColumns,
             {
                 {"Label230", "Edit116", "Edit118"},
                 {"Label231", "Edit117", "Edit120"},
                 {},
                 {"Label229", "Edit119"},
             }},
            {"GroupBox29",
             {12, 228, 596, 236},
             kColumns,
             {
                 {"Label232", "Edit121", "Edit122"},
                 {"Label234", "Edit124", "Edit125"},
                 {},
                 {"Label233", "Edit123"},
                 {},
                 {"Label279"},
                 {"Label280"},
             }},
        },
    .places =
        {
            {"Image11", {384, 20, 200, 164}},
            {"Image14", {384, 20, 200, 204}},
        },
};

}  // namespace

Sheet ThermalSheet() { return kThermalPage; }

}  // namespace gui::sheets

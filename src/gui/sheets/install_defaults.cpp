// The install-defaults dialog: the lines to be written on top, the settings file's path under
// them, "Run " and "Cancel" at the bottom right.
#include "gui/sheets/sheet_list.hpp"

namespace gui::sheets {

namespace {

const Sheet kInstallDefaults{
    .window = "TForm8",
    .places =
        {
            {"RichEdit1", {10, 10, 480, 206}},
            {"Edit1", {10, 224, 480, 24}},
            {"Button1", {320, 258, 80, 28}},
            {"Button2", {410, 258, 80, 28}},
        },
    // Esc is Cancel, which also has the first focus: "Run " ends the program, so it is never a key
    // press away.
    .size = {"TForm8", 500, 296, true, "Button2", "Button2"},
};

}  // namespace

Sheet InstallDefaultsSheet() { return kInstallDefaults; }

}  // namespace gui::sheets

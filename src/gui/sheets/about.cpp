// The About box: logo and name at the top, the credit and the maker's addresses, the follow and
// donation icons, then the feedback and Close buttons.
#include "gui/sheets/sheet_list.hpp"

namespace gui::sheets {

namespace {

const Sheet kAbout{
    .window = "TForm2",
    .places =
        {
            {"Image1", {20, 14, 380, 70}},
            {"StaticText1", {20, 94, 380, 22}},
            {"Label6", {20, 120, 380, 18}},
            {"Label1", {20, 150, 100, 18}},
            {"Label2", {120, 150, 280, 18}},
            {"Label3", {20, 178, 380, 18}},
            {"Label5", {20, 200, 380, 18}},
            {"Label4", {20, 222, 380, 18}},
            {"Label8", {20, 258, 100, 18}},
            {"Image2", {20, 282, 32, 32}},
            {"Image55", {60, 282, 32, 32}},
            {"Image3", {100, 282, 32, 32}},
            {"Image7", {140, 282, 32, 32}},
            {"Image5", {250, 272, 150, 44}},
            {"Button2", {170, 334, 140, 28}},
            {"Button1", {320, 334, 80, 28}},
        },
    // Esc and the first focus are Close's, never a button that opens a web page.
    .size = {"TForm2", 420, 376, true, "Button1", "Button1"},
};

}  // namespace

Sheet AboutSheet() { return kAbout; }

}  // namespace gui::sheets

// The Program Options dialog: the IPC version, manual copper and via height options on the left,
// the etch factor over its etch profile picture on the right, Close and Help at the bottom.
#include "gui/sheets/sheet_list.hpp"

namespace gui::sheets {

namespace {

constexpr Rect kEtchPicture = {300, 84, 200, 138};

const Sheet kProgramOptions{
    .window = "TForm6",
    .places =
        {
            {"RadioGroup1", {10, 8, 280, 90}},
            {"GroupBox1", {10, 106, 280, 54}},
            {"CheckBox1", {10, 24, 260, 22}},
            {"RadioGroup2", {300, 8, 200, 70}},
            {"GroupBox2", {10, 168, 280, 54}},
            {"CheckBox2", {10, 24, 260, 22}},
            {"Image3", kEtchPicture},
            {"Image2", kEtchPicture},
            {"Button1", {330, 236, 80, 28}},
            {"BitBtn1", {420, 236, 80, 28}},
        },
    // Esc and the first focus are Close's, not the Help button's, which opens a web page.
    .size = {"TForm6", 510, 274, true, "Button1", "Button1"},
};

}  // namespace

Sheet ProgramOptionsSheet() { return kProgramOptions; }

}  // namespace gui::sheets

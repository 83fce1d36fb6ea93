#pragma once

// Where every control of a window sits, as data.
//
// A sheet file describes one area of one window (the frame, the options panel, one page, one
// dialog) as a `Sheet` returned by one function, and `sheet_list.cpp` names every such function
// in one list: the frame, the information and options panels, the pages in page order, then the
// dialogs. The view resolves a window's sheets from that list when it builds the window. All
// numbers are logical pixels (the view scales them on high-density screens).
//
// Coordinates are relative to the control's parent container in the form model, measured from
// the container's outer top-left corner (a group box's caption line is inside its rect, so the
// first row of a group box starts at about y = 22).
//
//   Place{"Image11", {x, y, width, height}}        one control at an absolute rect.
//   Box{"GroupBox28", {x, y, w, h}, columns, rows}  a container at a rect, with rows inside it:
//     Row{"Label230", "Edit116", "Edit118"}          caption label | field | unit box
//     Row{"Label229", "Edit119"}                     caption | field (a read-only field here is a
//                                                    result and is drawn as one)
//     Row{"Label279"}                                a text across the whole row
//     Row{}                                          half a row of space
//     Row{"", "CheckBox3"}                           a field without caption
//   Box{"", {}, columns, rows}                      rows alone, no container: `columns.left` and
//                                                    `columns.top` place them in their own parent
//   Columns{label, field, unit, left}               column widths of a box's rows and the left
//                                                    margin; `Columns::pitch` is the row height.
//   Window{"TForm6", width, height}                 the client size of a dialog window;
//   Window{"TForm6", w, h, true, "Button1", "Button1"}  also Esc clicks Button1, which has the
//                                                    focus when the dialog opens.
//
// A control named by no sheet still appears: the view stacks such controls in rows inside their
// parent (a label starts a row, the fields after it join it; containers are sized to fit), so a
// page whose sheet has not been written yet is usable, only plain. An up-down spinner
// without a place of its own sits at the right edge of its field. A handler that moves or
// resizes a control does it on the model (`setBounds`); each of the model's left, top, width and
// height that is not 0 overrides the sheet's.
//
// The order of the entries in a sheet, and of the sheets in the list, is the keyboard (Tab)
// order of the controls. A test checks that every name in every sheet is a control of its window.

#include <string>
#include <unordered_map>
#include <vector>

namespace gui::sheets {

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct Columns {
    int label = 170;  // caption label width
    int field = 80;   // field width
    int unit = 60;    // unit box width
    int left = 10;    // left margin of the rows inside the box
    int top = 22;     // top of the first row inside the box
    int pitch = 26;   // row height
    int gap = 6;      // space between the columns
};

struct Row {
    std::string label = {};
    std::string field = {};
    std::string unit = {};
};

struct Place {
    std::string control;
    Rect rect = {};
};

struct Box {
    std::string control;
    Rect rect = {};
    Columns columns = {};
    std::vector<Row> rows = {};
};

struct Window {
    std::string name = {};
    int width = 0;
    int height = 0;
    // A dialog's keyboard. With `escapeCloses`, Esc clicks the `escape` button (its Close or
    // Cancel), or does what the close box does when there is none; `focus` has the keyboard
    // whenever the dialog opens.
    bool escapeCloses = false;
    std::string escape = {};
    std::string focus = {};
};

// One area of one window. `window` is the model window's name ("TForm1").
struct Sheet {
    std::string window = "TForm1";
    std::vector<Box> boxes = {};
    std::vector<Place> places = {};
    Window size = {};
};

// How the view draws a field placed by a sheet.
enum class Role { Plain, Result, Unit };

// The resolved layout of one window: a rect and a role per placed control.
struct Placement {
    Rect rect = {};
    Role role = Role::Plain;
    int order = 0;  // position in the sheets: the Tab order
};

// Every sheet of a window, resolved to rects; later sheets win where two name one control.
struct WindowLayout {
    std::unordered_map<std::string, Placement> placements;
    int next = 0;  // order of the next placement
    int width = 0;
    int height = 0;
    bool escapeCloses = false;
    std::string escape;
    std::string focus;
    const Placement* Find(const std::string& control) const;
};

// The window's layout from every sheet of the list that is for it.
WindowLayout LayoutOf(const std::string& window);

// Every control name a sheet places, in its order (rows' empty cells left out).
std::vector<std::string> NamesIn(const Sheet& sheet);

}  // namespace gui::sheets

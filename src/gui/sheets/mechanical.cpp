// Page 5, mechanical information: the wire gauge look-up and the drill chart side by side, the
// screw thread chart of the unit system below them (both thread groups share one place).
#include "gui/sheets/sheet_list.hpp"
#include "gui/view/style.hpp"

namespace gui::sheets {

namespace {

constexpr Columns kWireColumns = {.label = 130, .field = 140, .unit = 0, .left = 12, .top = 28, .pitch = 32};

// A chart pane's place in its group, and the headings above it, each at the chart column it
// names: the view draws every character of a chart kChartCharWidth wide, tabs at kChartTabStop.
constexpr int kPaneLeft = 10;
constexpr int kHeadingHeight = 18;

constexpr int ColumnX(int column) { return kPaneLeft + kChartTextInset + column * kChartCharWidth; }
constexpr int TabX(int tab) { return kPaneLeft + kChartTextInset + tab * kChartTabStop; }
constexpr int Chars(int count) { return count * kChartCharWidth; }

// Heading rows of the thread charts.
constexpr int kUpperHeading = 20;
constexpr int kLowerHeading = 38;
constexpr int kThreadPaneTop = 58;

constexpr Rect kThreadGroup = {12, 232, 596, 382};
constexpr int kThreadPaneHeight = kThreadGroup.height - kThreadPaneTop - 10;

Place Heading(const char* label, int x, int top, int width) { return {label, {x, top, width, kHeadingHeight}}; }

}  // namespace

Sheet MechanicalSheet() {
    Sheet sheet;
    sheet.boxes = {
        {"GroupBox12",
         {12, 22, 300, 200},
         kWireColumns,
         {
             {"Label74", "ComboBox3"},
             {"Label75", "Edit41"},
             {"Label200", "Edit95"},
             {"Label201", "Edit102"},
             {"Label99", "Edit141"},
         }},
    };
    sheet.places = {
        // Drill chart: designation, inches, millimetres, one tab apart.
        {"GroupBox14", {324, 22, 284, 200}},
        Heading("Label202", TabX(0), 20, kChartTabStop - 4),
        Heading("Label203", TabX(1), 20, kChartTabStop - 4),
        Heading("Label204", TabX(2), 20, kChartTabStop - 4),
        {"Memo1", {kPaneLeft, 40, 264, 150}},

        // Imperial threads: size, class, then the major, pitch and minor diameters, each column
        // eight characters apart under its group heading.
        {"GroupBox19", kThreadGroup},
        Heading("Label217", ColumnX(14), kUpperHeading, Chars(22)),
        Heading("Label218", ColumnX(38), kUpperHeading, Chars(22)),
        Heading("Label219", ColumnX(62), kUpperHeading, Chars(15)),
        Heading("Label205", ColumnX(0), kLowerHeading, Chars(8)),
        Heading("Label206", ColumnX(9), kLowerHeading, Chars(5)),
        Heading("Label209", ColumnX(14), kLowerHeading, Chars(7)),
        Heading("Label207", ColumnX(22), kLowerHeading, Chars(7)),
        Heading("Label208", ColumnX(30), kLowerHeading, Chars(7)),
        Heading("Label213", ColumnX(38), kLowerHeading, Chars(7)),
        Heading("Label214", ColumnX(46), kLowerHeading, Chars(7)),
        Heading("Label215", ColumnX(54), kLowerHeading, Chars(7)),
        Heading("Label216", ColumnX(62), kLowerHeading, Chars(7)),
        {"Memo2", {kPaneLeft, kThreadPaneTop, kThreadGroup.width - 2 * kPaneLeft, kThreadPaneHeight}},

        // Metric threads: size, then the outside diameter in millimetres and in inches.
        {"GroupBox46", kThreadGroup},
        Heading("Label300", ColumnX(8), kUpperHeading, Chars(16)),
        Heading("Label296", ColumnX(0), kLowerHeading, Chars(7)),
        Heading("Label298", ColumnX(8), kLowerHeading, Chars(8)),
        Heading("Label299", ColumnX(17), kLowerHeading, Chars(9)),
        {"Memo4", {kPaneLeft, kThreadPaneTop, ColumnX(26) + 20, kThreadPaneHeight}},
    };
    return sheet;
}

}  // namespace gui::sheets

// Page 13, embedded resistors: the type, the three inputs and the results on the left; the
// type's drawing with its colour legend on the right; the note along the bottom.
#include "calc/layout/embedded_resistor_page.hpp"
#include "gui/sheets/sheet_list.hpp"

namespace gui::sheets {

namespace {

using Page = calc::EmbeddedResistorPage;

// The width's unit column holds the wider "Ohms" box of the annular type.
constexpr Columns kInputs = {.label = 122, .field = 80, .unit = Page::kOhmsUnitWidth, .left = 12, .top = 126};
constexpr Columns kResults = {.label = 122, .field = 131, .unit = 0, .left = 12, .top = 216};
constexpr int kLegendLeft = 326;
constexpr int kSwatch = 14;
constexpr int kLegendText = 200;
constexpr int kLine = 18;

int Row(int row) { return Page::kLegendTop + row * Page::kLegendPitch; }
Rect Swatch(int row) { return {kLegendLeft, Row(row) + Page::kSwatchOffset, kSwatch, kSwatch}; }
Rect Caption(int row) { return {kLegendLeft + kSwatch + 8, Row(row), kLegendText, kLine}; }

Sheet EmbeddedResistorPage() {
    return {
        .boxes =
            {
                {"",
                 {},
                 kInputs,
                 {
                     {"Label250", "Edit154"},
                     {"Label251", "Edit157", "Edit164"},
                     {"Label252", "Edit158", "Edit165"},
                 }},
                {"",
                 {},
                 kResults,
                 {
                     {"Label253", "Edit161"},
                     {"Label255", "Edit163"},
                     {"Label254", "Edit162"},  // the annular type's alone: last, so no gap
                 }},
            },
        .places =
            {
                {"RadioGroup11", {12, 24, 260, 90}},
                {"Image25", {300, 24, 300, 226}},
                {"Image26", {300, 24, 300, 226}},
                {"Image27", {300, 24, 300, 226}},
                {"Shape3", Swatch(0)},
                {"Label247", Caption(0)},
                {"Shape4", Swatch(1)},
                {"Label248", Caption(1)},
                {"Shape5", Swatch(2)},
                {"Label249", Caption(2)},
                {"Label256", {12, 356, 590, kLine}},
            },
    };
}

}  // namespace

Sheet EmbeddedResistorsSheet() { return EmbeddedResistorPage(); }

}  // namespace gui::sheets

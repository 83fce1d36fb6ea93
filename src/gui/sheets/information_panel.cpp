// The information panel below the options: shared values that several pages write.
#include "gui/sheets/sheet_list.hpp"

namespace gui::sheets {

namespace {

constexpr int kCaptionLeft = 10;
constexpr int kCaptionWidth = 170;
constexpr int kValueLeft = 196;
constexpr int kValueWidth = 122;

Place Caption(const char* name, int top, int indent = 0) {
    return {name, {kCaptionLeft + indent, top, kCaptionWidth - indent, 16}};
}
Place Value(const char* name, int top) { return {name, {kValueLeft, top, kValueWidth, 16}}; }

const Sheet kInformationPanel{
    .boxes = {{"GroupBox30", {628, 518, 327, 144}}},
    .places =
        {
            Caption("Label55", 18),
            Value("Label56", 18),
            Caption("Label106", 35),
            Value("Label110", 35),
            {"Label284", {kCaptionLeft, 54, 70, 16}},
            {"Edit227", {82, 52, 40, 20}},  // viaCountSpin sits at its right edge
            Value("Label285", 54),
            Caption("Label41", 74),
            Value("Label72", 74),
            // Conductor temperature; on the Ohm's law page the series current takes its place.
            Caption("Label23", 91),
            Caption("Label24", 108, 12),
            Value("Label27", 108),
            Caption("Label26", 125, 12),
            Value("Label28", 125),
            Caption("Label319", 91),
            Value("Label320", 91),
        },
};

}  // namespace

Sheet InformationPanelSheet() { return kInformationPanel; }

}  // namespace gui::sheets

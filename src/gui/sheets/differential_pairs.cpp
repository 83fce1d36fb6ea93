// Page 3, differential pairs: the cross-section over the pair's dimensions on the left, the
// target with its tolerance and the results on the right, the formula restrictions below.
#include "gui/sheets/sheet_list.hpp"

namespace gui::sheets {

namespace {

// The ratio rows follow the dimensions: the page model puts them at 256 (one row lower while
// the H2 field shows), so the dimension rows keep the model's 24-pixel pitch above them.
constexpr Columns kDimensions = {.label = 150, .field = 80, .unit = 40, .left = 16, .top = 184, .pitch = 24};
constexpr int kRatioTop = 256;
constexpr int kRatioPitch = 16;

constexpr int kRight = 340;  // left edge of the right column
constexpr Columns kTarget = {.label = 110, .field = 80, .unit = 44, .left = kRight, .top = 34, .pitch = 24};
constexpr Columns kResults = {.label = 110, .field = 130, .unit = 0, .left = kRight, .top = 184, .pitch = 24};
constexpr int kBandLeft = kRight + 116;  // the band fields line up with the result fields

const Sheet kDifferentialPairsPage{
    .boxes =
        {
            {"",
             {},
             kDimensions,
             {
                 {"Label38", "Edit21", "Edit62"},
                 {"Label39", "Edit26", "Edit63"},
                 {"Label40", "Edit27", "Edit64"},
                 {"Label58", "Edit32", "Edit65"},
             }},
            {"", {}, kTarget, {{"Label240", "Edit151", "Edit152"}}},
            {"",
             {},
             kResults,
             {
                 {"Label43", "Edit28"},
                 {"Label44", "Edit29"},
             }},
        },
    .places =
        {
            {"Label45", {kRight, 70, 110, 18}},
            {"Label46", {kRight + 116, 70, 60, 18}},
            {"TrackBar1", {kRight, 92, 250, 30}},

            {"Edit30", {kBandLeft, 184 + 2 * 24, 130, 21}},
            {"Edit31", {kBandLeft, 184 + 3 * 24, 130, 21}},
            // The in-band square beside the band it judges.
            {"Shape1", {kBandLeft - 52, 184 + 2 * 24 + 1, 43, 43}},

            {"Image1", {16, 30, 300, 146}},
            {"Image4", {16, 30, 300, 146}},
            {"Image23", {16, 30, 300, 146}},
            {"Image21", {16, 30, 300, 146}},
            {"Image17", {16, 30, 300, 146}},
            {"Image18", {16, 30, 300, 146}},

            // Their tops are the page model's.
            {"Label47", {16, kRatioTop, 54, 16}},
            {"Label49", {72, kRatioTop, 200, 16}},
            {"Label48", {16, kRatioTop + kRatioPitch, 54, 16}},
            {"Label50", {72, kRatioTop + kRatioPitch, 200, 16}},

            {"Label87", {16, 326, 200, 18}},
            {"Label88", {16, 346, 200, 18}},
            {"Label89", {16, 364, 200, 18}},
            {"Label192", {16, 394, 200, 18}},
            {"Label259", {16, 412, 560, 18}},
        },
};

}  // namespace

Sheet DifferentialPairsSheet() { return kDifferentialPairsPage; }

}  // namespace gui::sheets

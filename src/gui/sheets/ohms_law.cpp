// Page 18, Ohm's law: the E - I - R block with its solve-for list and wheel picture, and below
// it the tab strip of the LED bias, resistor divider and attenuator pad panels.
#include "calc/general/ohms_law_page.hpp"
#include "gui/sheets/sheet_list.hpp"

namespace gui::sheets {

namespace {

// Every panel's rows start where those of the pads must: three input rows and half a row of
// space above the R1 row, whose top the page model sets.
constexpr int kPitch = Columns{}.pitch;
constexpr int kPanelTop = calc::OhmsLawPage::kPadR1RowTop - 3 * kPitch - kPitch / 2;

// E - I - R: the three role rows, then the power.
constexpr Columns kOhmsLaw = {.label = 60, .field = 100, .unit = 50, .left = 136};

// LED bias: three inputs, then the resistor and its wattage.
constexpr Columns kLedBias = {.label = 140, .field = 90, .unit = 50, .left = 12, .top = kPanelTop};

// Resistor divider: one row per resistor, its value, then the voltage across it, then its power.
constexpr int kDividerRowsTop = kPanelTop + kPitch + kPitch / 2;
constexpr int RightOf(const Columns& c) { return c.left + c.label + c.gap + c.field + c.gap + c.unit; }
constexpr Columns kDividerOhms = {.label = 50, .field = 80, .unit = 44, .left = 12, .top = kPanelTop};
constexpr Columns kDividerVolts = {
    .label = 24, .field = 80, .unit = 16, .left = RightOf(kDividerOhms) + 12, .top = kDividerRowsTop};
constexpr Columns kDividerWatts = {
    .label = 0, .field = 80, .unit = 20, .left = RightOf(kDividerVolts) + 4, .top = kDividerRowsTop};

// The pads: three inputs, then R1 and R2 on the rows whose tops the page model sets (the two
// end resistors swap rows with the impedances), then R3 below them.
constexpr Columns kPadInputs = {.label = 90, .field = 90, .unit = 44, .left = 12, .top = kPanelTop};
constexpr Columns kPadResults = {
    .label = 90, .field = 130, .unit = 0, .left = 12, .top = calc::OhmsLawPage::kPadR1RowTop};
static_assert(calc::OhmsLawPage::kPadR2RowTop == calc::OhmsLawPage::kPadR1RowTop + kPitch,
              "the pad result rows are one row apart");
constexpr Rect kPadPicture = {316, kPanelTop, 264, 170};

const Sheet kOhmsLawPage{
    .boxes =
        {
            {"GroupBox49", {12, 22, 596, 148}},
            {"RadioGroup13", {10, 22, 110, 84}},
            {"",
             {},
             kOhmsLaw,
             {
                 {"Label307", "Edit245", "Edit248"},
                 {"Label308", "Edit246", "Edit247"},
                 {"Label306", "Edit244", "Edit249"},
                 {},
                 {"Label309", "Edit250", "Edit251"},
             }},
            {"TabControl3", {12, 180, 596, 224}},

            {"",
             {},
             kLedBias,
             {
                 {"Label302", "Edit236", "Edit241"},
                 {"Label304", "Edit238", "Edit242"},
                 {"Label305", "Edit239", "Edit243"},
                 {},
                 {"Label303", "Edit237", "Edit240"},
                 {"Label341", "Edit299", "Edit300"},
             }},

            {"",
             {},
             kDividerOhms,
             {
                 {"Label310", "Edit252", "Edit261"},
                 {},
                 {"Label311", "Edit253", "Edit260"},
                 {"Label312", "Edit254", "Edit259"},
                 {"Label313", "Edit255", "Edit258"},
                 {"Label314", "Edit256", "Edit257"},
             }},
            {"RadioGroup16", {480, kPanelTop, 96, 84}},
            {"",
             {},
             kDividerVolts,
             {
                 {"Label315", "Edit262", "Edit266"},
                 {"Label316", "Edit263", "Edit267"},
                 {"Label317", "Edit264", "Edit268"},
                 {"Label318", "Edit265", "Edit269"},
             }},
            {"",
             {},
             kDividerWatts,
             {
                 {"", "Edit301", "Edit305"},
                 {"", "Edit302", "Edit306"},
                 {"", "Edit303", "Edit307"},
                 {"", "Edit304", "Edit308"},
             }},

            {"",
             {},
             kPadInputs,
             {
                 {"Label327", "Edit288", "Edit289"},
                 {"Label328", "Edit281", "Edit286"},
                 {"Label329", "Edit282", "Edit287"},
             }},
            {"",
             {},
             kPadResults,
             {
                 {"Label330", "Edit283"},
                 {"Label331", "Edit284"},
                 {"Label332", "Edit285"},
             }},

            {"",
             {},
             kPadInputs,
             {
                 {"Label333", "Edit290", "Edit291"},
                 {"Label334", "Edit292", "Edit293"},
                 {"Label335", "Edit294", "Edit298"},
             }},
            {"",
             {},
             kPadResults,
             {
                 {"Label336", "Edit295"},
                 {"Label337", "Edit296"},
                 {"Label338", "Edit297"},
             }},
        },
    .places =
        {
            {"Image58", {376, 16, 208, 124}},
            {"Image59", kPadPicture},
            {"Image62", kPadPicture},
            {"Image63", kPadPicture},
        },
};

}  // namespace

Sheet OhmsLawSheet() { return kOhmsLawPage; }

}  // namespace gui::sheets

// Page 7, conductor impedance: the dimensions and results on the left, the cross-section of the
// chosen structure on the right, and below them what the structure shows: the effective Er and
// the note, the formula restrictions with their value rows, or the calculation mode.
#include "gui/sheets/sheet_list.hpp"

namespace gui::sheets {

namespace {

constexpr Columns kInputs = {.label = 160, .field = 80, .unit = 44, .left = 16, .top = 34};
constexpr Columns kResults = {.label = 160, .field = 150, .unit = 0, .left = 16, .top = 126};

// Below the results: each structure shows one of these blocks, all in the same place.
constexpr int kBlockTop = 262;
constexpr int kLine = 20;
constexpr int kValueLeft = 236;  // value rows beside their restriction texts

const Sheet kConductorImpedancePage{
    .boxes =
        {
            // The third dimension (H2, C or G) and the frequency of the surface microstrip are
            // never shown together: they share the third row.
            {"",
             {},
             kInputs,
             {
                 {"Label100", "Edit67", "Edit71"},
                 {"Label101", "Edit68", "Edit72"},
                 {"Label104", "Edit74", "Edit75"},
             }},
            {"", {}, {.label = 160, .field = 80, .unit = 44, .left = 16, .top = 86}, {{"Label288", "Edit226"}}},
            {"",
             {},
             kResults,
             {
                 {"Label103", "Edit70"},
                 {"Label54", "Edit73"},
                 {"Label114", "Edit76"},
                 {"Label115", "Edit77"},
             }},
        },
    .places =
        {
            {"Image8", {340, 30, 264, 200}},
            {"Image16", {340, 30, 264, 200}},
            {"Image22", {340, 30, 264, 200}},
            {"Image9", {340, 30, 264, 200}},
            {"Image47", {340, 30, 264, 200}},
            {"Image19", {340, 30, 264, 200}},

            // Surface microstrip: the effective Er and the note.
            {"Label289", {16, kBlockTop, 160, 18}},
            {"Label290", {182, kBlockTop, 150, 18}},
            {"Label281", {16, kBlockTop + 2 * kLine, 560, 18}},
            {"Label282", {16, kBlockTop + 3 * kLine, 560, 18}},
            {"Label283", {16, kBlockTop + 4 * kLine, 560, 18}},

            // Restrictions, each with the row of the value it limits beside it.
            {"Label57", {16, kBlockTop, 140, 18}},
            {"SpeedButton1", {160, kBlockTop - 2, 22, 22}},
            {"Label85", {16, kBlockTop + kLine + 4, 210, 18}},
            {"Label107", {kValueLeft, kBlockTop + kLine + 4, 54, 18}},
            {"Label108", {kValueLeft + 56, kBlockTop + kLine + 4, 260, 18}},
            {"Label86", {16, kBlockTop + 2 * kLine + 4, 210, 18}},
            {"Label111", {kValueLeft, kBlockTop + 2 * kLine + 4, 54, 18}},
            {"Label112", {kValueLeft + 56, kBlockTop + 2 * kLine + 4, 260, 18}},
            {"Label246", {16, kBlockTop + 3 * kLine + 4, 210, 18}},
            {"Label260", {kValueLeft, kBlockTop + 3 * kLine + 4, 54, 18}},
            {"Label261", {kValueLeft + 56, kBlockTop + 3 * kLine + 4, 260, 18}},

            // Off-centre stripline: the model in use and the centred-conductor advice.
            {"Label116", {16, kBlockTop, 320, 18}},
            {"Label188", {16, kBlockTop + 2 * kLine, 320, 18}},
            {"Label191", {16, kBlockTop + 3 * kLine, 560, 18}},
        },
};

}  // namespace

Sheet ConductorImpedanceSheet() { return kConductorImpedancePage; }

}  // namespace gui::sheets

#pragma once

// The designer and the main window's board: the board-wide inputs the designer starts from, and
// "Copy to page", a designer geometry typed into the matching page as a user would type it, then
// solved.

#include <optional>
#include <string>
#include <string_view>

#include "design/structures.hpp"

namespace app {
class MainWindow;
}
namespace form {
class Gestures;
}

namespace gui {

// Sets the inputs the designer shares with the options panel (base copper, plating, Er, temperature
// rise and ambient) to the main window's present values, where `inputs` has them, the units agree
// and the text is readable.
void TakeBoardInputs(app::MainWindow& form, design::Inputs& inputs);

// A copper thickness that is a weight of the copper lists, as the same weight in the other unit
// system (1 oz is 1.4 mils but 0.035 mm); nothing for any other value or input.
std::optional<double> SameCopperWeight(std::string_view input, double value, calc::UnitSystem to);

struct CopyOutcome {
    bool copied = false;  // false: the user chose to copy nothing, or the units differ
    std::string note;     // what was not copied or left as it was; empty when all was copied
};

// Turns to the structure's page, picks the structure, types every input the page has a field
// for, and presses "Solve!". Inputs every page shares (copper weights, Er, temperatures) change
// only when the user says Yes to a question that names each change; a copper thickness the
// copper lists do not hold is said so before anything is copied.
CopyOutcome CopyToPage(app::MainWindow& form, const form::Gestures& gestures, const design::Inputs& inputs);

}  // namespace gui

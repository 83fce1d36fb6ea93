#pragma once

#include <string>
#include <vector>

#include "app/calculator_page.hpp"

namespace app {

// The pages' side of the unit system switch, which the program supplies: it knows every page's
// unit texts and typed lengths, and converts them in one fixed order across the pages.
class UnitSwitchPages {
public:
    virtual ~UnitSwitchPages() = default;
    // Sets the unit texts beside the inputs (and what else shows the unit system) for `to`.
    virtual void ShowUnitTexts(calc::UnitSystem to) = 0;
    // Rewrites every typed length that reads as a number in `to`. A text that is not a number
    // keeps its text and the others are converted all the same; the conversion message of each
    // such text is returned, in the order of conversion, for the switch to show once it has
    // finished.
    virtual std::vector<std::string> ConvertTypedValues(calc::UnitSystem to) = 0;
};

}  // namespace app

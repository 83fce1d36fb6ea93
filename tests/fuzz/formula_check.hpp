#pragma once

// Whether the impedance page shows what its formula gives for the inputs on its screen: the
// designer's analysis (the pages' own formula functions and argument conversions) run on the texts
// of the page's fields and the chosen copper weights, compared with the Zo the page shows — a
// number to its printed digits, or "Error" where the formula has no finite answer.

#include <string>

#include "app/main_window.hpp"

namespace fuzz {

// What disagrees ("Edit70 shows '50.1234 Ohms', the formula gives 51.0"), or an empty text when
// the page agrees or is not the impedance page with board copper from the lists.
std::string ImpedanceDisagreement(app::MainWindow& main, bool manualCopper);

}  // namespace fuzz

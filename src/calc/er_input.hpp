#pragma once

// The board's dielectric constant (the options panel's Er field) as the pages read it. Each page
// refuses the Er its formulas cannot take: it says so, resets the field and, depending on the
// page, solves again from the reset value, stops this pass or goes on with the reset value.

#include "app/main_window.hpp"

#include <optional>

namespace calc {

// One end of the range of Er a page accepts.
struct ErBound {
    double value;
    bool valueRefused;  // whether Er equal to `value` is out too
    const char* message;
    double resetValue;      // `resetText` as a number: what the pass goes on with
    const char* resetText;  // with a point; written with the user's separator
};

struct ErLimits {
    ErBound lowest;
    std::optional<ErBound> highest;
};

// Er of 1 and above.
inline constexpr ErLimits kErFromOne{{1, false, "Minimum dielectric constant value can't be less than 1", 1, "1"},
                                     std::nullopt};
// The via's capacitance and impedance take Er from 1 to 350.
inline constexpr ErLimits kViaEr{
    kErFromOne.lowest, ErBound{350, false, "Maximum dielectric constant value can't be greater than 350", 350, "350"}};
// The microstrip models need Er above 1; the impedance page resets to 1.01 and the Er effective
// page to 1.001, each its own step above.
inline constexpr ErLimits kImpedanceEr{{1, true, "Minimum Er value can't be less than or equal to 1", 1.01, "1.01"},
                                       std::nullopt};
inline constexpr ErLimits kErEffectiveEr{{1, true, "Minimum Er value can't be less than or equal to 1", 1.001, "1.001"},
                                         std::nullopt};

// Whether a reset runs the solve cycle again (its nested pass then shows every result for the
// reset value) or leaves the running pass to go on or stop.
enum class AfterErReset { SolveAgain, ThisPassOnly };

struct ErReading {
    double value;  // as typed, or the reset value
    bool reset;    // out of range: the message was shown and the field reset
};

// Reads the Er field; text that is not a number stops the handler with the run time's message.
ErReading ReadBoardEr(app::MainWindow& form, const ErLimits& limits, AfterErReset after);

}  // namespace calc

/*
 * Tests the typed Er against a page's limits, the optional upper bound first. A broken bound shows
 * its message, rewrites the field with its reset text, reruns the cycle for SolveAgain and returns
 * the reset value.
 */
#include "calc/er_input.hpp"

namespace calc {

namespace {

// valueRefused puts the bound itself out of range, so an Er of exactly 1 fails kImpedanceEr.
bool Below(double er, const ErBound& lowest) { return lowest.valueRefused ? er <= lowest.value : er < lowest.value; }

bool Above(double er, const ErBound& highest) {
    return highest.valueRefused ? er >= highest.value : er > highest.value;
}

}  // namespace

ErReading ReadBoardEr(app::MainWindow& form, const ErLimits& limits, AfterErReset after) {
    const double er = form.Read(form.substrateEr);
    const ErBound* broken = nullptr;
    if (limits.highest && Above(er, *limits.highest)) broken = &*limits.highest;
    else if (Below(er, limits.lowest)) broken = &limits.lowest;
    if (!broken) return {er, false};

    form.ShowMessage(broken->message);
    form.WriteReset(form.substrateEr, broken->resetText);
    if (after == AfterErReset::SolveAgain) form.RunSolveCycle();
    return {broken->resetValue, true};
}

}  // namespace calc

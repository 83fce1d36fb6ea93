#pragma once

#include <array>
#include <span>

namespace calc {

// Ohm's law: the quantity solved for, in the order of the "Solve For" list.
enum class OhmsLawUnknown { Volts = 0, Amps = 1, Ohms = 2 };

struct OhmsLawResult {
    double value;  // the quantity solved for
    double watts;  // P = V x I
};

// Solves for `unknown` from the other two quantities, given in the order of the form's rows:
// Volts from (amps, ohms), Amps from (volts, ohms), Ohms from (volts, amps).
// A zero divisor gives a non-finite value (the page shows "Error").
OhmsLawResult OhmsLaw(OhmsLawUnknown unknown, double first, double second);

struct LedResistorResult {
    double ohms;
    double watts;
};

// Series resistor that sets an LED's current from a supply: R = (V - Vf) / I.
LedResistorResult LedSeriesResistor(double supplyVolts, double forwardVolts, double currentMilliamps);

inline constexpr int kMaxDividerResistors = 4;

struct DividerResult {
    double totalOhms;
    double amps;
    std::array<double, kMaxDividerResistors> volts{};  // across each resistor
    std::array<double, kMaxDividerResistors> watts{};  // dissipated in each resistor
};

// A chain of series resistors across a voltage: the current, and each resistor's share.
DividerResult ResistorDivider(double volts, std::span<const double> ohms);

}  // namespace calc

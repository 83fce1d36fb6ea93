#pragma once

// DC resistance, power and voltage drop of a copper conductor.

namespace calc {

// Resistivity of copper at 20 °C in the program's two forms: ohm-mils (length in mils) and
// the Metric form (length in mm); both take the cross-section in square mils.
inline constexpr double kCopperResistivityMils = 0.0006787;
inline constexpr double kCopperResistivityMm = 0.0265;
// Temperature coefficient of copper resistance, per °C, referred to 20 °C.
inline constexpr double kCopperTemperatureCoefficient = 0.00393;

// Resistivity at the conductor temperature from its value at 20 °C.
double CopperResistivity(double resistivityAt20C, double conductorTemperatureC);

// Resistance of one of `count` equal conductors sharing the total cross-section `areaSqMils`.
double ConductorResistance(double resistivity, double length, double areaSqMils, double count = 1);

// Power in watts and the same power in dBm.
double PowerDissipation(double currentA, double resistanceOhms);
double PowerInDbm(double powerW);

}  // namespace calc

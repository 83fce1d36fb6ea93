/*
 * Copper resistivity corrected linearly from its 20 °C value, the resistance of one of several
 * conductors sharing an area, and power in watts and dBm.
 */
#include "calc/current/conductor_resistance.hpp"

#include <cmath>

namespace calc {

double CopperResistivity(double resistivityAt20C, double conductorTemperatureC) {
    return ((conductorTemperatureC - 20) * kCopperTemperatureCoefficient + 1) * resistivityAt20C;
}

double ConductorResistance(double resistivity, double length, double areaSqMils, double count) {
    return resistivity * length / (areaSqMils / count);
}

double PowerDissipation(double currentA, double resistanceOhms) { return currentA * currentA * resistanceOhms; }

// Milliwatts referred to 1 mW, so 1 W gives 30 dBm.
double PowerInDbm(double powerW) { return 10 * std::log10(powerW * 1000); }

}  // namespace calc

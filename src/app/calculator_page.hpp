#pragma once

#include "calc/units.hpp"

namespace app {

// The twenty pages in tab order.
enum class CalculatorPage : int {
    ViaProperties = 0,
    ConductorProperties = 1,
    BandwidthAndLength = 2,
    DifferentialPairs = 3,
    PadstackCalculator = 4,
    MechanicalInformation = 5,
    ConductorSpacing = 6,
    ConductorImpedance = 7,
    ConversionData = 8,
    PlanarInductors = 9,
    PlaneCalculator = 10,
    Thermal = 11,
    FusingCurrent = 12,
    EmbeddedResistors = 13,
    PpmCalculator = 14,
    CrosstalkCalculator = 15,
    WavelengthCalculator = 16,
    ErEffective = 17,
    OhmsLaw = 18,
    Reactance = 19,
};

inline constexpr int kPageCount = 20;

}  // namespace app

#pragma once

namespace calc {

// Junction temperature of a device: its dissipated power times the thermal resistance from
// junction to air, above the ambient.
inline double JunctionTemperature(double thermalResistanceCPerW, double powerW, double ambientC) {
    return powerW * thermalResistanceCPerW + ambientC;
}

}  // namespace calc

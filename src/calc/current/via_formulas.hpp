#pragma once

#include "calc/current/ipc_current_model.hpp"
#include "calc/units.hpp"

// Electrical and thermal figures of a plated via: barrel cross-section, current for a
// temperature rise, capacitance to a plane, inductance, resonance, impedance, step response,
// resistance, power and thermal resistance. Pure functions over plain numbers.

namespace calc {

// Resistivity of copper at 20 degrees: ohms times square mils per mil of length, and per mm of
// length (lengths in mm, cross-section still in square mils).
inline constexpr double kCopperResistivityPerMil = 0.0006787;
inline constexpr double kCopperResistivityPerMm = 0.0265;

// Plated barrel cross-section: the annulus of plating t around the finished hole d (square
// units of the inputs).
double ViaBarrelArea(double hole, double plating);

// How the current model is set in Program Options and by the substrate.
struct ViaCurrentModel {
    IpcVersion version = IpcVersion::Ipc2152WithModifiers;
    UnitSystem units = UnitSystem::Imperial;
    bool viaHeightUsed = true;  // "Disable Via Height for via current" clear
    double materialFactor = 1.0;
};

// Current (A) that heats the barrel by the rise. The IPC-2152 factors are looked up with the
// cross-section in the table's own unit (square mils, or mm² in Metric) and the via height in
// mils or mm.
double ViaCurrent(const ViaCurrentModel& model, double areaSqMils, double tableArea, double riseC, double height);

// Capacitance (pF) of a via pad inside a plane opening; lengths in inches. A geometry that gives
// a negative value counts as none.
double ViaCapacitance(double er, double heightIn, double padIn, double openingIn);

// Inductance (nH) of the barrel; lengths in inches. Short, wide barrels where the model turns
// negative count as none.
double ViaInductance(double heightIn, double holeIn);

// Resonant frequency (MHz) of the via's own inductance and capacitance.
double ViaResonantFrequency(double inductanceNh, double capacitancePf);

// Characteristic impedance (ohms) of the via.
double ViaImpedance(double inductanceNh, double capacitancePf);

// 10-90 % step response (ps) the via adds: its capacitance against half its own impedance.
double ViaStepResponse(double capacitancePf, double impedanceOhms);

// Resistivity at the conductor temperature from its value at 20 degrees.
double CopperResistivityAt(double conductorTemperatureC, double resistivityAt20);

// DC resistance (ohms) of a barrel of the given length and cross-section (square mils).
double ViaResistance(double length, double areaSqMils, double resistivity);

// Power in dBm from watts.
double PowerDbm(double watts);

// Thermal resistance (degrees per watt) of the copper barrel, length in inches.
double ViaThermalResistance(double heightIn, double areaSqMils);

}  // namespace calc

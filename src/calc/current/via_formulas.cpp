#include "calc/current/via_formulas.hpp"

#include <cmath>

namespace calc {

namespace {
constexpr double kPi = 3.14159;
constexpr double kTwoPi = 6.28318;
constexpr double kCopperTemperatureCoefficient = 0.00393;
constexpr double kCopperConductivity = 10.008;  // W per inch and degree
}  // namespace

double ViaBarrelArea(double hole, double plating) {
    const double outside = 2 * plating + hole;
    return kPi * 0.25 * outside * outside - kPi * 0.25 * hole * hole;
}

double ViaCurrent(const ViaCurrentModel& model, double areaSqMils, double tableArea, double riseC, double height) {
    const double current = IpcCurrentCapacity(areaSqMils, riseC, kIpcInternalK);
    if (model.version != IpcVersion::Ipc2152WithModifiers) return current;
    const double thickness = model.viaHeightUsed ? BoardThicknessModifier(height, model.units) : 1.0;
    return current * Ipc2152Modifier(riseC, tableArea, model.units) * thickness * model.materialFactor;
}

double ViaCapacitance(double er, double heightIn, double padIn, double openingIn) {
    const double c = 1.41 * er * heightIn * padIn / (openingIn - padIn);
    return c < 0 ? 0 : c;
}

double ViaInductance(double heightIn, double holeIn) {
    const double l = 5.08 * heightIn * (std::log(4 * heightIn / holeIn) + 1);
    return l < 0 ? 0 : l;
}

double ViaResonantFrequency(double inductanceNh, double capacitancePf) {
    return 1 / (kTwoPi * std::sqrt(inductanceNh * 1e-9 * capacitancePf * 1e-12)) * 1e-6;
}

double ViaImpedance(double inductanceNh, double capacitancePf) {
    return std::sqrt(inductanceNh / (capacitancePf * 0.001));
}

double ViaStepResponse(double capacitancePf, double impedanceOhms) {
    return 2.2 * capacitancePf * (impedanceOhms * 0.5);
}

double CopperResistivityAt(double conductorTemperatureC, double resistivityAt20) {
    return (1 + kCopperTemperatureCoefficient * (conductorTemperatureC - 20)) * resistivityAt20;
}

double ViaResistance(double length, double areaSqMils, double resistivity) { return length * resistivity / areaSqMils; }

double PowerDbm(double watts) { return 10 * std::log10(watts * 1000); }

double ViaThermalResistance(double heightIn, double areaSqMils) {
    return heightIn / (areaSqMils * 0.001 * kCopperConductivity) * 1000;
}

}  // namespace calc

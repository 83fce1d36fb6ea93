#include "calc/current/conductor_capacity.hpp"

#include "calc/current/conductor_resistance.hpp"
#include "calc/current/skin_depth.hpp"
#include "calc/units.hpp"

namespace calc {

ConductorCurrent ConductorCurrentForWidth(double width, const ConductorCase& conductor) {
    const bool metric = conductor.units == UnitSystem::Metric;
    ConductorCurrent out;
    out.area = ConductorCrossSection(width, conductor.thickness, conductor.etch, conductor.conductors);
    out.areaSqMils = metric ? out.area * kSquareMilsPerSquareMm : out.area;
    const double ipcCurrent =
        IpcCurrentCapacity(out.areaSqMils, conductor.riseC, IpcCoefficient(conductor.version, conductor.externalLayer));
    if (conductor.version != IpcVersion::Ipc2152WithModifiers) {
        out.current = ipcCurrent;
        return out;
    }
    const ConductorBoard& board = conductor.board;
    const double riseFactor = Ipc2152Modifier(conductor.riseC, out.area, conductor.units);
    const double thicknessFactor = BoardThicknessModifier(board.thickness, conductor.units);
    const double planeFactor =
        board.plane ? PlaneModifier(board.planeDistance, board.planeCopper, conductor.units) : 1.0;
    // The total cross-section's current is shared by the parallel conductors (dividing by one
    // conductor changes nothing). The order of the factors is the one the results were always
    // computed in.
    out.current = ipcCurrent * riseFactor * thicknessFactor / conductor.conductors * planeFactor * board.materialFactor;
    return out;
}

ConductorWidth ConductorWidthForCurrent(double currentA, const ConductorCase& conductor) {
    ConductorWidth out;
    out.areaSqMils =
        IpcAreaForCurrent(currentA, conductor.riseC, IpcCoefficient(conductor.version, conductor.externalLayer));
    out.area = conductor.units == UnitSystem::Metric ? out.areaSqMils * kSquareMmPerSquareMil : out.areaSqMils;
    out.width = ConductorWidthForCrossSection(out.area, conductor.thickness, conductor.etch);
    return out;
}

ConductorDc ConductorDcResults(UnitSystem units, double conductorTemperatureC, double length, double areaSqMils,
                               double conductors, double currentA) {
    const double resistivity = CopperResistivity(
        units == UnitSystem::Metric ? kCopperResistivityMm : kCopperResistivityMils, conductorTemperatureC);
    ConductorDc out;
    out.resistance = ConductorResistance(resistivity, length, areaSqMils, conductors);
    out.power = PowerDissipation(currentA, out.resistance);
    out.powerDbm = PowerInDbm(out.power);
    out.voltageDrop = currentA * out.resistance;
    return out;
}

ConductorSkinDepth SkinDepthInConductor(UnitSystem units, double frequencyMHz, double thickness) {
    const bool metric = units == UnitSystem::Metric;
    const double depthMetres = SkinDepthMetres(frequencyMHz);
    ConductorSkinDepth out;
    out.depth = metric ? MetresToMicrometres(depthMetres) : MetresToMils(depthMetres);
    out.halfThickness = metric ? thickness / 2 * kMicrometresPerMm : thickness / 2;
    out.percentage = out.depth / out.halfThickness * 100;
    return out;
}

}  // namespace calc

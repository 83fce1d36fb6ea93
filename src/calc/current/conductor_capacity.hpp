#pragma once

#include "calc/current/conductor_cross_section.hpp"
#include "calc/current/ipc_current_model.hpp"

// One printed conductor as a whole: the current its cross-section carries for a temperature rise
// (with the IPC-2152 modifiers when that model is chosen) or the width that carries a current,
// then its DC resistance, power and voltage drop, and how deep the skin effect reaches into it.
// Lengths are mils (Imperial) or mm (Metric) throughout; cross-sections square mils or mm².

namespace calc {

// The inputs' limits in one unit system.
struct ConductorLimits {
    double leastLength;  // also the least PCB thickness and plane distance
    double mostLength;
};
inline constexpr ConductorLimits kConductorLimitsMils = {1, 40000};
inline constexpr ConductorLimits kConductorLimitsMm = {0.0254, 1016};
inline constexpr double kLeastParallelConductors = 2;

inline const ConductorLimits& ConductorLimitsIn(UnitSystem units) {
    return units == UnitSystem::Metric ? kConductorLimitsMm : kConductorLimitsMils;
}

// The board around the conductor, for the IPC-2152 modifiers.
struct ConductorBoard {
    double thickness = 0;  // PCB thickness
    bool plane = false;
    double planeDistance = 0;  // read only with a plane
    PlaneCopper planeCopper = PlaneCopper::HalfOrOneOunce;
    double materialFactor = 1;
};

// What the current model needs to know of a conductor besides its width or current.
struct ConductorCase {
    UnitSystem units = UnitSystem::Imperial;
    IpcVersion version = IpcVersion::Ipc2152WithModifiers;
    EtchFactor etch = EtchFactor::OneToOne;
    bool externalLayer = false;
    double riseC = 0;
    double thickness = 0;   // copper, plating included on external layers
    double conductors = 1;  // parallel conductors sharing the cross-section
    ConductorBoard board;
};

struct ConductorCurrent {
    double area = 0;        // of all conductors together, in the unit system's square unit
    double areaSqMils = 0;  // the same in square mils, for the IPC relation and the resistance
    double current = 0;     // amperes, per conductor
};

// The current of `width`-wide conductors. Only IPC-2152 with modifiers applies the rise,
// board-thickness, plane and material factors; parallel conductors share the total current.
ConductorCurrent ConductorCurrentForWidth(double width, const ConductorCase& conductor);

struct ConductorWidth {
    double area = 0;  // in the unit system's square unit
    double areaSqMils = 0;
    double width = 0;
};

// The width of one conductor that `currentA` raises by the rise: the IPC relation inverted,
// without modifiers.
ConductorWidth ConductorWidthForCurrent(double currentA, const ConductorCase& conductor);

struct ConductorDc {
    double resistance = 0;  // of one conductor
    double power = 0;
    double powerDbm = 0;
    double voltageDrop = 0;
};

// DC results of one of `conductors` conductors carrying `currentA` at the conductor temperature.
ConductorDc ConductorDcResults(UnitSystem units, double conductorTemperatureC, double length, double areaSqMils,
                               double conductors, double currentA);

struct ConductorSkinDepth {
    double depth = 0;          // mils, or micrometres in Metric; not finite at DC
    double halfThickness = 0;  // in the depth's unit
    double percentage = 0;     // of the half thickness, uncapped
};

// Skin depth at `frequencyMHz` in copper `thickness` thick (mils or mm).
ConductorSkinDepth SkinDepthInConductor(UnitSystem units, double frequencyMHz, double thickness);

}  // namespace calc

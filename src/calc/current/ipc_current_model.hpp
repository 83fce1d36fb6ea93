#pragma once

#include "calc/units.hpp"

#include <array>

// The IPC current-capacity model shared by the via and conductor pages: the IPC-2221 relation
// between current, temperature rise and copper cross-section, its inverse, and the IPC-2152
// correction factors (rise and cross-section, board thickness, plane beneath the conductor).
// Pure functions over plain numbers.

namespace calc {

// The Program Options choice of current model (settings value `IPC_Version`).
enum class IpcVersion { Ipc2152WithModifiers = 0, Ipc2152WithoutModifiers = 1, Ipc2221A = 2 };

// IPC-2221 coefficients: every via and conductor uses the internal one, except an external
// conductor in IPC-2221A mode.
inline constexpr double kIpcInternalK = 0.024;
inline constexpr double kIpcExternalK = 0.048;
inline constexpr double kIpcRiseExponent = 0.44;
inline constexpr double kIpcAreaExponent = 0.725;

// The coefficient k for a conductor (vias always take the internal one).
double IpcCoefficient(IpcVersion version, bool externalLayer);

// Current in amperes that raises a cross-section (square mils) by `riseC` degrees.
double IpcCurrentCapacity(double areaSqMils, double riseC, double k);

// Cross-section in square mils that a current raises by `riseC` degrees: the inverse of
// IpcCurrentCapacity.
double IpcAreaForCurrent(double currentA, double riseC, double k);

// IPC-2152 factor by temperature rise and cross-section; the area is in square mils (Imperial)
// or mm² (Metric), each looked up in its own table.
double Ipc2152Modifier(double riseC, double area, UnitSystem units);

// IPC-2152 board-thickness factor; the thickness is in mils (Imperial) or mm (Metric).
double BoardThicknessModifier(double thickness, UnitSystem units);

// The plane thickness choice of a conductor's board (`planeThicknessList`).
enum class PlaneCopper { HalfOrOneOunce = 0, TwoOunce = 1 };

// IPC-2152 factor of a copper plane at a distance (mils or mm) from the conductor.
double PlaneModifier(double distance, PlaneCopper plane, UnitSystem units);

// --- tables ---------------------------------------------------------------------------------
// Bands are closed below and open above; a value below the last bound falls in the last band.

// Cross-section columns of the IPC-2152 tables, largest first: lower bound of each column but
// the last (< 10 square mils, < 0.0065 mm²).
inline constexpr int kIpc2152Columns = 17;
inline constexpr std::array<double, kIpc2152Columns - 1> kIpc2152AreaBoundsSqMils = {
    700, 600, 500, 400, 300, 200, 100, 90, 80, 70, 60, 50, 40, 30, 20, 10};
inline constexpr std::array<double, kIpc2152Columns - 1> kIpc2152AreaBoundsSqMm = {
    0.4516, 0.3871, 0.3226, 0.2581, 0.1935, 0.129,  0.0645, 0.0581,
    0.0516, 0.0452, 0.0387, 0.0323, 0.0258, 0.0194, 0.0129, 0.0065};

// Rows by temperature rise: <= 20, 20 to 60, 60 to 100, >= 100 degrees.
using Ipc2152Row = std::array<double, kIpc2152Columns>;

inline constexpr std::array<Ipc2152Row, 4> kIpc2152FactorsImperial = {{
    // clang-format off
    // >=700 600   500   400   300   200   100   90    80    70    60    50    40    30    20    10    <10
    {1.08, 1.11, 1.2,  1.17, 1.26, 1.35, 1.5,  1.55, 1.58, 1.65, 1.66, 1.68, 1.8,  1.85, 1.95, 2.28, 2.28},
    {1.21, 1.24, 1.28, 1.32, 1.37, 1.46, 1.62, 1.65, 1.69, 1.7,  1.73, 1.78, 1.81, 1.89, 2.0,  2.25, 2.25},
    {1.23, 1.26, 1.33, 1.35, 1.43, 1.51, 1.63, 1.68, 1.72, 1.74, 1.77, 1.82, 1.85, 1.85, 2.08, 2.23, 2.23},
    {1.32, 1.37, 1.44, 1.42, 1.49, 1.52, 1.69, 1.72, 1.83, 1.82, 1.83, 1.92, 2.07, 1.97, 2.03, 2.25, 2.25},
    // clang-format on
}};

// The Metric table differs in one cell: 60 to 100 degrees, column 30-40 square mils, 1.95.
inline constexpr std::array<Ipc2152Row, 4> kIpc2152FactorsMetric = {{
    // clang-format off
    // >=0.4516 ...                                                                      0.0065 <0.0065
    {1.08, 1.11, 1.2,  1.17, 1.26, 1.35, 1.5,  1.55, 1.58, 1.65, 1.66, 1.68, 1.8,  1.85, 1.95, 2.28, 2.28},
    {1.21, 1.24, 1.28, 1.32, 1.37, 1.46, 1.62, 1.65, 1.69, 1.7,  1.73, 1.78, 1.81, 1.89, 2.0,  2.25, 2.25},
    {1.23, 1.26, 1.33, 1.35, 1.43, 1.51, 1.63, 1.68, 1.72, 1.74, 1.77, 1.82, 1.85, 1.95, 2.08, 2.23, 2.23},
    {1.32, 1.37, 1.44, 1.42, 1.49, 1.52, 1.69, 1.72, 1.83, 1.82, 1.83, 1.92, 2.07, 1.97, 2.03, 2.25, 2.25},
    // clang-format on
}};

struct BoardThicknessBand {
    double fromMils;
    double fromMm;
    double factor;
};

inline constexpr std::array<BoardThicknessBand, 11> kBoardThicknessBands = {{
    // clang-format off
    // from mils  from mm   factor
    {100,         2.54,     1.3},
    { 90,         2.286,    1.2},
    { 80,         2.032,    1.1},
    { 70,         1.778,    1.0},
    { 60,         1.524,    0.95},
    { 50,         1.27,     0.85},
    { 40,         1.016,    0.75},
    { 30,         0.762,    0.67},
    { 20,         0.508,    0.58},
    { 10,         0.254,    0.48},
    {  0,         0,        0.4},   // below 10 mils (0.254 mm), down to any value
    // clang-format on
}};

struct PlaneBand {
    double fromMils;
    double fromMm;
    double halfOrOneOunce;
    double twoOunce;
};

// The nearest band (>= 100 mils) is below the next one: that is the published table.
inline constexpr std::array<PlaneBand, 11> kPlaneBands = {{
    // clang-format off
    // from mils  from mm   0.5/1oz  2oz
    {100,         2.54,     1.2,     1.24},
    { 90,         2.286,    1.3,     1.34},
    { 80,         2.032,    1.33,    1.37},
    { 70,         1.778,    1.37,    1.41},
    { 60,         1.524,    1.39,    1.43},
    { 50,         1.27,     1.42,    1.46},
    { 40,         1.016,    1.45,    1.49},
    { 30,         0.762,    1.48,    1.52},
    { 20,         0.508,    1.52,    1.56},
    { 10,         0.254,    1.55,    1.59},
    {  0,         0,        1.59,    1.63},  // below 10 mils (0.254 mm), down to any value
    // clang-format on
}};

}  // namespace calc

#pragma once

// Minimum electrical clearance between conductors (IPC-2221B electrical conductor spacing):
// tabulated up to 500 V, extrapolated linearly above.

#include "calc/layout/layout_units.hpp"

#include <array>

namespace calc::layout {

// Device types in column order of the table.
enum class SpacingDevice { B1, B2, B3, B4, A5, A6, A7 };
inline constexpr int kSpacingDevices = 7;

// Voltage bands in row order: "0 -15V" ... "301 - 500V", then "> 500V" (extrapolated).
inline constexpr int kTabulatedVoltageBands = 9;
inline constexpr int kAbove500VBand = 9;

using SpacingRow = std::array<double, kSpacingDevices>;

// Both tables are the standard's figures as they stand (the Imperial one is not converted at run
// time); each entry is shown with two decimals ("0.05 mm", "1.97 mils").
inline constexpr SpacingRow kMetricSpacingMm[kTabulatedVoltageBands] = {
    // clang-format off
    //  B1    B2    B3     B4    A5    A6    A7
    {0.05, 0.10, 0.10,  0.05, 0.13, 0.13, 0.13},  // 0 -15V
    {0.05, 0.10, 0.10,  0.05, 0.13, 0.25, 0.13},  // 16 - 30V
    {0.10, 0.60, 0.60,  0.13, 0.13, 0.40, 0.13},  // 31 - 50V
    {0.10, 0.60, 1.50,  0.13, 0.13, 0.50, 0.13},  // 51 - 100V
    {0.20, 0.60, 3.20,  0.40, 0.40, 0.80, 0.40},  // 101 - 150V
    {0.20, 1.25, 3.20,  0.40, 0.40, 0.80, 0.40},  // 151 - 170V
    {0.20, 1.25, 6.40,  0.40, 0.40, 0.80, 0.40},  // 171 - 250V
    {0.20, 1.25, 12.50, 0.40, 0.40, 0.80, 0.80},  // 251 - 300V
    {0.25, 2.50, 12.50, 0.80, 0.80, 1.50, 0.80},  // 301 - 500V
    // clang-format on
};

inline constexpr SpacingRow kImperialSpacingMils[kTabulatedVoltageBands] = {
    // clang-format off
    //  B1    B2     B3      B4     A5     A6     A7
    {1.97, 3.94,  3.94,   1.97,  5.12,  5.12,  5.12},   // 0 -15V
    {1.97, 3.94,  3.94,   1.97,  5.12,  9.84,  5.12},   // 16 - 30V
    {3.94, 23.62, 23.62,  5.12,  5.12,  15.75, 5.12},   // 31 - 50V
    {3.94, 23.62, 59.06,  5.12,  5.12,  19.69, 5.12},   // 51 - 100V
    {7.87, 23.62, 125.98, 15.75, 15.75, 31.50, 15.75},  // 101 - 150V
    {7.87, 49.21, 125.98, 15.75, 15.75, 31.50, 15.75},  // 151 - 170V
    {7.87, 49.21, 251.97, 15.75, 15.75, 31.50, 15.75},  // 171 - 250V
    {7.87, 49.21, 492.13, 15.75, 15.75, 31.50, 31.50},  // 251 - 300V
    {9.84, 98.43, 492.13, 31.50, 31.50, 59.06, 31.50},  // 301 - 500V
    // clang-format on
};

// Above 500 V: spacing = base + (V - 500) * slope. The Imperial figures are these exact decimals.
struct SpacingExtrapolation {
    double metricBaseMm;
    double metricSlopeMmPerVolt;
    double imperialBaseMils;
    double imperialSlopeMilsPerVolt;
};
inline constexpr SpacingExtrapolation kSpacingAbove500V[kSpacingDevices] = {
    // clang-format off
    // metric base  slope     imperial base  slope
    {0.25,          0.0025,   9.8425,        0.098425},  // B1
    {2.5,           0.005,    98.42519,      0.19685},   // B2
    {12.5,          0.025,    492.12598,     0.984252},  // B3
    {0.8,           0.00305,  31.49606,      0.12007},   // B4
    {0.8,           0.00305,  31.49606,      0.12007},   // A5
    {1.5,           0.00305,  59.05512,      0.12007},   // A6
    {0.8,           0.00305,  31.49606,      0.12007},   // A7
    // clang-format on
};

// The lowest voltage the extrapolation accepts.
inline constexpr double kMinimumExtrapolatedVoltage = 501;

// Tabulated spacing for a band 0..8.
double TabulatedSpacing(int band, SpacingDevice device, UnitSystem units);

// Extrapolated spacing above 500 V, for a voltage of at least 501 V.
double ExtrapolatedSpacing(SpacingDevice device, double volts, UnitSystem units);

}  // namespace calc::layout

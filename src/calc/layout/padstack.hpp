#pragma once

// Padstack geometry: pads and thermal reliefs around a drilled hole, BGA lands, the room between
// pads, and the corner-to-corner diagonal of a rectangular pin. Lengths are mils (Imperial) or
// millimetres (Metric); each unit system has its own constants and nothing is converted here.

#include "calc/layout/layout_units.hpp"

#include <limits>

namespace calc::layout {

// --- Thru-hole pads ---------------------------------------------------------------------------

// Finished drill diameters the thru-hole calculator accepts; larger holes are routed out.
struct DrillRange {
    double minimum;
    double maximum;
};
inline constexpr DrillRange kImperialThruHoleDrill{1, 250};      // mils
inline constexpr DrillRange kMetricThruHoleDrill{0.0254, 6.35};  // mm

enum class DrillCheck { InRange, BelowMinimum, AboveMaximum };

// Hole type list, in order: "Custom" is a plated hole with the default drill, every other entry a
// non-plated hole of fixed size (tooling and mounting holes for screw sizes #2 to #10).
struct HoleType {
    const char* name;
    double drillMils;
    double drillMm;
};
inline constexpr HoleType kHoleTypes[] = {
    // clang-format off
    // name          drill (mils)  drill (mm)
    {"Custom",       32,           0.8128},
    {"Std Tooling",  125,          3.175},
    {"NP MTG #2",    106,          2.6924},
    {"NP MTG #4",    136,          3.4544},
    {"NP MTG #6",    156,          3.9624},
    {"NP MTG #8",    185,          4.699},
    {"NP MTG #10",   209,          5.3086},
    // clang-format on
};
DrillCheck CheckThruHoleDrill(double drill, UnitSystem units);

// Plated hole: one pad size P = D + 2R on every signal layer (it is also the relief's inner
// diameter), and a thermal relief whose outer diameter adds the isolation width on both sides.
struct PlatedPad {
    double pad;
    double reliefOuterDiameter;
};
PlatedPad PlatedThruHolePad(double drill, double annularRing, double isolation);

// Non-plated hole: no copper in the barrel, so the outer layers get the bare hole.
struct NonPlatedPad {
    double externalLayers;
    double internalSignalLayers;
    double internalPlaneLayers;
};
// Inner layers: Imperial adds the held ring on both sides and the isolation width once (plane
// layers only); Metric adds a fixed 1.27 mm to the hole on both and uses neither held value. The
// two unit systems have always differed here.
inline constexpr double kNonPlatedMetricClearance = 1.27;
NonPlatedPad NonPlatedThruHolePad(double drill, double annularRing, double isolation, UnitSystem units);

// Thermal relief spoke width by finished drill diameter: a band applies up to and including its
// drill limit. Shown in the general number form ("6 mils", "0.1524 mm").
struct SpokeWidthBand {
    double drillUpToMils;
    double spokeMils;
    double drillUpToMm;
    double spokeMm;
};
inline constexpr double kAnyDrill = std::numeric_limits<double>::infinity();
inline constexpr SpokeWidthBand kSpokeWidthBands[] = {
    // clang-format off
    // drill up to (mils)  spoke (mils)  drill up to (mm)  spoke (mm)
    {14,                   6,            0.3556,           0.1524},
    {22,                   8,            0.5588,           0.2032},
    {45,                   10,           1.143,            0.254},
    {65,                   15,           1.651,            0.381},
    {124,                  20,           3.1496,           0.508},
    {kAnyDrill,            25,           kAnyDrill,        0.635},
    // clang-format on
};
double ThermalSpokeWidth(double drill, UnitSystem units);

// --- BGA lands (IPC-7351A), millimetres only ---------------------------------------------------

// One row per nominal ball diameter, in list order. Shown with two decimals ("0.55 mm",
// "0.60 mm - 0.50 mm"); the larger variation figure is the recommended land.
struct BgaLand {
    double ballMm;
    double nominalLandMm;
    double variationLargestMm;
    double variationSmallestMm;
};
inline constexpr BgaLand kBgaLands[] = {
    // clang-format off
    // ball    nominal land   variation
    {0.75,     0.55,          0.60, 0.50},
    {0.65,     0.50,          0.55, 0.45},
    {0.60,     0.45,          0.50, 0.40},
    {0.55,     0.40,          0.45, 0.35},
    {0.50,     0.40,          0.45, 0.35},
    {0.45,     0.35,          0.40, 0.30},
    {0.40,     0.30,          0.35, 0.25},
    {0.35,     0.30,          0.35, 0.25},
    {0.30,     0.25,          0.25, 0.20},
    {0.25,     0.20,          0.20, 0.17},
    {0.20,     0.17,          0.20, 0.14},
    {0.17,     0.15,          0.18, 0.12},
    {0.15,     0.13,          0.15, 0.10},
    // clang-format on
};

// --- Conductor between pads --------------------------------------------------------------------

// The largest pad that still lets a conductor of the given width pass between two pads at the
// given distance with the spacing constraint on both sides, and the ring it leaves around a drill.
// `ringTooSmall` says the minimum ring does not fit: 2 Rmin + D exceeds the pad by more than
// rounding, so a ring exactly equal to the minimum is not flagged.
struct PadForConductorResult {
    double maximumPad;
    double annularRing;
    bool ringTooSmall;
};
PadForConductorResult PadForConductor(double padDistance, double conductorWidth, double spacing, double drill,
                                      double minimumRing);

// The widest conductor that fits between two BGA lands.
double ConductorBetweenBgaLands(double landPitch, double landDiameter, double spacing);

// --- Corner to corner --------------------------------------------------------------------------

// Diagonal of a rectangular pin, c = sqrt(a^2 + b^2) without overflow for large sides, and the
// drill range suggested for it: Imperial c + 2 and c + 11 mils rounded to whole mils, Metric
// c + 0.0508 and c + 0.2794 mm rounded to thousandths; ties round to the even neighbour.
struct PinDiagonal {
    double diagonal;
    double minimumDrill;
    double maximumDrill;
};
PinDiagonal CornerToCorner(double sideA, double sideB, UnitSystem units);

}  // namespace calc::layout

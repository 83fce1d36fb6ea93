#pragma once

// Wire gauge look-up: American Wire Gauge sizes 4/0 to 40 and seven metric wire sizes ("M 2.0" is
// 2.0 tenths of a millimetre), with resistance and ampacity, and the 700 circular mils per ampere
// rule for power transmission.

#include "calc/layout/layout_units.hpp"

#include <string_view>

namespace calc::layout {

// One row per gauge list item, in list order. The two diameters are separate data, not
// conversions of each other, and so are the two resistances (the per-km figures are the
// per-1000-ft ones times 3.28, rounded in places). Resistances and ampacities are shown in the
// shortest general number form followed by " Ohms" / " Amps"; the chassis-wiring ampacity is the
// same in both unit systems.
struct WireGauge {
    std::string_view gauge;
    double diameterInches;
    double ohmsPer1000Feet;
    double diameterMm;
    double ohmsPerKm;
    double chassisWiringAmps;
};

inline constexpr WireGauge kWireGauges[] = {
    // clang-format off
    // gauge    dia in   /1000ft dia mm    /km       chassis A
    {"4/0",     0.46,    0.049,  11.684,   0.16072,  380},
    {"3/0",     0.4096,  0.0618, 10.40384, 0.202704, 328},
    {"2/0",     0.3648,  0.0779, 9.26592,  0.255512, 283},
    {"1/0",     0.3249,  0.0983, 8.25246,  0.322424, 245},
    {"1",       0.2893,  0.1239, 7.34822,  0.406392, 211},
    {"2",       0.2576,  0.1563, 6.54304,  0.512664, 181},
    {"3",       0.2294,  0.197,  5.82676,  0.64616,  158},
    {"4",       0.2043,  0.2485, 5.18922,  0.81508,  135},
    {"5",       0.1819,  0.3133, 4.62026,  1.027624, 118},
    {"6",       0.162,   0.3951, 4.1148,   1.295928, 101},
    {"7",       0.1443,  0.4982, 3.66522,  1.634096, 89},
    {"8",       0.1285,  0.6282, 3.2639,   2.060496, 73},
    {"9",       0.1144,  0.7921, 2.90576,  2.598088, 64},
    {"10",      0.1019,  0.9989, 2.58826,  3.276392, 55},
    {"11",      0.0907,  1.26,   2.30378,  4.1328,   47},
    {"12",      0.0808,  1.588,  2.05232,  5.20864,  41},
    {"13",      0.072,   2.003,  1.8288,   6.56984,  35},
    {"14",      0.0641,  2.525,  1.62814,  8.282,    32},
    {"15",      0.0571,  3.184,  1.45034,  10.44352, 28},
    {"16",      0.0508,  4.016,  1.29032,  13.17248, 22},
    {"17",      0.0453,  5.064,  1.15062,  16.60992, 19},
    {"18",      0.0403,  6.385,  1.02362,  20.9428,  16},
    {"19",      0.0359,  8.051,  0.91186,  26.40728, 14},
    {"20",      0.032,   10.15,  0.8128,   33.292,   11},
    {"21",      0.0285,  12.8,   0.7239,   41.984,   9},
    {"22",      0.0254,  16.14,  0.64262,  52.9392,  7},
    {"23",      0.0226,  20.36,  0.57404,  66.7808,  4.7},
    {"24",      0.0201,  25.67,  0.51054,  84.1976,  3.5},
    {"25",      0.0179,  32.37,  0.45466,  106.1736, 2.7},
    {"26",      0.0159,  40.81,  0.40386,  133.8568, 2.2},
    {"27",      0.0142,  51.47,  0.36068,  168.8216, 1.7},
    {"28",      0.0126,  64.9,   0.32004,  212.872,  1.4},
    {"29",      0.0113,  81.83,  0.28702,  268.4024, 1.2},
    {"30",      0.01,    103.2,  0.254,    338.496,  0.86},
    {"31",      0.0089,  130.1,  0.22606,  426.728,  0.7},
    {"32",      0.008,   164.1,  0.2032,   538.248,  0.53},
    {"33",      0.0071,  206.9,  0.18034,  678.632,  0.43},
    {"34",      0.0063,  260.9,  0.16002,  855.752,  0.33},
    {"35",      0.0056,  329,    0.14224,  1079.12,  0.27},
    {"36",      0.005,   414.8,  0.127,    1360,     0.21},
    {"37",      0.0045,  523.1,  0.1143,   1715,     0.17},
    {"38",      0.004,   659.6,  0.1016,   2163,     0.13},
    {"39",      0.0035,  831.8,  0.0889,   2728,     0.11},
    {"40",      0.0031,  1049,   0.07874,  3440,     0.09},
    {"M 2.0",   0.00787, 169.39, 0.2,      555.61,   0.51},
    {"M 1.8",   0.00709, 207.5,  0.18,     680.55,   0.43},
    {"M 1.6",   0.0063,  260.9,  0.16,     855.752,  0.33},
    {"M 1.4",   0.00551, 339,    0.14,     1114,     0.26},
    {"M 1.25",  0.00492, 428.2,  0.125,    1404,     0.2},
    {"M 1.12",  0.00441, 533.8,  0.112,    1750,     0.163},
    {"M 1",     0.00394, 670.2,  0.1,      2198,     0.126},
    // clang-format on
};

inline constexpr double kCircularMilsPerAmp = 700;

// Diameter in mils of a wire diameter given in inches (Imperial) or millimetres (Metric), the
// units the page keeps its wire diameter in.
double WireDiameterMils(double diameter, UnitSystem units);

// Current for power transmission: the area in circular mils (the diameter in mils squared) over
// 700 circular mils per ampere.
double PowerTransmissionAmps(double diameterMils);

}  // namespace calc::layout

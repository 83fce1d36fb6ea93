#pragma once

// The six single-ended cross-sections of the conductor impedance page, each computed in one
// place for the page and the designer alike: lengths as the user types them (mils, or mm when
// `metric`), the unit each formula was fitted in, the results, and the formula restrictions the
// page flags in red. Copper thickness is the one the structure carries (base plus plating for the
// surface microstrip, base copper for the others). Delay, capacitance and inductance are per inch,
// or per cm when `metric`.

#include "calc/impedance/transmission_lines.hpp"

namespace calc {

// A value against the range its formula was fitted over; both ends count as inside.
struct RangeCheck {
    double value;
    double low;
    double high;

    bool inside() const { return low <= value && value <= high; }
};

// The embedded microstrip and stripline are fitted for widths and heights of 5 to 15 mils, and
// for impedances of 40 to 90 ohms.
RangeCheck LengthRangeCheck(double length, bool metric);
RangeCheck ImpedanceRangeCheck(double zo);

struct MicrostripSolution {
    double zo;
    double erEffective;
    LineConstants perLength;
};
MicrostripSolution SolveMicrostrip(double width, double height, double thickness, double er, double frequencyMHz,
                                   bool metric);

struct EmbeddedMicrostripSolution {
    double zo;
    double erEffective;
    LineConstants perLength;
    RangeCheck width;   // back from inches to mils or mm
    RangeCheck height;  // H1, likewise
    RangeCheck impedance;
    bool buried;  // H2 + T < H1: the conductor is inside the dielectric
};
// H1 the dielectric's total thickness, H2 the conductor's height over its plane.
EmbeddedMicrostripSolution SolveEmbeddedMicrostrip(double width, double height1, double height2, double thickness,
                                                   double er, bool metric);

struct StriplineSolution {
    double zo;
    LineConstants perLength;
    RangeCheck width;
    // The page's text names 2H; its row has always tested H itself.
    RangeCheck height;
    RangeCheck impedance;
};
StriplineSolution SolveStripline(double width, double height, double thickness, double er, bool metric);

// The off-centre and dual striplines are fitted in mils; the copper thickness the information
// panel shows for them has always gone to mils and back.
double ThicknessThroughMils(double thickness, bool metric);

struct OffsetStriplineSolution {
    double zo;
    OffsetStriplineModel model;
    LineConstants perLength;
    bool centred;  // H1 = H2: the centred stripline is the better formula
};
OffsetStriplineSolution SolveOffsetStripline(double width, double height1, double height2, double thickness, double er,
                                             bool metric);

struct DualStriplineSolution {
    double zo;
    LineConstants perLength;
};
DualStriplineSolution SolveDualStripline(double width, double height, double spacing, double thickness, double er,
                                         bool metric);

// The formula has no thickness: the page fixes the copper for it instead.
struct CoplanarWaveguideSolution {
    double zo;
    double erEffective;
    double widthOverHeight;
    bool ratioInside;  // 0.1 < W/H < 2.0, both ends outside
};
CoplanarWaveguideSolution SolveCoplanarWaveguide(double width, double height, double gap, double er);

}  // namespace calc

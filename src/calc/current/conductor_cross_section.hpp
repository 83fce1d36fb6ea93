#pragma once

// Copper cross-section of a printed conductor and its inverse. Any consistent length unit
// (mils giving square mils, or mm giving mm²).

namespace calc {

// The conductor's etch profile (Program Options, settings value `Derating`).
enum class EtchFactor {
    OneToOne = 0,  // "Etch Factor 1:1": the sides slope inwards by the copper thickness
    None = 1,      // a rectangle
};

// Cross-section of `count` equal conductors of width `width` and copper thickness `thickness`
// (count 1 for a single conductor).
double ConductorCrossSection(double width, double thickness, EtchFactor etch, double count = 1);

// Width of one conductor with the given cross-section: the inverse for a single conductor.
double ConductorWidthForCrossSection(double area, double thickness, EtchFactor etch);

}  // namespace calc

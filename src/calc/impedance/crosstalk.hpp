#pragma once

namespace calc {

enum class CrosstalkLayer { Microstrip = 0, Stripline = 1 };

// Delay of the coupled section there and back, in ns: 1.017 ns per foot per root of the
// effective dielectric constant (0.475 Er + 0.67 over a plane, Er between two planes).
double CoupledSectionDelay(double lengthInches, double er, CrosstalkLayer layer);

// Geometry factor of two conductors at spacing S over one plane at height H.
double MicrostripCouplingFactor(double spacing, double height);

// Geometry factor of two conductors between planes H apart, at heights H1 and H2 from one plane
// and horizontal spacing S. Not a number when a conductor lies outside the planes.
double StriplineCouplingFactor(double spacing, double height, double height1, double height2);

// Crosstalk coefficient K: the full geometry factor once the section is electrically long,
// reduced in proportion to delay / rise time while it is short. Not a number for a negative
// result (a negative rise time or length), which has no meaning.
double CrosstalkCoefficient(double geometryFactor, double delayNs, double riseTimeNs);

// 20 log10(K); not finite for K <= 0.
double CrosstalkDb(double coefficient);

}  // namespace calc

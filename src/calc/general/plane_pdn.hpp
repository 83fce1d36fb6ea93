#pragma once

namespace calc {

// Target impedance of a power delivery network: the AC share of the noise budget over the
// transient share of the supply current. Percentages as typed (5 for 5 %).
double TargetImpedance(double supplyVolts, double maximumCurrentAmps, double noiseMarginPercent,
                       double acAllocationPercent, double transientPercent);

// Capacitance in picofarads of two parallel planes (0.225 pF per inch is the permittivity of
// free space), from square inches and mils, or from square millimetres and millimetres.
double PlaneCapacitanceImperial(double er, double areaSquareInches, double spacingMils);
double PlaneCapacitanceMetric(double er, double areaSquareMillimetres, double spacingMillimetres);

// Reactance in ohms of a capacitance in picofarads at a frequency in MHz, with the program's 2 pi.
// A capacitance that is not a number gives none.
double PlaneReactance(double frequencyMHz, double capacitancePf);

}  // namespace calc

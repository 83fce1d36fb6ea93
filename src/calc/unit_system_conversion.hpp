#pragma once

// A value typed in one unit system, as the other reads it: the figures the unit switch writes
// into the fields, and the ones a page converts the values it holds with, so that the two agree
// to the last bit. Lengths are mils or millimetres; thin lengths (copper, spiral conductors)
// mils or micrometres; areas square inches or square millimetres.

namespace calc {

double MilsToMillimetres(double mils);
double MillimetresToMils(double millimetres);

double MilsToMicrometres(double mils);
double MicrometresToMils(double micrometres);

// Areas keep two decimals, rounded half away from zero.
double SquareInchesToSquareMillimetres(double squareInches);
double SquareMillimetresToSquareInches(double squareMillimetres);

}  // namespace calc

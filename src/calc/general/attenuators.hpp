#pragma once

namespace calc {

// Resistors of a matching attenuator pad between a source impedance Zin and a load Zout.
// `onLargerSide` is the resistor that faces the larger of the two impedances (Zin when they
// are equal), `onSmallerSide` the one facing the smaller; `middle` is the third resistor.
struct PadResistors {
    double onLargerSide;
    double onSmallerSide;
    double middle;
};

// PI pad: two shunt resistors at the ends, `middle` in series.
PadResistors PiPad(double attenuationDb, double zin, double zout);

// T pad: two series resistors at the ends, `middle` the shunt between them.
PadResistors TPad(double attenuationDb, double zin, double zout);

// An attenuation of 0 dB has no pad (its shunts are open circuits) and an impedance of zero or
// less has no match: every resistor is NaN. An attenuation too small for the impedance ratio
// gives negative resistors, returned as computed.

}  // namespace calc

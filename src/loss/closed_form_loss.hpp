#pragma once

// The well-known closed-form conductor and dielectric attenuation of microstrip and stripline, to
// set beside the field solution. Attenuation in Np/m; lengths in metres.

namespace loss {

// A microstrip: trace width w and thickness t over height h of a substrate of relative
// permittivity er; zo and erEffective of the line (from whichever model the caller trusts).
struct MicrostripGeometry {
    double w, h, t, er, zo, erEffective;
};

// A centred stripline of width w and thickness t between planes b apart.
struct StriplineGeometry {
    double w, b, t, er, zo;
};

// Conductor loss of a smooth microstrip: Wheeler's incremental-inductance rule applied to
// Hammerstad and Jensen's air impedance with its thickness correction; `surfaceResistance` =
// sqrt(pi f mu0 / sigma), ohms.
double MicrostripConductorLoss(const MicrostripGeometry& g, double surfaceResistance);

// Dielectric loss of a microstrip from its filling factor: k0 er (ereff - 1) tan / (2 sqrt(ereff) (er - 1)).
double MicrostripDielectricLoss(const MicrostripGeometry& g, double frequency, double lossTangent);

// Conductor loss of a stripline by Wheeler's incremental-inductance rule in its textbook closed
// form (Pozar, Microwave Engineering, the stripline section).
double StriplineConductorLoss(const StriplineGeometry& g, double surfaceResistance);

// Dielectric loss of a homogeneous stripline: pi f sqrt(er) tan / c.
double StriplineDielectricLoss(double er, double frequency, double lossTangent);

}  // namespace loss

#pragma once

// Copper roughness: how much a rough surface raises the skin-effect resistance over a smooth one,
// as a factor K(f) >= 1 applied to that surface's share of the resistance.

#include <string>

namespace loss {

enum class RoughnessModel {
    None,              // smooth: K = 1
    HammerstadJensen,  // from Rq: K = 1 + (2/pi) atan(1.4 (Rq/delta)^2), tends to 2
    Huray,             // "cannonball" spheres stacked to the height Rz
    Groisse,           // from Rq: K = 1 + exp(-(delta / (2 Rq))^1.6), tends to 2
};

// One surface's roughness: RMS height `rq` (m) for Hammerstad-Jensen and Groisse, ten-point
// height `rz` (m) for Huray. Where only the other is known, Rz ~ 6 Rq is the usual conversion
// (RoughnessFromRq / RoughnessFromRz do it).
struct Roughness {
    RoughnessModel model = RoughnessModel::None;
    double rq = 0;
    double rz = 0;
};

Roughness RoughnessFromRq(RoughnessModel model, double rq);
Roughness RoughnessFromRz(RoughnessModel model, double rz);

// The factor K for `skinDepth` (m); 1 for a smooth surface.
double RoughnessFactor(const Roughness& roughness, double skinDepth);

// Empty when valid, else why not ("Rq must be ...").
std::string CheckRoughness(const Roughness& roughness);

// The model named as the command line and the files name it: "none", "hammerstad-jensen",
// "huray", "groisse".
const char* RoughnessModelName(RoughnessModel model);
bool ParseRoughnessModel(const std::string& name, RoughnessModel* model);

// Each surface of the copper on its own. A foil's two sides differ (the treated side bonded to
// the laminate is rougher than the drum side), and planes have their own foil.
struct SurfaceRoughness {
    Roughness top;         // conductors' top faces (lines and coplanar grounds)
    Roughness foot;        // conductors' bottom faces
    Roughness sides;       // conductors' side walls
    Roughness planeBelow;  // the face of the plane below that faces the lines
    Roughness planeAbove;  // the face of the plane above that faces the lines
};

}  // namespace loss

#pragma once

// A PCB cross-section for the 2-D field solver: rectangular conductors in a stack of dielectric
// slabs, between optional infinite ground planes, optionally under a conformal solder mask.
// Lengths in metres, x across the board, y up.

#include <optional>
#include <vector>

namespace fieldsolver {

struct Box {
    double left, bottom, right, top;
};

struct Conductor {
    Box box;
    int signal = -1;  // 0 or 1: a driven line; -1: ground at 0 V
};

// A dielectric slab, infinite in x; air wherever no slab is.
struct Layer {
    double bottom, top, er;
};

// Conformal solder mask over the top surface of the stack and the conductors that sit on it.
struct Coating {
    double thickness, er;
};

struct CrossSection {
    std::vector<Layer> layers;
    std::vector<Conductor> conductors;
    std::optional<double> groundBelow;  // y of the top face of an infinite plane below everything
    std::optional<double> groundAbove;  // y of the bottom face of an infinite plane above everything
    std::optional<Coating> mask;
};

}  // namespace fieldsolver

#pragma once

// A PCB cross-section for the 2-D quasi-static field solver. Plain data; lengths in metres,
// x across the board, y up. CheckSection (section_check.hpp) says what a valid one is.
//
// - Dielectric layers are slabs infinite in x, each with its own Er; air wherever no layer is.
//   A layer may hold conductors: a prepreg whose slab covers the copper of its signal layer is
//   the dielectric between and around those traces (resin flowing into the gaps).
// - Conductors are trapezoids: a foot (the bottom face) and a top face, both horizontal, joined
//   by straight side walls. A rectangle is the special case of a top face as wide as the foot;
//   a zero-thickness conductor is a sheet. A conductor may sit on a layer boundary or anywhere
//   inside a layer.
// - Each conductor is a driven line (0 .. N-1, numbered without gaps) or ground at 0 V: a
//   coplanar pour of finite width, or one that continues to the side of the section.
// - Infinite ground planes may lie below and above the conductors, at a layer boundary or
//   inside a layer: what lies beyond a plane is shielded from the lines and takes no part.
// - A conformal solder mask covers the top surface of the stack and the conductors standing
//   on it, with its own thickness over bare laminate and over copper.
//
//     CrossSection s;                                    // a 5 mil microstrip, 1.4 mil copper
//     s.layers = {{0, 10 * mil, 4.2, 0.02}};
//     s.groundBelow = 0;
//     Conductor line{{-2.5 * mil, 10 * mil, 2.5 * mil, 11.4 * mil}, 0};
//     line.topFace = TopFace{-2.0 * mil, 2.0 * mil};     // etched: 1 mil narrower at the top
//     s.conductors = {line};
//     s.mask = Coating{0.8 * mil, 3.5, 0, 0.5 * mil};

#include <optional>
#include <vector>

namespace fieldsolver {

struct Box {
    double left, bottom, right, top;
};

// The top face of a trapezoidal conductor: its two ends in x. It may be narrower than the foot
// (etched copper), wider (copper etched from the other side, foot up), or offset from it.
struct TopFace {
    double left, right;
};

struct Conductor {
    // left, right: the ends of the foot (the bottom face); bottom, top: the heights of the
    // bottom and top faces. Without a top face it is a rectangle, and `box` is all of it.
    Box box;
    int signal = -1;                   // 0 .. N-1: a driven line; -1: ground at 0 V
    std::optional<TopFace> topFace{};  // empty: as wide as the foot
    // A ground pour that continues past its left (right) side out to the side of the section;
    // box.left (box.right) and that end of the top face then only say where the pour is cut
    // off for a picture, the solver treats it as reaching on.
    bool reachesLeft = false, reachesRight = false;
};

// A dielectric slab, infinite in x. The loss tangent is carried for the loss models: the
// static solve does not use it.
struct Layer {
    double bottom, top, er;
    double lossTangent = 0;
};

// Conformal solder mask over the top surface of the stack (the top of the highest layer) and
// over every conductor whose foot stands on that surface: `thickness` over bare laminate,
// `onCopper` over the conductors' top faces and side walls (empty: the same as `thickness`).
struct Coating {
    double thickness, er;
    double lossTangent = 0;
    std::optional<double> onCopper{};
};

struct CrossSection {
    std::vector<Layer> layers;
    std::vector<Conductor> conductors;
    std::optional<double> groundBelow;  // y of the top face of an infinite plane below the conductors
    std::optional<double> groundAbove;  // y of the bottom face of an infinite plane above the conductors
    std::optional<Coating> mask;
};

}  // namespace fieldsolver

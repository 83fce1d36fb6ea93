#pragma once

// Small cross-sections the loss tests share (metres).

#include "fieldsolver/cross_section.hpp"

namespace loss_test {

inline constexpr double kMil = 25.4e-6;

// A rectangular line of width w and thickness t centred between planes b apart, in one dielectric.
inline fieldsolver::CrossSection Stripline(double w, double b, double t, double er, double df) {
    fieldsolver::CrossSection s;
    s.layers = {{0, b, er, df}};
    s.groundBelow = 0;
    s.groundAbove = b;
    s.conductors = {{{-w / 2, (b - t) / 2, w / 2, (b + t) / 2}, 0}};
    return s;
}

// A rectangular line of width w and thickness t on a substrate h thick over a plane.
inline fieldsolver::CrossSection Microstrip(double w, double h, double t, double er, double df) {
    fieldsolver::CrossSection s;
    s.layers = {{0, h, er, df}};
    s.groundBelow = 0;
    s.conductors = {{{-w / 2, h, w / 2, h + t}, 0}};
    return s;
}

// Two such striplines, edge to edge s apart.
inline fieldsolver::CrossSection StriplinePair(double w, double gap, double b, double t, double er, double df) {
    fieldsolver::CrossSection s = Stripline(w, b, t, er, df);
    const double x = (w + gap) / 2;
    s.conductors = {{{-x - w / 2, (b - t) / 2, -x + w / 2, (b + t) / 2}, 0},
                    {{x - w / 2, (b - t) / 2, x + w / 2, (b + t) / 2}, 1}};
    return s;
}

}  // namespace loss_test

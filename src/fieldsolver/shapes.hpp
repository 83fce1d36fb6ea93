#pragma once

// The shapes of a cross-section the boundary-element solver works with: each conductor's
// outline as a polygon, the solder mask's upper surface as a polyline, and the permittivity
// at any point outside the conductors.

#include <vector>

#include "fieldsolver/cross_section.hpp"

namespace fieldsolver {

struct Point {
    double x, y;
};

// The part of the plane the solver represents: dielectric interfaces and reaching pours are cut
// off at `left` and `right`, where the field has died out (or no longer reaches the lines).
struct Span {
    double left, right;
};

// A conductor's outline, counter-clockwise from the left end of its foot; two points (left to
// right) for a sheet. Pours that reach the side end at the span.
struct Outline {
    std::vector<Point> corners;
    bool sheet = false;
    // Corners at the span's ends, where a reaching pour is cut off: no field singularity of
    // interest, so the panels need not be refined there.
    std::vector<bool> cutOff;
};

std::vector<Outline> Outlines(const CrossSection& section, const Span& span);

// Whether `p` lies inside or on the closed outline, with a tolerance.
bool Covers(const Outline& outline, Point p, double tolerance);

// The solder mask's upper surface over the span, left to right (vertical steps as two points
// at one x); empty without a mask. Its lower surface is the top of the stack.
struct MaskSurface {
    std::vector<Point> points;
    double base = 0;  // the top of the stack
    double er = 1;
};

MaskSurface MaskSurfaceOf(const CrossSection& section, const Span& span);

// The relative permittivity at a point outside every conductor.
double PermittivityAt(const CrossSection& section, const MaskSurface& mask, Point p);

}  // namespace fieldsolver

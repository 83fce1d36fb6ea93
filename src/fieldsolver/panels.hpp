#pragma once

// The boundaries of a cross-section cut into straight panels of constant charge density: every
// conductor's surface (split where the dielectric outside it changes) and every interface
// between two dielectrics, cut off at the span's ends. Panels are finest at conductor corners,
// where the charge density is singular, and grow geometrically away from them.

#include <vector>

#include "fieldsolver/cross_section.hpp"
#include "fieldsolver/shapes.hpp"

namespace fieldsolver {

struct Panel {
    Point a, b;
    // The unit normal (b - a) turned clockwise: out of a conductor, or towards the `plus` side.
    Point normal;
    double length;
    int conductor = -1;  // its conductor, or -1 for a dielectric interface
    int line = -1;       // a conductor's driven line, -1 for ground
    bool sheet = false;  // a zero-thickness conductor: charge of both its faces
    // Relative permittivities on the normal's side and on the other; a conductor's outside is
    // `plus` (a sheet has both).
    double plus = 1, minus = 1;

    Point mid() const { return {0.5 * (a.x + b.x), 0.5 * (a.y + b.y)}; }
};

struct PanelRule {
    double cornerFraction;  // the first panel at a corner, as a fraction of the smallest conductor size
    double growth;          // how fast panels grow with the distance from the nearest corner
    int perFace;            // least panels on a conductor face
};

// The conductors' panels first (in the order of their conductors), then the interfaces'.
std::vector<Panel> CutPanels(const CrossSection& section, const Span& span, const PanelRule& rule);

}  // namespace fieldsolver

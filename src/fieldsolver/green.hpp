#pragma once

// The free-space Green's function of the region the ground planes leave, in units where a
// charge density q (surface charge over the vacuum permittivity) on a panel gives the potential
// q times the panel's influence: open space (potential referred to a circle far away), one
// plane (one image), or two planes (the closed form of the whole image series). Near a panel
// the logarithms are integrated exactly; further away by Gauss points.

#include <optional>

#include "fieldsolver/panels.hpp"

namespace fieldsolver {

class Region {
public:
    // `reference`: with no plane, the distance at which the potential is taken as zero.
    Region(std::optional<double> planeBelow, std::optional<double> planeAbove, double reference);

    // The potential at `p` of unit charge density on `panel`.
    double Potential(const Panel& panel, Point p) const;

    // The field at `p` of unit charge density on `panel`; at the panel's own middle, the
    // principal value (without the jump across the charge sheet).
    Point Field(const Panel& panel, Point p, bool self) const;

private:
    double Kernel(Point p, Point source) const;      // the whole Green's function, far from the source
    Point KernelField(Point p, Point source) const;  // minus its gradient in p
    double Smooth(Point p, Point source) const;      // two planes: minus the source and its two nearest images
    Point SmoothField(Point p, Point source) const;

    int planes_;
    double low_ = 0, high_ = 0, spacing_ = 0, logReference_ = 0;
};

}  // namespace fieldsolver

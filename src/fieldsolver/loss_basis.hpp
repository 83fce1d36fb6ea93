#pragma once

// What the loss models need from the static field solution, beside the capacitance matrices:
//
// - The high-frequency current distribution. Once the skin depth is small against the copper,
//   the current crowds into a thin layer whose density along every surface (signal and return,
//   the planes' included) is the surface charge density of the same lines without dielectrics:
//   both follow from the same external field, which for a TEM line is the vacuum electrostatic
//   field. A surface of surface resistance Rs then dissipates Rs times the integral of |Js|^2,
//   so R_ij = sum over surfaces of Rs K(surface) times the integral of Js_i Js_j, where Js_i is
//   the density for 1 A on line i (returning in the grounds and planes). The planes sit in the
//   Green's function: their current is the induced (image) charge of every conductor panel.
// - Each dielectric's share of the capacitance, dC/dEr: G = w sum tan_i Er_i dC/dEr_i, and
//   C(f) follows each material's Er(f) to first order. By finite difference of whole solves on
//   the same panels (the panelling does not depend on Er, so the difference is free of
//   discretisation noise).

#include <array>
#include <string>
#include <vector>

#include "fieldsolver/cross_section.hpp"
#include "fieldsolver/solver.hpp"

namespace fieldsolver {

// The surfaces the current flows on, each with its own roughness.
enum class Surface { Top, Foot, Sides, PlaneBelow, PlaneAbove };
inline constexpr int kSurfaceKinds = 5;

struct LossBasis {
    int lineCount = 0;
    // Maxwell matrices with and without the dielectrics, N x N row-major, F/m.
    std::vector<double> capacitance, vacuumCapacitance;
    // Per dielectric group (the caller's numbering): its share of the capacitance, the sum over
    // its layers (and the mask) of Er_i dC/dEr_i, N x N, F/m. A homogeneous line's one share is C.
    std::vector<std::vector<double>> share;
    // Per surface kind: the integral of Js_i Js_j over those surfaces, N x N, 1/m.
    std::array<std::vector<double>, kSurfaceKinds> currentIntegral;
    // Per line: the copper area of its cross-section, m^2 (all its conductors).
    std::vector<double> copperArea;
    std::string error;  // set when there is no basis
};

// `layerGroup`: each layer's dielectric group (0 .. groups-1; as many entries as layers), and the
// mask's (ignored without a mask). Layers in one group move together (one material).
LossBasis SolveLossBasis(const CrossSection& section, const Options& options, const std::vector<int>& layerGroup,
                         int maskGroup);

}  // namespace fieldsolver

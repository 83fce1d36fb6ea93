#pragma once

// Laplace's equation div(er grad phi) = 0 on a mesh by finite volumes (five-point, permittivity
// per cell, so dielectric interfaces on mesh lines are exact; on a rectilinear mesh it is the
// linear finite-element system of right triangles), one sparse Cholesky factorisation per
// permittivity map and one solve per driven line; capacitance from the field energy.

#include <array>
#include <vector>

#include "fieldsolver/mesh.hpp"

namespace fieldsolver {

struct Excitations {
    int signals = 0;
    std::array<double, 4> capacitance{};  // F/m, signals x signals, row-major (Maxwell matrix)
    std::vector<std::vector<double>> potential;  // per driven line: node potentials, 1 V on that line
    int unknowns = 0;
};

struct MeshSolution {
    Excitations with;     // the cells' permittivities
    Excitations without;  // every cell vacuum
};

MeshSolution SolveExcitations(const Mesh& mesh, int signals);

}  // namespace fieldsolver

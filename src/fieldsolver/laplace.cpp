#include "fieldsolver/laplace.hpp"

#include <algorithm>

#include <Eigen/OrderingMethods>
#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>

namespace fieldsolver {

namespace {

constexpr double kEpsilon0 = 8.8541878128e-12;  // F/m

// The coupling between two neighbouring nodes: the flux face of each node's dual cell, per
// unit of potential difference. Its weights are the permittivities of the (up to) two cells
// on either side of the mesh edge.
struct Edge {
    int a, b;
    double g;
};

std::vector<Edge> Edges(const Mesh& m, bool withDielectrics) {
    const std::size_t nx = m.columns(), ny = m.rows();
    auto er = [&](std::size_t i, std::size_t j) { return withDielectrics ? m.er[m.cellIndex(i, j)] : 1.0; };
    std::vector<Edge> edges;
    edges.reserve(2 * nx * ny);
    for (std::size_t j = 0; j < ny; ++j) {
        for (std::size_t i = 0; i < nx; ++i) {
            if (i + 1 < nx) {
                double face = 0;
                if (j > 0) face += er(i, j - 1) * (m.y[j] - m.y[j - 1]);
                if (j + 1 < ny) face += er(i, j) * (m.y[j + 1] - m.y[j]);
                edges.push_back({static_cast<int>(m.nodeIndex(i, j)), static_cast<int>(m.nodeIndex(i + 1, j)),
                                 0.5 * face / (m.x[i + 1] - m.x[i])});
            }
            if (j + 1 < ny) {
                double face = 0;
                if (i > 0) face += er(i - 1, j) * (m.x[i] - m.x[i - 1]);
                if (i + 1 < nx) face += er(i, j) * (m.x[i + 1] - m.x[i]);
                edges.push_back({static_cast<int>(m.nodeIndex(i, j)), static_cast<int>(m.nodeIndex(i, j + 1)),
                                 0.5 * face / (m.y[j + 1] - m.y[j])});
            }
        }
    }
    return edges;
}

using Cholesky = Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>, Eigen::Lower, Eigen::AMDOrdering<int>>;

Excitations SolveWith(const Mesh& mesh, const std::vector<Edge>& edges, const std::vector<int>& unknown, int n,
                      int signals, Cholesky& cholesky, bool analysed) {
    const std::size_t nodes = mesh.node.size();
    std::vector<Eigen::Triplet<double>> entries;
    entries.reserve(3 * edges.size());
    Eigen::MatrixXd rhs = Eigen::MatrixXd::Zero(n, signals);
    for (const Edge& e : edges) {
        const int ua = unknown[e.a], ub = unknown[e.b];
        if (ua >= 0) entries.emplace_back(ua, ua, e.g);
        if (ub >= 0) entries.emplace_back(ub, ub, e.g);
        if (ua >= 0 && ub >= 0) {
            entries.emplace_back(std::max(ua, ub), std::min(ua, ub), -e.g);
        } else if (ua >= 0 && mesh.node[e.b] >= 0) {
            rhs(ua, mesh.node[e.b]) += e.g;
        } else if (ub >= 0 && mesh.node[e.a] >= 0) {
            rhs(ub, mesh.node[e.a]) += e.g;
        }
    }
    Eigen::SparseMatrix<double> k(n, n);
    k.setFromTriplets(entries.begin(), entries.end());
    if (!analysed) cholesky.analyzePattern(k);
    cholesky.factorize(k);

    Excitations out;
    out.signals = signals;
    out.unknowns = n;
    if (cholesky.info() != Eigen::Success) return out;  // no potentials: the caller reports it
    const Eigen::MatrixXd solved = cholesky.solve(rhs);
    out.potential.assign(signals, std::vector<double>(nodes, 0.0));
    for (int s = 0; s < signals; ++s) {
        std::vector<double>& phi = out.potential[s];
        for (std::size_t node = 0; node < nodes; ++node) {
            if (unknown[node] >= 0) phi[node] = solved(unknown[node], s);
            else if (mesh.node[node] == s) phi[node] = 1;
        }
    }
    // C_st = sum over edges of g (delta phi_s)(delta phi_t): twice the field energy for s = t.
    for (int s = 0; s < signals; ++s) {
        for (int t = s; t < signals; ++t) {
            double sum = 0;
            const std::vector<double>& ps = out.potential[s];
            const std::vector<double>& pt = out.potential[t];
            for (const Edge& e : edges) sum += e.g * (ps[e.a] - ps[e.b]) * (pt[e.a] - pt[e.b]);
            out.capacitance[s * signals + t] = out.capacitance[t * signals + s] = kEpsilon0 * sum;
        }
    }
    return out;
}

}  // namespace

MeshSolution SolveExcitations(const Mesh& mesh, int signals) {
    // Free nodes are numbered 0..n-1; the rest are held by a conductor.
    std::vector<int> unknown(mesh.node.size(), -1);
    int n = 0;
    for (std::size_t k = 0; k < mesh.node.size(); ++k)
        if (mesh.node[k] == kFreeNode) unknown[k] = n++;

    // Both systems share one sparsity pattern: one ordering serves both factorisations.
    Cholesky cholesky;
    MeshSolution out;
    out.with = SolveWith(mesh, Edges(mesh, true), unknown, n, signals, cholesky, false);
    out.without = SolveWith(mesh, Edges(mesh, false), unknown, n, signals, cholesky, true);
    return out;
}

}  // namespace fieldsolver

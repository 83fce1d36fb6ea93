#include "fieldsolver/boundary_elements.hpp"

#include <cmath>

#include <Eigen/Dense>

namespace fieldsolver {

namespace {

double NormalField(const Region& region, const Panel& source, const Panel& at, bool self) {
    const Point e = region.Field(source, at.mid(), self);
    return e.x * at.normal.x + e.y * at.normal.y;
}

}  // namespace

BoundarySolution SolveBoundary(std::vector<Panel> panels, const Region& region, int lineCount) {
    BoundarySolution out;
    out.lineCount = lineCount;
    const Eigen::Index n = static_cast<Eigen::Index>(panels.size());
    Eigen::Index conductors = 0;
    while (conductors < n && panels[static_cast<std::size_t>(conductors)].conductor >= 0) ++conductors;

    Eigen::MatrixXd a(n, n);
    Eigen::MatrixXd rhs = Eigen::MatrixXd::Zero(n, lineCount);
    for (Eigen::Index i = 0; i < n; ++i) {
        const Panel& at = panels[static_cast<std::size_t>(i)];
        if (at.conductor >= 0) {
            for (Eigen::Index j = 0; j < n; ++j)
                a(i, j) = region.Potential(panels[static_cast<std::size_t>(j)], at.mid());
            if (at.line >= 0) rhs(i, at.line) = 1;
        } else {
            // eps+ E+ = eps- E- with E+- = E(principal value) +- q / 2
            const double contrast = (at.plus - at.minus) / (at.plus + at.minus);
            for (Eigen::Index j = 0; j < n; ++j)
                a(i, j) = contrast * NormalField(region, panels[static_cast<std::size_t>(j)], at, i == j);
            a(i, i) += 0.5;
        }
    }
    const Eigen::PartialPivLU<Eigen::MatrixXd> lu(a);
    const Eigen::MatrixXd q = lu.solve(rhs);
    const Eigen::PartialPivLU<Eigen::MatrixXd> vacuumLu(a.topLeftCorner(conductors, conductors));
    const Eigen::MatrixXd q0 = vacuumLu.solve(rhs.topRows(conductors));
    if (!q.allFinite() || !q0.allFinite()) {
        out.error = "the field equations could not be solved";
        return out;
    }

    out.capacitance.assign(static_cast<std::size_t>(lineCount * lineCount), 0.0);
    out.vacuumCapacitance = out.capacitance;
    for (Eigen::Index i = 0; i < conductors; ++i) {
        const Panel& p = panels[static_cast<std::size_t>(i)];
        if (p.line < 0) continue;
        // The free charge: the total times the permittivity outside; a sheet between two
        // dielectrics splits its total by the field through it.
        double fieldWeight = 0;
        Eigen::RowVectorXd through;
        if (p.sheet && p.plus != p.minus) {
            through.resize(n);
            for (Eigen::Index j = 0; j < n; ++j)
                through(j) = NormalField(region, panels[static_cast<std::size_t>(j)], p, i == j);
            fieldWeight = p.plus - p.minus;
        }
        for (int line = 0; line < lineCount; ++line) {
            double free = (p.sheet ? 0.5 * (p.plus + p.minus) : p.plus) * q(i, line);
            if (fieldWeight != 0) free += fieldWeight * through.dot(q.col(line));
            out.capacitance[static_cast<std::size_t>(p.line * lineCount + line)] += kEpsilon0 * free * p.length;
            out.vacuumCapacitance[static_cast<std::size_t>(p.line * lineCount + line)] +=
                kEpsilon0 * q0(i, line) * p.length;
        }
    }
    out.charge.resize(static_cast<std::size_t>(lineCount));
    out.vacuumCharge.resize(static_cast<std::size_t>(lineCount));
    for (int line = 0; line < lineCount; ++line)
        out.vacuumCharge[static_cast<std::size_t>(line)].assign(q0.col(line).data(), q0.col(line).data() + conductors);
    for (int line = 0; line < lineCount; ++line)
        out.charge[static_cast<std::size_t>(line)].assign(q.col(line).data(), q.col(line).data() + n);
    out.panels = std::move(panels);
    return out;
}

double PotentialAt(const std::vector<Panel>& panels, const Region& region, const std::vector<double>& charge, Point p) {
    double sum = 0;
    for (std::size_t j = 0; j < panels.size(); ++j) sum += charge[j] * region.Potential(panels[j], p);
    return sum;
}

}  // namespace fieldsolver

#include "stackup/impedance.hpp"

namespace stackup {

SectionBuild BuildSection(const Stackup&, int, int) { return {{}, "not yet"}; }
LayerResult Evaluate(const Stackup&, int, int, const fieldsolver::Options&) { return {}; }
std::vector<std::vector<LayerResult>> EvaluateAll(const Stackup&, const fieldsolver::Options&) { return {}; }
bool WithinTolerance(const Rule&, double) { return false; }
WidthSolution SolveWidth(const Stackup&, int, int, SolveFor, double, const fieldsolver::Options&) { return {}; }
SolvedStackup SolveAllWidths(const Stackup& stackup, SolveFor, double, const fieldsolver::Options&) { return {stackup, {}}; }

}  // namespace stackup

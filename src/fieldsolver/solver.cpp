#include "fieldsolver/solver.hpp"

namespace fieldsolver {

Outcome Solve(const CrossSection&, const Options&) { return {std::nullopt, "field solver not built yet"}; }

}  // namespace fieldsolver

#include "loss/loss_model.hpp"

namespace loss {

Prepared Prepare(const fieldsolver::CrossSection&, const LossSetup&) { return {std::nullopt, "not built yet"}; }

}  // namespace loss

#include "design/field_check.hpp"

namespace design {

FieldCheck CheckWithField(const Inputs& inputs, const MaskInputs&, const fieldsolver::Options&) {
    FieldCheck check;
    check.closedForm = Analyze(inputs);
    check.error = "not built yet";
    return check;
}

}  // namespace design

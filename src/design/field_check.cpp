#include "design/field_check.hpp"

#include <cmath>

namespace design {

namespace {

FieldRow Row(const StructureInfo& structure, std::string_view id, const Analysis& analysis, double field) {
    const std::size_t index = *structure.result(id);
    const double closed = analysis.results[index];
    const double difference = std::isnan(closed) ? kNoValue : 100 * (field - closed) / closed;
    return {id, structure.results[index].label, closed, field, difference};
}

}  // namespace

FieldCheck CheckWithField(const Inputs& inputs, const MaskInputs& mask, const fieldsolver::Options& options) {
    FieldCheck check;
    check.closedForm = Analyze(inputs);
    const FieldGeometry geometry = BuildCrossSection(inputs, mask);
    if (!geometry.section) {
        check.error = geometry.error;
        return check;
    }
    check.field = fieldsolver::Solve(*geometry.section, options);
    if (!check.field.solution) {
        check.error = check.field.error;
        return check;
    }
    const StructureInfo& structure = inputs.structure();
    const fieldsolver::Solution& solution = *check.field.solution;
    if (structure.family == Family::SingleEnded) {
        check.rows.push_back(Row(structure, "zo", check.closedForm, solution.line.zo));
        if (structure.result("er-effective"))
            check.rows.push_back(Row(structure, "er-effective", check.closedForm, solution.line.erEffective));
    } else {
        // The page's single-line Zo of a pair is the line's own, uncoupled impedance (its
        // formula is the single line's), and Zdiff = 2 Zodd.
        if (structure.result("zo")) check.rows.push_back(Row(structure, "zo", check.closedForm, solution.line.zo));
        check.rows.push_back(Row(structure, "zdiff", check.closedForm, solution.pair.zdiff));
    }
    return check;
}

}  // namespace design

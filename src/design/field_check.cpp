/*
 * Compares a structure's formula results with the field solver's answer for the same inputs.
 * CheckWithField first runs the closed-form analysis, then builds a cross-section from the inputs
 * and section options and solves it. Each result that both sides give becomes a row with the two
 * values and their difference in percent. If the geometry cannot be built or the solve fails, the
 * check returns early with that error, but it still holds the closed-form analysis. Field-only
 * structures have no formula, so their rows carry no closed-form value and no difference.
 */
#include "design/field_check.hpp"

#include <cmath>

namespace design {

namespace {

FieldRow Row(std::string_view id, std::string_view label, double closed, double field) {
    // Difference in percent relative to the formula: closed 50 Ω and field 52 Ω give 100 × 2 / 50
    // = 4. A closed value of NaN gives no difference.
    const double difference = std::isnan(closed) ? kNoValue : 100 * (field - closed) / closed;
    return {id, label, closed, field, difference};
}

// A row of a result the structure's formula gives.
FieldRow Row(const StructureInfo& structure, std::string_view id, const Analysis& analysis, double field) {
    // Dereferences the lookup without a check, so the id has to be one of the structure's results.
    // The optional ones, zo and er-effective, are tested by the caller first.
    const std::size_t index = *structure.result(id);
    return Row(id, structure.results[index].label, analysis.results[index], field);
}

}  // namespace

FieldCheck CheckWithField(const Inputs& inputs, const SectionOptions& section, const fieldsolver::Options& options) {
    FieldCheck check;
    // Computed before anything can fail, so an early return still carries the formula's analysis.
    check.closedForm = Analyze(inputs);
    const FieldGeometry geometry = BuildCrossSection(inputs, section);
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
    // Field-only structures get Zdiff, Zcommon and Zo with no closed values. Single-ended
    // structures compare Zo and, where listed, the effective Er. Pairs compare Zo when they have
    // it, and Zdiff.
    if (FieldOnly(structure)) {
        check.rows.push_back(Row("zdiff", "Zdifferential", kNoValue, solution.pair.zdiff));
        check.rows.push_back(Row("zcommon", "Zcommon", kNoValue, solution.pair.zcommon));
        check.rows.push_back(Row("zo", "Zo", kNoValue, solution.line.zo));
    } else if (structure.family == Family::SingleEnded) {
        check.rows.push_back(Row(structure, "zo", check.closedForm, solution.line.zo));
        if (structure.result("er-effective"))
            check.rows.push_back(Row(structure, "er-effective", check.closedForm, solution.line.erEffective));
    } else {
        // The page's single-line Zo of a pair is the line's own, uncoupled impedance (its
        // formula is the single line's), and Zdiff = 2 Zodd.
        if (structure.result("zo")) check.rows.push_back(Row(structure, "zo", check.closedForm, solution.line.zo));
        // Every pair structure lists zdiff, so this row needs no presence test.
        check.rows.push_back(Row(structure, "zdiff", check.closedForm, solution.pair.zdiff));
    }
    return check;
}

}  // namespace design

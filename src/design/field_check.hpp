#pragma once

// A structure's closed-form analysis beside its field solution, row by row, with the difference
// in percent: how far the page's fitted formula sits from the field. A structure with no formula
// has its field rows alone.
//
//     const design::FieldCheck check = design::CheckWithField(inputs);
//     for (const design::FieldRow& row : check.rows) show(row.label, row.closedForm, row.field);

#include <string>
#include <string_view>
#include <vector>

#include "design/field_geometry.hpp"
#include "design/structures.hpp"
#include "fieldsolver/solver.hpp"

namespace design {

struct FieldRow {
    std::string_view id, label;
    double closedForm, field;  // closedForm NaN: no formula for this row
    double differencePercent;  // 100 (field - closed) / closed; NaN where the closed form is NaN
};

struct FieldCheck {
    Analysis closedForm;
    fieldsolver::Outcome field;
    // Single-ended: "zo" and, where the structure has it, "er-effective". Pairs: "zo" (where the
    // structure has it) and "zdiff".
    std::vector<FieldRow> rows;
    std::string error;  // set when the inputs have no cross-section or the solve failed
};

FieldCheck CheckWithField(const Inputs& inputs, const SectionOptions& section = {},
                          const fieldsolver::Options& options = {});

}  // namespace design

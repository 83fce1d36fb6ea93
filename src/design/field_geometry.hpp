#pragma once

// The field solver's cross-section of every single-ended and differential structure, built from
// the same inputs the pages use (in their unit), plus a solder mask on surface structures.
//
//     design::Inputs inputs(*design::FindStructure("microstrip"), design::Units::Imperial);
//     const design::FieldGeometry geometry = design::BuildCrossSection(inputs, {0.5, 3.5});
//     if (geometry.section) fieldsolver::Solve(*geometry.section);

#include <optional>
#include <string>

#include "design/structures.hpp"
#include "fieldsolver/cross_section.hpp"

namespace design {

// Solder mask over a surface structure; thickness in the page's unit (mils or mm), 0 for none.
struct MaskInputs {
    double thickness = 0;
    double er = 3.5;
};

struct FieldGeometry {
    std::optional<fieldsolver::CrossSection> section;
    std::string error;  // set when there is no section
};

FieldGeometry BuildCrossSection(const Inputs& inputs, const MaskInputs& mask = {});

// Conductors on the outer surface, where a solder mask applies.
bool HasSurfaceConductors(const StructureInfo& structure);

}  // namespace design

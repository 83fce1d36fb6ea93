#pragma once

// The field solver's cross-section of every single-ended and differential structure, built from
// the same inputs the pages use (in their unit), with what the formulas cannot describe: the
// copper's etched profile, a coplanar ground pour beside the lines, and a solder mask on surface
// structures.
//
//     design::Inputs inputs(*design::FindStructure("microstrip"), calc::UnitSystem::Imperial);
//     design::SectionOptions options;
//     options.etch = design::Etch::OneToOne;
//     options.pourGap = 5;                                       // mils, like the inputs
//     const design::FieldGeometry geometry = design::BuildCrossSection(inputs, options);
//     if (geometry.section) fieldsolver::Solve(*geometry.section);

#include <optional>
#include <string>
#include <string_view>

#include "design/structures.hpp"
#include "fieldsolver/cross_section.hpp"

namespace design {

// Solder mask over a surface structure, thicknesses in the page's unit (mils or mm).
struct MaskInputs {
    double thickness = 0;  // over bare laminate; 0 for no mask
    double er = 3.5;
    std::optional<double> onCopper{};  // over the copper; empty: the same as over laminate
};

// The etched profile of the copper. The width W the page gives is the foot, the face the copper
// was etched from; the face away from it is narrower.
enum class Etch {
    None,      // rectangles
    OneToOne,  // an etch factor of 1: each side undercut by the copper's thickness
    TopWidth,  // the narrow face's width given
};

inline constexpr std::string_view kEtchNames[] = {"none", "1:1", "top-width"};

struct SectionOptions {
    MaskInputs mask;
    Etch etch = Etch::None;
    double topWidth = 0;  // Etch::TopWidth: the narrow face's width, in the page's unit
    // Greater than 0: a ground pour on the lines' layer, this far from the outer lines' feet and
    // reaching out to the sides, etched and as thick as the lines (page unit).
    double pourGap = 0;
};

struct FieldGeometry {
    std::optional<fieldsolver::CrossSection> section;
    std::string error;  // set when there is no section
};

FieldGeometry BuildCrossSection(const Inputs& inputs, const SectionOptions& options = {});

// Conductors on the outer surface, where a solder mask applies.
bool HasSurfaceConductors(const StructureInfo& structure);
// Lines on one layer with room for a coplanar ground pour beside them (structures with coplanar
// grounds of their own and the broadside pairs take none).
bool TakesGroundPour(const StructureInfo& structure);
// No formula: the field solver's values stand alone.
bool FieldOnly(const StructureInfo& structure);

}  // namespace design

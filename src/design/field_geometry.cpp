#include "design/field_geometry.hpp"

namespace design {

FieldGeometry BuildCrossSection(const Inputs&, const MaskInputs&) { return {std::nullopt, "not built yet"}; }

bool HasSurfaceConductors(const StructureInfo&) { return false; }

}  // namespace design

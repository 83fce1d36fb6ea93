#include "stackup/templates.hpp"

#include <string>
#include <string_view>

namespace stackup {

namespace {

// Typical FR-4 values at 1 GHz, not a fabricator's.
constexpr double kMaskThickness = 20e-6, kMaskEr = 3.8, kMaskLossTangent = 0.025;
constexpr double kCoreEr = 4.5, kCoreLossTangent = 0.018;
constexpr double kPrepregEr = 4.2, kPrepregLossTangent = 0.02;
constexpr double kOuterCopper = 35e-6;   // 0.5 oz foil plated up
constexpr double kPlaneCopper = 35e-6;   // 1 oz
constexpr double kSignalCopper = 18e-6;  // 0.5 oz

struct TemplateRow {
    int copperLayers;
    std::string_view roles;  // per copper layer, top to bottom: S signal, P plane
    // The dielectrics between the copper layers, top to bottom, in mm; they alternate prepreg,
    // core, prepreg, ... from the outside in, the outer ones prepreg (foil build).
    double dielectrics[9];
};

constexpr TemplateRow kTemplates[] = {
    // clang-format off
    {2,  "SP",         {1.5}},
    {4,  "SPPS",       {0.2, 1.065, 0.2}},
    {6,  "SPSSPS",     {0.1, 0.3, 0.6, 0.3, 0.1}},
    {8,  "SPSPPSPS",   {0.1, 0.2, 0.2, 0.3, 0.2, 0.2, 0.1}},
    {10, "SPSSPPSSPS", {0.09, 0.13, 0.15, 0.13, 0.15, 0.13, 0.15, 0.13, 0.09}},
    // clang-format on
};

Layer Mask() {
    Layer mask;
    mask.kind = LayerKind::Mask;
    mask.material = "LPI solder mask (typical)";
    mask.thickness = kMaskThickness;
    mask.er = kMaskEr;
    mask.lossTangent = kMaskLossTangent;
    return mask;
}

}  // namespace

std::vector<int> TemplateLayerCounts() {
    std::vector<int> counts;
    for (const TemplateRow& row : kTemplates) counts.push_back(row.copperLayers);
    return counts;
}

Stackup Template(int copperLayers) {
    const TemplateRow* row = nullptr;
    for (const TemplateRow& candidate : kTemplates)
        if (candidate.copperLayers == copperLayers) row = &candidate;
    if (!row) row = &kTemplates[1];
    Stackup stackup;
    stackup.name = std::to_string(row->copperLayers) + " layers, typical FR-4";
    stackup.typical = true;
    stackup.layers.push_back(Mask());
    const int n = row->copperLayers;
    for (int i = 0; i < n; ++i) {
        Layer copper;
        copper.kind = LayerKind::Copper;
        copper.name = "L" + std::to_string(i + 1);
        copper.role = row->roles[static_cast<std::size_t>(i)] == 'P' ? CopperRole::Plane : CopperRole::Signal;
        const bool outer = i == 0 || i == n - 1;
        copper.thickness = outer ? kOuterCopper : copper.role == CopperRole::Plane ? kPlaneCopper : kSignalCopper;
        stackup.layers.push_back(copper);
        if (i == n - 1) break;
        // The i-th dielectric counted from the nearer outside: even ones are prepreg.
        const int fromOutside = std::min(i, n - 2 - i);
        const bool prepreg = n == 2 ? false : fromOutside % 2 == 0;
        Layer dielectric;
        dielectric.kind = LayerKind::Dielectric;
        dielectric.dielectric = prepreg ? DielectricKind::Prepreg : DielectricKind::Core;
        dielectric.material = prepreg ? "FR-4 prepreg (typical)" : "FR-4 core (typical)";
        dielectric.thickness = row->dielectrics[i] * 1e-3;
        dielectric.er = prepreg ? kPrepregEr : kCoreEr;
        dielectric.lossTangent = prepreg ? kPrepregLossTangent : kCoreLossTangent;
        stackup.layers.push_back(dielectric);
    }
    stackup.layers.push_back(Mask());
    return stackup;
}

}  // namespace stackup

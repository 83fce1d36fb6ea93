#include "stackup/stackup.hpp"

#include <cmath>
#include <set>

namespace stackup {

namespace {

bool PositiveLength(double value) { return std::isfinite(value) && value > 0; }

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string LayerPlace(int index) { return "layer " + std::to_string(index + 1); }

std::string RulePlace(const Stackup& stackup, int rule) {
    return "rule " + std::to_string(rule + 1) + " (" + Quoted(stackup.rules[static_cast<std::size_t>(rule)].name) + ")";
}

bool IsPlane(const Layer& layer) { return layer.kind == LayerKind::Copper && layer.role == CopperRole::Plane; }

bool SameValue(double a, double b) { return std::abs(a - b) <= 1e-9 * std::max(std::abs(a), std::abs(b)); }

std::string CheckLayer(const Layer& layer) {
    if (!PositiveLength(layer.thickness)) return "thickness must be a positive length";
    if (layer.kind == LayerKind::Copper) {
        if (layer.name.empty()) return "a copper layer needs a name";
        if (!std::isfinite(layer.roughness) || layer.roughness < 0 || layer.roughness >= layer.thickness / 2)
            return "the roughness must be 0 (smooth) or a length below half the copper's thickness";
        return {};
    }
    if (!std::isfinite(layer.er) || layer.er < 1) return "Er must be a number of at least 1";
    if (!std::isfinite(layer.lossTangent) || layer.lossTangent < 0 || layer.lossTangent >= 1)
        return "the loss tangent must be a number from 0 to below 1";
    if (!std::isfinite(layer.frequency) || layer.frequency <= 0)
        return "the frequency must be a positive number of hertz";
    return {};
}

std::string CheckLayers(const Stackup& stackup) {
    const auto& layers = stackup.layers;
    if (layers.empty()) return "the stack has no layers";
    std::set<std::string> names;
    bool anyCopper = false;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const Layer& layer = layers[i];
        const int index = static_cast<int>(i);
        if (std::string problem = CheckLayer(layer); !problem.empty()) return LayerPlace(index) + ": " + problem;
        if (layer.kind == LayerKind::Mask && i != 0 && i + 1 != layers.size())
            return LayerPlace(index) + ": a solder mask can only be the top or bottom layer";
        if (layer.kind != LayerKind::Copper) continue;
        anyCopper = true;
        if (!names.insert(layer.name).second)
            return LayerPlace(index) + ": another copper layer is already named " + Quoted(layer.name);
        if (i > 0 && layers[i - 1].kind == LayerKind::Copper)
            return LayerPlace(index) + ": copper layer " + Quoted(layer.name) + " has no dielectric between it and " +
                   Quoted(layers[i - 1].name);
    }
    if (!anyCopper) return "the stack has no copper layer";
    if (!std::isfinite(stackup.etchFactor) || stackup.etchFactor < 0)
        return "the etch factor must be 0 (no etch) or a positive number";
    if (!std::isfinite(stackup.lossFrequency) || stackup.lossFrequency < 0)
        return "the loss frequency must be 0 (no loss column) or a positive number of hertz";
    return {};
}

std::string CheckReference(const Stackup& stackup, int layer, std::optional<int> plane, bool above) {
    if (!plane) return {};
    const int count = static_cast<int>(stackup.layers.size());
    if (*plane < 0 || *plane >= count || stackup.layers[static_cast<std::size_t>(*plane)].kind != LayerKind::Copper)
        return std::string("the reference ") + (above ? "above" : "below") + " is not a copper layer";
    if (above ? *plane >= layer : *plane <= layer)
        return std::string("the reference ") + (above ? "above" : "below") + " is not " + (above ? "above" : "below") +
               " the trace";
    const int step = above ? -1 : 1;
    for (int i = layer + step; i != *plane; i += step)
        if (IsPlane(stackup.layers[static_cast<std::size_t>(i)]))
            return std::string("the reference ") + (above ? "above" : "below") + " lies beyond the plane " +
                   Quoted(stackup.layers[static_cast<std::size_t>(i)].name);
    return {};
}

std::string CheckRuleLayer(const Stackup& stackup, const Rule& rule, const RuleLayer& entry) {
    const int count = static_cast<int>(stackup.layers.size());
    if (entry.layer < 0 || entry.layer >= count) return "the routing layer is not in the stack";
    const Layer& layer = stackup.layers[static_cast<std::size_t>(entry.layer)];
    if (layer.kind != LayerKind::Copper) return "a rule can only route on a copper layer";
    if (layer.role == CopperRole::Plane) return "a rule cannot route on a plane layer";
    if (!PositiveLength(entry.width)) return "the width must be a positive length";
    if (IsDifferential(rule.kind) && !PositiveLength(entry.spacing)) return "the spacing must be a positive length";
    if (IsCoplanar(rule.kind) && !PositiveLength(entry.pourGap)) return "the gap to the pour must be a positive length";
    if (entry.references) {
        if (std::string p = CheckReference(stackup, entry.layer, entry.references->above, true); !p.empty()) return p;
        if (std::string p = CheckReference(stackup, entry.layer, entry.references->below, false); !p.empty()) return p;
    }
    return {};
}

std::string CheckRules(const Stackup& stackup) {
    for (std::size_t r = 0; r < stackup.rules.size(); ++r) {
        const Rule& rule = stackup.rules[r];
        const std::string place = RulePlace(stackup, static_cast<int>(r));
        if (rule.name.empty()) return "rule " + std::to_string(r + 1) + ": a rule needs a name";
        if (!std::isfinite(rule.target) || rule.target <= 0)
            return place + ": the target must be a positive number of ohms";
        if (!std::isfinite(rule.tolerance.value) || rule.tolerance.value < 0 ||
            (rule.tolerance.percent && rule.tolerance.value >= 100))
            return place + ": the tolerance must be 0 or more ohms, or 0 to below 100 %";
        std::set<int> routed;
        for (const RuleLayer& entry : rule.layers) {
            const bool known = entry.layer >= 0 && entry.layer < static_cast<int>(stackup.layers.size());
            const std::string where =
                place + " on " + (known ? LayerPlace(entry.layer) : "layer " + std::to_string(entry.layer + 1));
            if (std::string problem = CheckRuleLayer(stackup, rule, entry); !problem.empty())
                return where + ": " + problem;
            if (!routed.insert(entry.layer).second) return where + ": the rule routes on this layer twice";
        }
    }
    return {};
}

}  // namespace

double CopperThicknessOfWeight(double ounces) { return ounces * 35e-6; }

std::string_view RuleKindWord(RuleKind kind) {
    switch (kind) {
        case RuleKind::SingleEnded: return "single-ended";
        case RuleKind::Differential: return "differential";
        case RuleKind::CoplanarSingle: return "coplanar-single";
        case RuleKind::CoplanarDifferential: return "coplanar-differential";
    }
    return {};
}

std::string_view CopperRoleWord(CopperRole role) {
    switch (role) {
        case CopperRole::Signal: return "signal";
        case CopperRole::Plane: return "plane";
        case CopperRole::Mixed: return "mixed";
    }
    return {};
}

std::string_view LayerKindWord(const Layer& layer) {
    if (layer.kind == LayerKind::Mask) return "mask";
    if (layer.kind == LayerKind::Copper) return "copper";
    return layer.dielectric == DielectricKind::Core ? "core" : "prepreg";
}

bool IsDifferential(RuleKind kind) { return kind == RuleKind::Differential || kind == RuleKind::CoplanarDifferential; }
bool IsCoplanar(RuleKind kind) { return kind == RuleKind::CoplanarSingle || kind == RuleKind::CoplanarDifferential; }

double TotalThickness(const Stackup& stackup) {
    double total = 0;
    for (const Layer& layer : stackup.layers) total += layer.thickness;
    return total;
}

std::vector<int> CopperLayers(const Stackup& stackup) {
    std::vector<int> copper;
    for (std::size_t i = 0; i < stackup.layers.size(); ++i)
        if (stackup.layers[i].kind == LayerKind::Copper) copper.push_back(static_cast<int>(i));
    return copper;
}

References ReferencePlanes(const Stackup& stackup, int layer) {
    References planes;
    const int count = static_cast<int>(stackup.layers.size());
    for (int i = layer - 1; i >= 0 && i < count; --i)
        if (IsPlane(stackup.layers[static_cast<std::size_t>(i)])) {
            planes.above = i;
            break;
        }
    for (int i = layer + 1; i >= 0 && i < count; ++i)
        if (IsPlane(stackup.layers[static_cast<std::size_t>(i)])) {
            planes.below = i;
            break;
        }
    return planes;
}

References ReferencesOf(const Stackup& stackup, const RuleLayer& ruleLayer) {
    return ruleLayer.references ? *ruleLayer.references : ReferencePlanes(stackup, ruleLayer.layer);
}

std::string SymmetryProblem(const Stackup& stackup) {
    const auto& layers = stackup.layers;
    for (std::size_t i = 0, j = layers.size(); i + 1 < j; ++i) {
        --j;
        const Layer& a = layers[i];
        const Layer& b = layers[j];
        const std::string pair = "layers " + std::to_string(i + 1) + " and " + std::to_string(j + 1) + " differ in ";
        if (a.kind != b.kind) return pair + "kind";
        if (!SameValue(a.thickness, b.thickness)) return pair + "thickness";
        if (a.kind == LayerKind::Copper) continue;
        if (a.kind == LayerKind::Dielectric && a.dielectric != b.dielectric) return pair + "kind (core and prepreg)";
        if (!SameValue(a.er, b.er)) return pair + "Er";
    }
    return {};
}

std::string CheckStackup(const Stackup& stackup) {
    if (std::string problem = CheckLayers(stackup); !problem.empty()) return problem;
    return CheckRules(stackup);
}

}  // namespace stackup

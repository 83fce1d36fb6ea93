#include "stackup/stackup_edit.hpp"

#include <algorithm>
#include <functional>

namespace stackup {

namespace {

// Maps every layer index the rules hold through `map`; an index mapped to nothing drops its
// rule entry (a routing layer) or the override that names it.
void RemapIndices(Stackup& stackup, const std::function<std::optional<int>(int)>& map) {
    for (Rule& rule : stackup.rules) {
        std::vector<RuleLayer> kept;
        for (RuleLayer entry : rule.layers) {
            const std::optional<int> layer = map(entry.layer);
            if (!layer) continue;
            entry.layer = *layer;
            if (entry.references) {
                References& refs = *entry.references;
                const std::optional<int> above = refs.above ? map(*refs.above) : std::nullopt;
                const std::optional<int> below = refs.below ? map(*refs.below) : std::nullopt;
                if ((refs.above && !above) || (refs.below && !below)) {
                    entry.references.reset();
                } else {
                    refs.above = above;
                    refs.below = below;
                }
            }
            kept.push_back(entry);
        }
        rule.layers = std::move(kept);
    }
}

}  // namespace

void InsertLayer(Stackup& stackup, int at, const Layer& layer) {
    at = std::clamp(at, 0, static_cast<int>(stackup.layers.size()));
    stackup.layers.insert(stackup.layers.begin() + at, layer);
    RemapIndices(stackup, [at](int i) -> std::optional<int> { return i >= at ? i + 1 : i; });
}

void RemoveLayer(Stackup& stackup, int at) {
    if (at < 0 || at >= static_cast<int>(stackup.layers.size())) return;
    stackup.layers.erase(stackup.layers.begin() + at);
    RemapIndices(stackup, [at](int i) -> std::optional<int> {
        if (i == at) return std::nullopt;
        return i > at ? i - 1 : i;
    });
}

void MoveLayer(Stackup& stackup, int from, int to) {
    const int count = static_cast<int>(stackup.layers.size());
    if (from < 0 || from >= count || to < 0 || to >= count || from == to) return;
    const Layer moved = stackup.layers[static_cast<std::size_t>(from)];
    stackup.layers.erase(stackup.layers.begin() + from);
    stackup.layers.insert(stackup.layers.begin() + to, moved);
    RemapIndices(stackup, [from, to](int i) -> std::optional<int> {
        if (i == from) return to;
        if (from < to && i > from && i <= to) return i - 1;
        if (to < from && i >= to && i < from) return i + 1;
        return i;
    });
}

void DuplicateLayer(Stackup& stackup, int at) {
    if (at < 0 || at >= static_cast<int>(stackup.layers.size())) return;
    Layer copy = stackup.layers[static_cast<std::size_t>(at)];
    if (copy.kind == LayerKind::Copper) {
        // Copper names are unique: the first free "<name> copy", "<name> copy 2", ...
        const auto taken = [&](const std::string& name) {
            return std::any_of(stackup.layers.begin(), stackup.layers.end(),
                               [&](const Layer& l) { return l.kind == LayerKind::Copper && l.name == name; });
        };
        std::string name = copy.name + " copy";
        for (int n = 2; taken(name); ++n) name = copy.name + " copy " + std::to_string(n);
        copy.name = name;
    }
    InsertLayer(stackup, at + 1, copy);
}

}  // namespace stackup

#include "stackup/impedance.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "fieldsolver/section_check.hpp"
#include "loss/loss_model.hpp"

namespace stackup {

namespace {

constexpr double kSpeedOfLight = 299792458.0;
constexpr double kMetresPerInch = 0.0254;

const Layer& At(const Stackup& stackup, int index) { return stackup.layers[static_cast<std::size_t>(index)]; }

bool InStack(const Stackup& stackup, int index) {
    return index >= 0 && index < static_cast<int>(stackup.layers.size());
}

bool IsDielectricAt(const Stackup& stackup, int index, DielectricKind kind) {
    return InStack(stackup, index) && At(stackup, index).kind == LayerKind::Dielectric &&
           At(stackup, index).dielectric == kind;
}

// The dielectric between the traces of copper layer `index`: the prepreg beside it, which flows
// into the gaps; without one, the dielectric beside it; air beside nothing.
int FillOf(const Stackup& stackup, int index) {
    for (int side : {-1, 1})
        if (IsDielectricAt(stackup, index + side, DielectricKind::Prepreg)) return index + side;
    for (int side : {-1, 1})
        if (InStack(stackup, index + side) && At(stackup, index + side).kind == LayerKind::Dielectric)
            return index + side;
    return -1;
}

// The direction, in steps through the layer list, from copper layer `index` to the laminate its
// traces were etched from (their foot): towards a core; with none beside it, an outer layer's
// foot is on the board and an inner layer's on the layer below.
int FootSide(const Stackup& stackup, int index) {
    if (IsDielectricAt(stackup, index + 1, DielectricKind::Core)) return 1;
    if (IsDielectricAt(stackup, index - 1, DielectricKind::Core)) return -1;
    const auto outside = [&](int i) { return !InStack(stackup, i) || At(stackup, i).kind == LayerKind::Mask; };
    if (outside(index + 1) && !outside(index - 1)) return -1;
    return 1;
}

// A slab of the section from `bottom` to `top` of the material of stack layer `source` (-1: air).
struct Slab {
    fieldsolver::Layer layer;
    int source;
};
Slab SlabOf(const Stackup& stackup, double bottom, double top, int source) {
    if (source < 0) return {{bottom, top, 1.0, 0.0}, source};
    const Layer& material = At(stackup, source);
    return {{bottom, top, material.er, material.lossTangent}, source};
}

std::string Place(const Stackup& stackup, int rule, int entry) {
    const Rule& r = stackup.rules[static_cast<std::size_t>(rule)];
    const int layer = r.layers[static_cast<std::size_t>(entry)].layer;
    std::string place =
        "rule " + std::to_string(rule + 1) + " (\"" + r.name + "\") on layer " + std::to_string(layer + 1);
    if (InStack(stackup, layer) && At(stackup, layer).kind == LayerKind::Copper)
        place += " (\"" + At(stackup, layer).name + "\")";
    return place;
}

bool ValidIndices(const Stackup& stackup, int rule, int entry) {
    return rule >= 0 && rule < static_cast<int>(stackup.rules.size()) && entry >= 0 &&
           entry < static_cast<int>(stackup.rules[static_cast<std::size_t>(rule)].layers.size());
}

// A trace or pour of copper thickness `t` from x = left to right with its foot at y = 0, its top
// face undercut by `undercut` on the sides etchLeft and etchRight name.
fieldsolver::Conductor Copper(double left, double right, double t, double undercut, bool etchLeft, bool etchRight,
                              int signal) {
    fieldsolver::Conductor c{{left, 0, right, t}, signal};
    if (undercut > 0)
        c.topFace = fieldsolver::TopFace{left + (etchLeft ? undercut : 0), right - (etchRight ? undercut : 0)};
    return c;
}

loss::Roughness RoughnessOf(const Stackup& stackup, std::optional<int> copper) {
    if (!copper || At(stackup, *copper).roughness <= 0) return {};
    return loss::RoughnessFromRq(stackup.roughnessModel, At(stackup, *copper).roughness);
}

loss::Dielectric MaterialOf(const Layer& layer) { return {layer.er, layer.lossTangent, layer.frequency}; }

// The loss per inch of the rule's mode at the stack's loss frequency: each slab's material at its
// own frequency, the trace's surfaces as rough as its copper layer, each plane's facing surface
// as rough as the plane.
void AddLoss(const Stackup& stackup, const SectionBuild& build, const Rule& rule, int traceLayer,
             const fieldsolver::Options& options, LayerResult& result) {
    loss::LossSetup setup;
    setup.refinement = options.refinement;
    const loss::Roughness trace = RoughnessOf(stackup, traceLayer);
    setup.roughness = {trace, trace, trace, RoughnessOf(stackup, build.planeBelowSource),
                       RoughnessOf(stackup, build.planeAboveSource)};
    for (int source : build.layerSources)
        setup.layers.push_back(source < 0 ? loss::Dielectric{1.0, 0.0, stackup.lossFrequency}
                                          : MaterialOf(At(stackup, source)));
    if (build.maskSource) setup.mask = MaterialOf(At(stackup, *build.maskSource));
    const loss::Prepared prepared = loss::Prepare(*build.section, setup);
    if (!prepared.model) {
        result.lossError = prepared.error;
        return;
    }
    const loss::FrequencyPoint at = prepared.model->At(stackup.lossFrequency);
    const double db = IsDifferential(rule.kind) ? (at.differential ? at.differential->dbPerInch : NAN)
                                                : (at.lines.empty() ? NAN : at.lines[0].dbPerInch);
    if (std::isfinite(db) && db >= 0) result.lossDbPerInch = db;
    else result.lossError = "the loss model gives no loss here";
}

}  // namespace

bool WithinTolerance(const Rule& rule, double value) {
    if (!std::isfinite(value)) return false;
    const double allowed = rule.tolerance.percent ? rule.target * rule.tolerance.value / 100 : rule.tolerance.value;
    return std::abs(value - rule.target) <= allowed * (1 + 1e-12);
}

SectionBuild BuildSection(const Stackup& stackup, int rule, int entry) {
    if (!ValidIndices(stackup, rule, entry)) return {{}, "there is no such rule or routing layer"};
    if (std::string problem = CheckStackup(stackup); !problem.empty()) return {{}, problem};
    const Rule& r = stackup.rules[static_cast<std::size_t>(rule)];
    const RuleLayer& e = r.layers[static_cast<std::size_t>(entry)];
    const std::string place = Place(stackup, rule, entry);
    const int k = e.layer;
    const double t = At(stackup, k).thickness;
    const References refs = ReferencesOf(stackup, e);
    if (!refs.above && !refs.below && !IsCoplanar(r.kind))
        return {{}, place + ": the trace has no reference plane (make a copper layer a plane, or name one)"};

    // The section is built in the trace's own frame: its foot at y = 0, the laminate it was etched
    // from below. `down` is the step through the layer list towards the foot's side.
    const int down = FootSide(stackup, k);
    const std::optional<int> planeDown = down > 0 ? refs.below : refs.above;
    const std::optional<int> planeUp = down > 0 ? refs.above : refs.below;
    fieldsolver::CrossSection section;
    SectionBuild build;
    std::vector<Slab> slabs;
    // A layer of the stack as a slab: copper between the trace and its plane counts as the resin
    // around its traces.
    const auto slabOf = [&](int i, double bottom, double top) {
        return SlabOf(stackup, bottom, top, At(stackup, i).kind == LayerKind::Copper ? FillOf(stackup, i) : i);
    };

    double y = 0;
    int i = k + down;
    for (; InStack(stackup, i) && i != planeDown; i += down) {
        slabs.push_back(slabOf(i, y - At(stackup, i).thickness, y));
        y -= At(stackup, i).thickness;
    }
    if (InStack(stackup, i)) {
        section.groundBelow = y;
        build.planeBelowSource = i;
    }

    y = 0;
    i = k - down;
    const bool outer = !InStack(stackup, i) || At(stackup, i).kind == LayerKind::Mask;
    if (outer) {
        if (InStack(stackup, i)) {
            const Layer& mask = At(stackup, i);
            section.mask = fieldsolver::Coating{mask.thickness, mask.er, mask.lossTangent, std::nullopt};
            build.maskSource = i;
        }
        i = -1;  // nothing further up
    } else {
        slabs.push_back(SlabOf(stackup, 0, t, FillOf(stackup, k)));
        y = t;
    }
    for (; InStack(stackup, i) && i != planeUp; i -= down) {
        slabs.push_back(slabOf(i, y, y + At(stackup, i).thickness));
        y += At(stackup, i).thickness;
    }
    if (InStack(stackup, i)) {
        section.groundAbove = y;
        build.planeAboveSource = i;
    }
    std::sort(slabs.begin(), slabs.end(), [](const Slab& a, const Slab& b) { return a.layer.bottom < b.layer.bottom; });
    for (const Slab& slab : slabs) {
        section.layers.push_back(slab.layer);
        build.layerSources.push_back(slab.source);
    }

    const double undercut = stackup.etchFactor > 0 ? t / stackup.etchFactor : 0;
    if (e.width - 2 * undercut <= 0)
        return {{}, place + ": the etch leaves the trace no top face (the width is at most twice the undercut)"};
    const bool pair = IsDifferential(r.kind);
    const double left = pair ? -(e.spacing / 2 + e.width) : -e.width / 2;
    const double right = -left;
    section.conductors.push_back(Copper(left, left + e.width, t, undercut, true, true, 0));
    if (pair) section.conductors.push_back(Copper(right - e.width, right, t, undercut, true, true, 1));
    if (IsCoplanar(r.kind)) {
        // Pours reaching the sides; their outer ends only say where a picture cuts them.
        const double extent = std::max(2 * (right - left), 4 * e.pourGap);
        fieldsolver::Conductor leftPour =
            Copper(left - e.pourGap - extent, left - e.pourGap, t, undercut, false, true, -1);
        leftPour.reachesLeft = true;
        fieldsolver::Conductor rightPour =
            Copper(right + e.pourGap, right + e.pourGap + extent, t, undercut, true, false, -1);
        rightPour.reachesRight = true;
        section.conductors.push_back(leftPour);
        section.conductors.push_back(rightPour);
    }
    if (std::string problem = fieldsolver::CheckSection(section); !problem.empty()) return {{}, place + ": " + problem};
    build.section = std::move(section);
    return build;
}

LayerResult Evaluate(const Stackup& stackup, int rule, int entry, const fieldsolver::Options& options) {
    LayerResult result;
    const SectionBuild build = BuildSection(stackup, rule, entry);
    if (!build.section) {
        result.error = build.error;
        return result;
    }
    fieldsolver::Options solve = options;
    solve.picture = false;
    const fieldsolver::Outcome outcome = fieldsolver::Solve(*build.section, solve);
    if (!outcome.solution) {
        result.error = Place(stackup, rule, entry) + ": " + outcome.error;
        return result;
    }
    const fieldsolver::Solution& s = *outcome.solution;
    const Rule& r = stackup.rules[static_cast<std::size_t>(rule)];
    if (IsDifferential(r.kind)) {
        result.zdiff = s.pair.zdiff;
        result.zcommon = s.pair.zcommon;
        result.erEffective = s.pair.erOdd;
        result.delayPerInch = std::sqrt(s.pair.erOdd) / kSpeedOfLight * kMetresPerInch;
        result.value = result.zdiff;
    } else {
        result.zo = s.line.zo;
        result.erEffective = s.line.erEffective;
        result.delayPerInch = s.line.delay * kMetresPerInch;
        result.value = result.zo;
    }
    if (!std::isfinite(result.value) || result.value <= 0 || !std::isfinite(result.erEffective)) {
        result = {};
        result.error = Place(stackup, rule, entry) + ": the field solver gives no impedance here";
        return result;
    }
    result.solved = true;
    result.withinTolerance = WithinTolerance(r, result.value);
    if (stackup.lossFrequency > 0)
        AddLoss(stackup, build, r, r.layers[static_cast<std::size_t>(entry)].layer, solve, result);
    return result;
}

std::vector<std::vector<LayerResult>> EvaluateAll(const Stackup& stackup, const fieldsolver::Options& options) {
    std::vector<std::vector<LayerResult>> results(stackup.rules.size());
    for (std::size_t r = 0; r < stackup.rules.size(); ++r)
        for (std::size_t e = 0; e < stackup.rules[r].layers.size(); ++e)
            results[r].push_back(Evaluate(stackup, static_cast<int>(r), static_cast<int>(e), options));
    return results;
}

namespace {

constexpr double kSmallestLength = 1e-6, kLargestLength = 20e-3;  // what a search may try (m)
constexpr int kMaxSolves = 40;

struct Probe {
    double logLength;
    double miss;  // value - target, ohms
};

class LengthSearch {
public:
    // The search runs two refinements coarser than `options` (a quarter of the panels' cost; within
    // about 0.2 % of the answer), the grid values around its answer at `options` itself.
    LengthSearch(const Stackup& stackup, int rule, int entry, SolveFor what, const fieldsolver::Options& options)
        : stackup_(stackup), rule_(rule), entry_(entry), what_(what), options_(options), coarse_(options) {
        coarse_.refinement = std::max(fieldsolver::kLowestRefinement, options.refinement - 2);
        stackup_.lossFrequency = 0;  // the search needs the impedance alone
    }

    double& LengthOf(Stackup& s) const {
        RuleLayer& e = s.rules[static_cast<std::size_t>(rule_)].layers[static_cast<std::size_t>(entry_)];
        return what_ == SolveFor::Width ? e.width : e.spacing;
    }

    LayerResult At(double length, bool coarse = false) {
        LengthOf(stackup_) = length;
        ++solves_;
        return Evaluate(stackup_, rule_, entry_, coarse ? coarse_ : options_);
    }

    int solves() const { return solves_; }

private:
    Stackup stackup_;
    int rule_, entry_;
    SolveFor what_;
    fieldsolver::Options options_, coarse_;
    int solves_ = 0;
};

std::string Length(double metres) {
    char text[64];
    std::snprintf(text, sizeof text, "%.4g mm", metres * 1e3);
    return text;
}

}  // namespace

WidthSolution SolveWidth(const Stackup& stackup, int rule, int entry, SolveFor what, double grid,
                         const fieldsolver::Options& options) {
    WidthSolution solution;
    if (!ValidIndices(stackup, rule, entry)) {
        solution.error = "there is no such rule or routing layer";
        return solution;
    }
    const Rule& r = stackup.rules[static_cast<std::size_t>(rule)];
    const std::string place = Place(stackup, rule, entry);
    if (!(std::isfinite(grid) && grid > 0)) {
        solution.error = "the grid must be a positive length";
        return solution;
    }
    if (what == SolveFor::Spacing && !IsDifferential(r.kind)) {
        solution.error = place + ": a single-ended rule has no spacing to solve for";
        return solution;
    }
    LengthSearch search(stackup, rule, entry, what, options);
    const double target = r.target;
    // Impedance falls as a trace widens and rises as a pair's spacing grows.
    const double slopeSign = what == SolveFor::Width ? -1 : 1;
    const double lowest = std::max(kSmallestLength, grid), highest = kLargestLength;
    const RuleLayer& given = r.layers[static_cast<std::size_t>(entry)];
    double start = what == SolveFor::Width ? given.width : given.spacing;
    if (!(start >= lowest && start <= highest)) start = std::clamp(0.15e-3, lowest, highest);

    const auto probe = [&](double logLength, LayerResult& result) -> std::optional<Probe> {
        result = search.At(std::exp(logLength), true);
        if (!result.solved) return std::nullopt;
        return Probe{logLength, result.value - target};
    };
    LayerResult last;
    std::optional<Probe> a = probe(std::log(start), last);
    if (!a) {
        solution.error = last.error;
        solution.solves = search.solves();
        return solution;
    }
    // Step towards the target until it is bracketed, growing the step, within the lengths allowed.
    std::optional<Probe> b;
    double step = std::log(1.25) * (a->miss * slopeSign < 0 ? 1 : -1);
    while (search.solves() < kMaxSolves) {
        const double next = std::clamp(a->logLength + step, std::log(lowest), std::log(highest));
        if (next == a->logLength) break;
        std::optional<Probe> p = probe(next, last);
        if (!p) break;
        if ((p->miss > 0) != (a->miss > 0) || p->miss == 0) {
            b = p;
            break;
        }
        // Secant guess for the next step, kept between 1.25x and 4x the last one.
        const double slope = (p->miss - a->miss) / (p->logLength - a->logLength);
        a = p;
        double guess = slope * slopeSign < 0 && std::isfinite(slope) ? -a->miss / slope : 2 * step;
        step = std::copysign(std::clamp(std::abs(guess), 1.25 * std::abs(step), 4 * std::abs(step)), step);
    }
    if (!b) {
        solution.solves = search.solves();
        solution.error = place + ": the target of " + std::to_string(static_cast<long long>(std::lround(target))) +
                         " ohms is out of reach (" + std::to_string(std::lround(a->miss + target)) + " ohms at " +
                         Length(std::exp(a->logLength)) + ")";
        if (!last.solved && !last.error.empty()) solution.error = last.error;
        return solution;
    }
    // Illinois false position on the logarithm of the length, until the bracket is finer than
    // a quarter of the grid or the miss below 0.01 ohm.
    Probe lo = *a, hi = *b;
    int side = 0;
    while (search.solves() < kMaxSolves && std::abs(hi.miss) > 0.01 &&
           std::abs(std::exp(hi.logLength) - std::exp(lo.logLength)) > grid / 4) {
        const double x = hi.logLength - hi.miss * (hi.logLength - lo.logLength) / (hi.miss - lo.miss);
        std::optional<Probe> p = probe(x, last);
        if (!p) break;
        if ((p->miss > 0) != (hi.miss > 0)) {
            lo = hi;
            hi = *p;
            side = 0;
        } else {
            hi = *p;
            if (++side >= 2) lo.miss /= 2;  // Illinois: keep the stale end from holding the step back
        }
    }
    const double exact = std::exp(std::abs(hi.miss) <= std::abs(lo.miss) ? hi.logLength : lo.logLength);
    // Of the grid values either side of the answer, the one whose result is nearer the target; the
    // pair moves along the grid while both lie on one side of the target (the coarse answer was off).
    const auto miss = [&](const LayerResult& res) {
        return res.solved ? res.value - target : std::numeric_limits<double>::quiet_NaN();
    };
    double below = std::max(std::floor(exact / grid + 1e-9) * grid, grid);
    double above = below + grid;
    LayerResult atBelow = search.At(below);
    LayerResult atAbove = search.At(above);
    for (int shift = 0; shift < 8 && atBelow.solved && atAbove.solved; ++shift) {
        const double missBelow = miss(atBelow), missAbove = miss(atAbove);
        if ((missBelow > 0) != (missAbove > 0) || missBelow == 0 || missAbove == 0) break;
        if (std::abs(missAbove) < std::abs(missBelow)) {
            below = above;
            atBelow = atAbove;
            above += grid;
            atAbove = search.At(above);
        } else {
            if (below - grid < grid * 0.5) break;
            above = below;
            atAbove = atBelow;
            below -= grid;
            atBelow = search.At(below);
        }
    }
    const auto distance = [&](const LayerResult& res) {
        return res.solved ? std::abs(res.value - target) : std::numeric_limits<double>::infinity();
    };
    const bool takeBelow = distance(atBelow) <= distance(atAbove);
    const LayerResult& chosen = takeBelow ? atBelow : atAbove;
    solution.solves = search.solves();
    if (!chosen.solved) {
        solution.error = chosen.error;
        return solution;
    }
    solution.solved = true;
    solution.length = takeBelow ? below : above;
    solution.ruleLayer = r.layers[static_cast<std::size_t>(entry)];
    (what == SolveFor::Width ? solution.ruleLayer.width : solution.ruleLayer.spacing) = solution.length;
    solution.result = chosen;
    if (stackup.lossFrequency > 0) {  // the loss column at the answer
        Stackup answer = stackup;
        answer.rules[static_cast<std::size_t>(rule)].layers[static_cast<std::size_t>(entry)] = solution.ruleLayer;
        solution.result = Evaluate(answer, rule, entry, options);
    }
    return solution;
}

SolvedStackup SolveAllWidths(const Stackup& stackup, SolveFor what, double grid, const fieldsolver::Options& options) {
    SolvedStackup solved{stackup, {}};
    solved.solutions.resize(stackup.rules.size());
    for (std::size_t r = 0; r < stackup.rules.size(); ++r) {
        const SolveFor unknown = IsDifferential(stackup.rules[r].kind) ? what : SolveFor::Width;
        for (std::size_t e = 0; e < stackup.rules[r].layers.size(); ++e) {
            WidthSolution s = SolveWidth(stackup, static_cast<int>(r), static_cast<int>(e), unknown, grid, options);
            if (s.solved) solved.stackup.rules[r].layers[e] = s.ruleLayer;
            solved.solutions[r].push_back(std::move(s));
        }
    }
    return solved;
}

}  // namespace stackup

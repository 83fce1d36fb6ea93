#include "design/field_synthesis.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

namespace design {

namespace {

// The search runs on u = ln(length): impedances go nearly linearly with the logarithm of a
// width, spacing or height, so secant steps on u land close from the first one.
constexpr double kProbeStep = 0.05;   // the second point: 5 % from the start
constexpr double kLongestStep = 1.0;  // a step outside a bracket moves the length by e at most
constexpr int kRetreats = 6;          // halvings of a step that lands on a refused geometry

struct Point {
    double u;
    double f;  // field value - target, ohms
};

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

std::string Length(double value, calc::UnitSystem units) {
    return Number(value) + " " + std::string(UnitText(Quantity::Length, units));
}

// The field value's distance from the target at one length; remembers the nearest point.
class FieldObjective {
public:
    FieldObjective(const Inputs& inputs, std::size_t unknown, const SectionOptions& section, std::string_view result,
                   double target, const fieldsolver::Options& options)
        : inputs_(inputs), unknown_(unknown), section_(section), result_(result), target_(target), options_(options) {
        options_.picture = false;  // numbers only: no potential sampled at every step
    }

    // Empty when the geometry is refused or the field has no such value there.
    std::optional<double> operator()(double x) {
        ++solves_;
        inputs_.values()[unknown_] = x;
        const FieldGeometry geometry = BuildCrossSection(inputs_, section_);
        if (!geometry.section) return Refused(geometry.error);
        const fieldsolver::Outcome outcome = fieldsolver::Solve(*geometry.section, options_);
        if (!outcome.solution) return Refused(outcome.error);
        const double value = FieldResult(*outcome.solution, result_);
        if (!std::isfinite(value)) return Refused("the field solution has no " + std::string(result_) + " here");
        const double distance = value - target_;
        if (!best_ || std::fabs(distance) < std::fabs(bestDistance_)) {
            best_ = x;
            bestDistance_ = distance;
        }
        return distance;
    }

    int solves() const { return solves_; }
    bool spent() const { return solves_ >= kMaxFieldSolves; }
    std::optional<double> best() const { return best_; }
    double bestValue() const { return target_ + bestDistance_; }
    const std::string& firstRefusal() const { return firstRefusal_; }

private:
    std::nullopt_t Refused(const std::string& why) {
        if (firstRefusal_.empty()) firstRefusal_ = why;
        return std::nullopt;
    }

    Inputs inputs_;
    std::size_t unknown_;
    const SectionOptions& section_;
    std::string_view result_;
    double target_;
    fieldsolver::Options options_;
    std::optional<double> best_;
    double bestDistance_ = INFINITY;
    int solves_ = 0;
    std::string firstRefusal_;
};

FieldSynthesis Invalid(std::string message, const Inputs& inputs) {
    FieldSynthesis out;
    out.message = std::move(message);
    out.values = inputs.values();
    return out;
}

bool IsPair(const StructureInfo& structure) { return structure.family == Family::Differential; }

// Where to start: the closed form's answer for the same result where the structure has one
// (the formulas are within some per cent of the field), else the length as it stands, else the
// middle of the search range.
double StartingPoint(const Inputs& inputs, std::string_view result, std::string_view unknown, double target,
                     SearchRange range, bool& fromClosedForm) {
    fromClosedForm = false;
    const auto inside = [range](double x) { return std::isfinite(x) && x >= range.low && x <= range.high; };
    if (inputs.structure().result(result)) {
        const Synthesis closed = Synthesize(inputs, {result, target, unknown});
        if (closed.status != SynthesisStatus::InvalidRequest && inside(closed.unknown)) {
            fromClosedForm = true;  // its answer, or where it comes closest
            return closed.unknown;
        }
    }
    const double present = inputs.get(unknown).value_or(kNoValue);
    if (inside(present) && present > 0) return present;
    return std::sqrt(range.low * range.high);
}

}  // namespace

std::vector<std::string_view> FieldTargets(const StructureInfo& structure) {
    if (structure.family == Family::Current) return {};
    if (!IsPair(structure)) return {"zo"};
    return {"zdiff", "zcommon", "zo"};
}

std::vector<std::string_view> FieldUnknowns(const StructureInfo& structure) {
    std::vector<std::string_view> ids;
    if (structure.family == Family::Current) return ids;
    for (const InputInfo& input : structure.inputs)
        if (input.solvable && input.quantity == Quantity::Length) ids.push_back(input.id);
    return ids;
}

double FieldResult(const fieldsolver::Solution& solution, std::string_view result) {
    const bool pair = solution.lineCount == 2;
    if (result == "zo") return solution.line.zo;
    if (result == "zdiff" && pair) return solution.pair.zdiff;
    if (result == "zcommon" && pair) return solution.pair.zcommon;
    return kNoValue;
}

FieldSynthesis SynthesizeWithField(const Inputs& inputs, const SectionOptions& section, const FieldTarget& target,
                                   const fieldsolver::Options& options) {
    const StructureInfo& structure = inputs.structure();
    const calc::UnitSystem units = inputs.units();
    const std::vector<std::string_view> targets = FieldTargets(structure);
    if (targets.empty()) return Invalid(std::string(structure.id) + " has no cross-section to solve", inputs);
    const std::string_view result = target.result.empty() ? targets.front() : target.result;
    const auto known = std::find(targets.begin(), targets.end(), result);
    if (known == targets.end()) {
        std::string list;
        for (std::string_view id : targets) list += (list.empty() ? "" : ", ") + std::string(id);
        return Invalid(
            std::string(structure.id) + " has no field result " + std::string(result) + " (it has " + list + ")",
            inputs);
    }
    const std::vector<std::string_view> unknowns = FieldUnknowns(structure);
    if (std::find(unknowns.begin(), unknowns.end(), target.unknown) == unknowns.end()) {
        std::string list;
        for (std::string_view id : unknowns) list += (list.empty() ? "" : ", ") + std::string(id);
        return Invalid(std::string(structure.id) + " cannot solve for " + std::string(target.unknown) +
                           " by the field solver (it can for " + list + ")",
                       inputs);
    }
    if (!(std::isfinite(target.value) && target.value > 0))
        return Invalid("the target " + std::string(result) + " must be a number greater than 0 ohms", inputs);
    if (!(std::isfinite(target.tolerance) && target.tolerance > 0))
        return Invalid("the tolerance must be a number greater than 0 ohms", inputs);

    const std::size_t unknown = *structure.input(target.unknown);
    const SearchRange range = structure.inputs[unknown].search(units);
    const double lowest = std::log(range.low), highest = std::log(range.high);

    FieldSynthesis out;
    out.result = *known;
    out.start = StartingPoint(inputs, *known, target.unknown, target.value, range, out.startFromClosedForm);
    FieldObjective objective(inputs, unknown, section, *known, target.value, options);
    const auto reached = [&](const Point& p) { return std::fabs(p.f) <= target.tolerance; };

    // Evaluates at u, retreating towards `from` while the geometry there is refused.
    const auto evaluate = [&](double u, std::optional<double> from) -> std::optional<Point> {
        for (int retreat = 0; retreat <= kRetreats && !objective.spent(); ++retreat) {
            if (const std::optional<double> f = objective(std::exp(u))) return Point{u, *f};
            if (!from) return std::nullopt;
            u = (u + *from) / 2;
        }
        return std::nullopt;
    };

    std::optional<Point> last = evaluate(std::log(out.start), std::nullopt);
    std::optional<Point> previous;
    if (last && !reached(*last)) {
        // A probe beside the start gives the first slope; towards the middle of the range.
        const double probe = last->u + (last->u + kProbeStep <= highest ? kProbeStep : -kProbeStep);
        previous = last;
        last = evaluate(probe, previous->u);
        if (!last) {
            last = previous;
            previous.reset();
        }
    }
    std::optional<Point> below, above;  // the nearest points under and over the target
    const auto keep = [&](const Point& p) {
        std::optional<Point>& side = p.f < 0 ? below : above;
        if (!side || std::fabs(p.f) < std::fabs(side->f)) side = p;
    };
    if (previous) keep(*previous);
    if (last) keep(*last);

    std::string stuck;
    bool atEdge = false;
    std::optional<Point> older;
    while (last && previous && !reached(*last) && !objective.spent()) {
        const double slope = (last->f - previous->f) / (last->u - previous->u);
        double next = std::isfinite(slope) && slope != 0 ? last->u - last->f / slope : NAN;
        // With three points, the parabola through them (u as a function of f) follows the curve's
        // bend where the secant overshoots or falls short; kept only near the secant's step.
        if (older && std::isfinite(next)) {
            const Point &a = *older, &b = *previous, &c = *last;
            const double quadratic = a.u * b.f * c.f / ((a.f - b.f) * (a.f - c.f)) +
                                     b.u * a.f * c.f / ((b.f - a.f) * (b.f - c.f)) +
                                     c.u * a.f * b.f / ((c.f - a.f) * (c.f - b.f));
            if (std::isfinite(quadratic) && std::fabs(quadratic - next) <= std::fabs(next - c.u)) next = quadratic;
        }
        if (below && above) {
            // Inside a bracket: the step where it stays inside, else halve the bracket.
            const double lo = std::min(below->u, above->u), hi = std::max(below->u, above->u);
            if (!(next > lo && next < hi)) next = (lo + hi) / 2;
            if (hi - lo < 1e-12) {
                stuck = "the field value jumps across the target by more than the tolerance";
                break;
            }
        } else {
            if (!std::isfinite(next)) {
                stuck = "the field value does not change with " + std::string(target.unknown);
                break;
            }
            next = std::clamp(next, last->u - kLongestStep, last->u + kLongestStep);
            next = std::clamp(next, lowest, highest);
            if (next == last->u) {  // at the end of the range, still short of the target
                atEdge = true;
                break;
            }
        }
        const std::optional<Point> point = evaluate(next, last->u);
        if (!point) break;
        // Outside a bracket, a longest step that hardly brings the target nearer: the result
        // levels off short of it (Zdiff of a pair drawn apart, Zo of a line far from its plane).
        const bool levelling = !(below && above) && std::fabs(point->u - last->u) >= kLongestStep * 0.99 &&
                               std::fabs(point->f) > 0.9 * std::fabs(last->f) &&
                               std::signbit(point->f) == std::signbit(last->f);
        older = previous;
        previous = last;
        last = point;
        keep(*last);
        if (levelling) {
            stuck = "the field value levels off short of the target";
            break;
        }
    }

    out.solves = objective.solves();
    if (!objective.best()) {
        FieldSynthesis invalid = Invalid("no " + std::string(target.unknown) + " near " + Length(out.start, units) +
                                             " gives a field solution: " + objective.firstRefusal(),
                                         inputs);
        invalid.solves = out.solves;
        invalid.start = out.start;
        invalid.result = out.result;
        return invalid;
    }
    out.unknown = *objective.best();
    out.achieved = objective.bestValue();
    out.values = inputs.values();
    out.values[unknown] = out.unknown;
    if (std::fabs(out.achieved - target.value) <= target.tolerance) {
        out.status = SynthesisStatus::Solved;
        return out;
    }
    out.status = SynthesisStatus::Unreachable;
    const std::string goal =
        std::string(result) + " = " + Number(target.value) + " ohms within " + Number(target.tolerance) + " ohms";
    out.message = atEdge ? "no " + std::string(target.unknown) + " from " + Length(range.low, units) + " to " +
                               Length(range.high, units) + " gives " + goal
                         : "the field solver found no " + std::string(target.unknown) + " that gives " + goal;
    out.message += "; the closest is " + std::string(result) + " = " + Number(out.achieved) + " ohms at " +
                   std::string(target.unknown) + " = " + Length(out.unknown, units);
    if (!stuck.empty()) out.message += " (" + stuck + ")";
    else if (objective.spent()) out.message += " (after " + std::to_string(out.solves) + " solves)";
    else if (!objective.firstRefusal().empty()) out.message += " (beyond it: " + objective.firstRefusal() + ")";
    return out;
}

}  // namespace design

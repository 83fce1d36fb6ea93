#include "design/synthesis.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <limits>
#include <optional>

#include <boost/math/tools/minima.hpp>
#include <boost/math/tools/roots.hpp>

#include "design/analysers.hpp"

namespace design {

namespace {

// The search range is sampled at this many logarithmically spaced points; each sign change of
// (result - target) between neighbours is a bracket for the root finder, tried from the low end.
constexpr int kGridPoints = 33;
constexpr std::uintmax_t kRootIterations = 60;
constexpr int kRefineIterations = 40;
// Relative error below which the target counts as reached.
constexpr double kReached = 1e-9;

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

std::string WithUnit(double value, Quantity quantity, calc::UnitSystem units) {
    const std::string_view unit = UnitText(quantity, units);
    return unit.empty() ? Number(value) : Number(value) + " " + std::string(unit);
}

// The result's relative distance from the target as a function of the unknown, remembering the
// nearest point seen and counting evaluations.
class Objective {
public:
    Objective(const StructureInfo& structure, calc::UnitSystem units, const Values& values, std::size_t unknown,
              std::size_t result, double target)
        : structure_(structure),
          units_(units),
          values_(values),
          unknown_(unknown),
          result_(result),
          target_(target),
          scale_(target != 0 ? std::fabs(target) : 1.0) {}

    double operator()(double x) {
        ++evaluations_;
        values_[unknown_] = x;
        detail::Evaluate(structure_, units_, values_, scratch_);
        const double distance = (scratch_.results[result_] - target_) / scale_;
        if (std::isfinite(distance) && (!best_ || std::fabs(distance) < std::fabs(bestDistance_))) {
            best_ = x;
            bestDistance_ = distance;
        }
        if (firstInvalid_.empty() && !scratch_.valid()) firstInvalid_ = scratch_.invalid;
        return distance;
    }

    bool exhausted() const { return evaluations_ >= kMaxSynthesisEvaluations - static_cast<int>(kRootIterations) - 2; }
    bool reached() const { return best_ && std::fabs(bestDistance_) <= kReached; }
    std::optional<double> best() const { return best_; }
    int evaluations() const { return evaluations_; }
    const std::string& firstInvalid() const { return firstInvalid_; }

private:
    const StructureInfo& structure_;
    calc::UnitSystem units_;
    Values values_;
    std::size_t unknown_;
    std::size_t result_;
    double target_;
    double scale_;
    Analysis scratch_;
    std::optional<double> best_;
    double bestDistance_ = std::numeric_limits<double>::infinity();
    int evaluations_ = 0;
    std::string firstInvalid_;
};

struct Sample {
    double x;
    double f;
};

// Narrows a sign change down to the root; the objective keeps the nearest point. A bracket across
// a step of the result (the IPC-2152 tables) closes on the step without reaching the target.
void FindRoot(Objective& objective, Sample a, Sample b) {
    std::uintmax_t iterations = kRootIterations;
    const boost::math::tools::eps_tolerance<double> tolerance(std::numeric_limits<double>::digits - 4);
    try {
        boost::math::tools::toms748_solve([&objective](double x) { return objective(x); }, a.x, b.x, a.f, b.f,
                                          tolerance, iterations);
    } catch (const std::exception&) {
        // A point inside the bracket the formula refuses: the nearest point seen stands.
    }
}

// No root: moves the nearest grid point towards the true nearest value, either up to the edge of
// the accepted inputs or to the least distance between its neighbours.
void Refine(Objective& objective, const std::array<Sample, kGridPoints>& grid) {
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < grid.size(); ++i)
        if (!std::isfinite(grid[nearest].f) ||
            (std::isfinite(grid[i].f) && std::fabs(grid[i].f) < std::fabs(grid[nearest].f)))
            nearest = i;
    if (!std::isfinite(grid[nearest].f)) return;
    const Sample below = nearest > 0 ? grid[nearest - 1] : grid[nearest];
    const Sample above = nearest + 1 < grid.size() ? grid[nearest + 1] : grid[nearest];
    const bool edgeBelow = !std::isfinite(below.f);
    const bool edgeAbove = !std::isfinite(above.f);
    if (edgeBelow || edgeAbove) {
        // Bisect towards the edge of the accepted inputs.
        double inside = grid[nearest].x;
        double outside = edgeBelow ? below.x : above.x;
        for (int step = 0; step < kRefineIterations; ++step) {
            const double middle = (inside + outside) / 2;
            (std::isfinite(objective(middle)) ? inside : outside) = middle;
        }
        return;
    }
    std::uintmax_t iterations = kRefineIterations;
    boost::math::tools::brent_find_minima([&objective](double x) { return std::fabs(objective(x)); }, below.x, above.x,
                                          std::numeric_limits<double>::digits / 2, iterations);
}

std::string BrokenRestrictions(const StructureInfo& structure, calc::UnitSystem units, const Analysis& analysis) {
    std::string broken;
    for (std::size_t i = 0; i < structure.restrictions.size(); ++i)
        if (analysis.broken(i))
            broken += (broken.empty() ? "" : "; ") + std::string(structure.restrictions[i].text(units));
    return broken.empty() ? broken : "outside the formula restrictions: " + broken;
}

Synthesis Invalid(std::string message, const Values& values) {
    Synthesis out;
    out.status = SynthesisStatus::InvalidRequest;
    out.message = std::move(message);
    out.values = values;
    out.analysis.results.fill(kNoValue);
    out.analysis.invalid = out.message;
    return out;
}

}  // namespace

std::string_view StatusName(SynthesisStatus status) {
    switch (status) {
        case SynthesisStatus::Solved: return "solved";
        case SynthesisStatus::Unreachable: return "unreachable";
        case SynthesisStatus::InvalidRequest: return "invalid-request";
    }
    return "";
}

Synthesis Synthesize(const Inputs& inputs, const Target& target) {
    const StructureInfo& structure = inputs.structure();
    const calc::UnitSystem units = inputs.units();
    const std::string_view resultId = target.result.empty() ? structure.defaultTarget : target.result;
    const std::optional<std::size_t> result = structure.result(resultId);
    if (!result) return Invalid(std::string(structure.id) + " has no result " + std::string(resultId), inputs.values());
    const ResultInfo& resultInfo = structure.results[*result];
    if (resultInfo.quantity == Quantity::Choice)
        return Invalid(std::string(resultId) + " is a choice, not a number to reach", inputs.values());
    const std::optional<std::size_t> unknown = structure.input(target.unknown);
    if (!unknown)
        return Invalid(std::string(structure.id) + " has no input " + std::string(target.unknown), inputs.values());
    const InputInfo& unknownInfo = structure.inputs[*unknown];
    if (!unknownInfo.solvable) return Invalid(std::string(target.unknown) + " cannot be solved for", inputs.values());
    if (!std::isfinite(target.value))
        return Invalid("the target " + std::string(resultId) + " is not a number", inputs.values());

    Objective objective(structure, units, inputs.values(), *unknown, *result, target.value);
    const SearchRange range = unknownInfo.search(units);
    std::array<Sample, kGridPoints> grid{};
    for (int i = 0; i < kGridPoints; ++i) {
        const double fraction = double(i) / (kGridPoints - 1);
        const double x = i + 1 == kGridPoints ? range.high : range.low * std::pow(range.high / range.low, fraction);
        grid[i] = {x, objective(x)};
    }

    for (std::size_t i = 0; i + 1 < grid.size() && !objective.reached() && !objective.exhausted(); ++i) {
        const Sample a = grid[i];
        const Sample b = grid[i + 1];
        if (std::isfinite(a.f) && std::isfinite(b.f) && std::signbit(a.f) != std::signbit(b.f) && a.f != 0)
            FindRoot(objective, a, b);
    }
    if (!objective.reached()) Refine(objective, grid);

    const std::string rangeText = "from " + WithUnit(range.low, unknownInfo.quantity, units) + " to " +
                                  WithUnit(range.high, unknownInfo.quantity, units);
    if (!objective.best()) {
        return Invalid(
            "no " + std::string(unknownInfo.id) + " " + rangeText + " is accepted: " + objective.firstInvalid(),
            inputs.values());
    }

    Synthesis out;
    out.unknown = *objective.best();
    out.values = inputs.values();
    out.values[*unknown] = out.unknown;
    detail::Evaluate(structure, units, out.values, out.analysis);
    out.achieved = out.analysis.results[*result];
    out.evaluations = objective.evaluations() + 1;
    const std::string unknownText =
        std::string(unknownInfo.id) + " = " + WithUnit(out.unknown, unknownInfo.quantity, units);
    if (objective.reached()) {
        out.status = SynthesisStatus::Solved;
        out.message = BrokenRestrictions(structure, units, out.analysis);
    } else {
        out.status = SynthesisStatus::Unreachable;
        out.message = "no " + std::string(unknownInfo.id) + " " + rangeText + " gives " + std::string(resultId) +
                      " = " + WithUnit(target.value, resultInfo.quantity, units) + "; the closest is " +
                      std::string(resultId) + " = " + WithUnit(out.achieved, resultInfo.quantity, units) + " at " +
                      unknownText;
    }
    return out;
}

}  // namespace design

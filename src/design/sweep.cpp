/*
 * Runs a one-input sweep. The request is checked, then the result columns are chosen, with all of
 * the structure's results when none are named. Each point then sets the swept input in a copy of
 * the inputs and goes through the shared evaluation. The outputs are parallel arrays indexed by
 * point, and the values table is row-major, one row per point.
 */
#include "design/sweep.hpp"

#include <cmath>
#include <optional>

#include "design/analysers.hpp"

namespace design {

namespace {

// The refusal of a request, or nothing.
std::optional<std::string> CheckRequest(const StructureInfo& structure, const SweepRequest& request) {
    const std::optional<std::size_t> input = structure.input(request.input);
    if (!input) return std::string(structure.id) + " has no input " + std::string(request.input);
    if (structure.inputs[*input].quantity == Quantity::Choice)
        return std::string(request.input) + " is a choice, not a numeric input";
    if (!std::isfinite(request.from) || !std::isfinite(request.to)) return std::string("the range is not a number");
    // The point count must lie between 1 and kMaxSweepPoints inclusive.
    if (request.points < 1 || request.points > kMaxSweepPoints)
        return "points must be from 1 to " + std::to_string(kMaxSweepPoints);
    // Logarithmic spacing scales by the ratio to/from, so both ends must be positive. A `from`
    // above `to` is allowed in either spacing and sweeps downward.
    if (request.spacing == Spacing::Logarithmic && !(request.from > 0 && request.to > 0))
        return std::string("a logarithmic sweep needs a range above 0");
    for (std::string_view id : request.results)
        if (!structure.result(id)) return std::string(structure.id) + " has no result " + std::string(id);
    return std::nullopt;
}

double PointAt(const SweepRequest& request, int i) {
    // Endpoints are returned exactly rather than computed. With one point only `from` is returned,
    // so the division by points - 1 is never reached with zero.
    if (i == 0) return request.from;
    if (i + 1 == request.points) return request.to;
    const double fraction = double(i) / (request.points - 1);
    // From 2 to 20 over 4 points, linear spacing gives 2, 8, 14, 20, and logarithmic spacing gives
    // 2, about 4.31, about 9.28, 20.
    if (request.spacing == Spacing::Logarithmic) return request.from * std::pow(request.to / request.from, fraction);
    return request.from + (request.to - request.from) * fraction;
}

}  // namespace

Sweep RunSweep(const Inputs& inputs, const SweepRequest& request) {
    const StructureInfo& structure = inputs.structure();
    Sweep sweep;
    if (std::optional<std::string> error = CheckRequest(structure, request)) {
        sweep.error = std::move(*error);
        return sweep;
    }
    sweep.input = *structure.input(request.input);
    if (request.results.empty()) {
        for (std::size_t i = 0; i < structure.results.size(); ++i) sweep.results.push_back(i);
    } else {
        for (std::string_view id : request.results) sweep.results.push_back(*structure.result(id));
    }

    const auto points = static_cast<std::size_t>(request.points);
    sweep.x.resize(points);
    sweep.values.resize(points * sweep.results.size());
    sweep.restrictions.resize(points);
    sweep.invalid.resize(points);
    // A copy, so the caller's inputs are untouched and every other input keeps its value at each
    // point.
    Values values = inputs.values();
    Analysis analysis;
    for (std::size_t point = 0; point < points; ++point) {
        const double x = PointAt(request, static_cast<int>(point));
        values[sweep.input] = x;
        detail::Evaluate(structure, inputs.units(), values, analysis);
        sweep.x[point] = x;
        for (std::size_t column = 0; column < sweep.results.size(); ++column)
            sweep.values[point * sweep.results.size() + column] = analysis.results[sweep.results[column]];
        sweep.restrictions[point] = analysis.restrictions;
        // The per-point message is the refusal when the inputs are invalid, otherwise the reason
        // for no answer, and empty when fully answered.
        sweep.invalid[point] = analysis.valid() ? analysis.noAnswer : analysis.invalid;
    }
    return sweep;
}

}  // namespace design

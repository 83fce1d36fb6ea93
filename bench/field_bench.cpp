// The field solver: one single-ended and one pair solve at the default accuracy, every
// structure's field check, and how the cost grows with the mesh (refinement -2 to 2).
#include <benchmark/benchmark.h>

#include <string>

#include "design/field_check.hpp"
#include "design/field_geometry.hpp"
#include "fieldsolver/solver.hpp"

namespace {

constexpr double kMil = 25.4e-6;

// The surface microstrip reference: W 5, H 10, T 2.1 mils, Er 4.6.
fieldsolver::CrossSection ReferenceMicrostrip() {
    fieldsolver::CrossSection s;
    s.layers = {{0, 10 * kMil, 4.6}};
    s.groundBelow = 0;
    s.conductors = {{{-2.5 * kMil, 10 * kMil, 2.5 * kMil, 12.1 * kMil}, 0}};
    return s;
}

// The edge-coupled surface pair of the differential page's defaults.
fieldsolver::CrossSection DefaultPair() {
    const design::Inputs inputs(*design::FindStructure("edge-coupled-microstrip"), design::Units::Imperial);
    return *design::BuildCrossSection(inputs).section;
}

void Label(benchmark::State& state, const fieldsolver::Outcome& outcome, double value) {
    if (!outcome.solution) {
        state.SkipWithError(outcome.error.c_str());
        return;
    }
    state.SetLabel(std::to_string(outcome.solution->unknowns) + " unknowns, " + std::to_string(value) + " ohms");
}

void FieldSingleLine(benchmark::State& state) {
    const fieldsolver::CrossSection section = ReferenceMicrostrip();
    const fieldsolver::Options options{static_cast<int>(state.range(0))};
    fieldsolver::Outcome outcome;
    for (auto _ : state) {
        outcome = fieldsolver::Solve(section, options);
        benchmark::DoNotOptimize(outcome);
    }
    Label(state, outcome, outcome.solution ? outcome.solution->line.zo : 0);
}
BENCHMARK(FieldSingleLine)->DenseRange(-2, 2)->Unit(benchmark::kMillisecond);

void FieldPair(benchmark::State& state) {
    const fieldsolver::CrossSection section = DefaultPair();
    const fieldsolver::Options options{static_cast<int>(state.range(0))};
    fieldsolver::Outcome outcome;
    for (auto _ : state) {
        outcome = fieldsolver::Solve(section, options);
        benchmark::DoNotOptimize(outcome);
    }
    Label(state, outcome, outcome.solution ? outcome.solution->pair.zdiff : 0);
}
BENCHMARK(FieldPair)->DenseRange(-2, 2)->Unit(benchmark::kMillisecond);

// The designer's check of each impedance and differential structure from its defaults.
void FieldCheck(benchmark::State& state) {
    const design::StructureInfo& structure = design::Structures()[static_cast<std::size_t>(state.range(0))];
    const design::Inputs inputs(structure, design::Units::Imperial);
    for (auto _ : state) {
        const design::FieldCheck check = design::CheckWithField(inputs);
        if (!check.error.empty()) state.SkipWithError(check.error.c_str());
        benchmark::DoNotOptimize(check.rows);
    }
    state.SetLabel(std::string(structure.id));
}
BENCHMARK(FieldCheck)->DenseRange(0, 11)->Unit(benchmark::kMillisecond);

}  // namespace

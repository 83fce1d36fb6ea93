// The field solver: one single-ended and one pair solve at the default accuracy, four coupled
// lines, every structure's field check, the potential picture, and how the cost and the answer
// move with the panels (refinement -2 to 2; each label gives the distance from the finest).
#include <benchmark/benchmark.h>

#include <cstdio>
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
    const design::Inputs inputs(*design::FindStructure("edge-coupled-microstrip"), calc::UnitSystem::Imperial);
    return *design::BuildCrossSection(inputs).section;
}

// A pair with a neighbour on each side, etched, under a mask thinner over copper.
fieldsolver::CrossSection FourLines() {
    fieldsolver::CrossSection s;
    s.layers = {{0, 5 * kMil, 4.2}};
    s.groundBelow = 0;
    for (int k = 0; k < 4; ++k) {
        const double left = (-22 + 12 * k) * kMil;
        fieldsolver::Conductor c{{left, 5 * kMil, left + 8 * kMil, 6.4 * kMil}, k == 0 ? 2 : k == 3 ? 3 : k - 1};
        c.topFace = fieldsolver::TopFace{left + 0.7 * kMil, left + 7.3 * kMil};
        s.conductors.push_back(c);
    }
    s.mask = fieldsolver::Coating{1.0 * kMil, 3.5, 0, 0.5 * kMil};
    return s;
}

using Value = double (*)(const fieldsolver::Solution&);

// The solve of `section` at the refinement of the benchmark's argument, its unknowns and how far
// its value lies from the one at the finest refinement the panel cap allows.
void SolveSeries(benchmark::State& state, const fieldsolver::CrossSection& section, Value value, bool picture) {
    fieldsolver::Options options{static_cast<int>(state.range(0))};
    options.picture = picture;
    fieldsolver::Options finest{fieldsolver::kHighestRefinement};
    finest.picture = false;
    fieldsolver::Outcome reference = fieldsolver::Solve(section, finest);
    while (!reference.solution && finest.refinement > options.refinement) {
        --finest.refinement;
        reference = fieldsolver::Solve(section, finest);
    }
    fieldsolver::Outcome outcome;
    for (auto _ : state) {
        outcome = fieldsolver::Solve(section, options);
        benchmark::DoNotOptimize(outcome);
    }
    if (!outcome.solution || !reference.solution) {
        state.SkipWithError((outcome.solution ? reference.error : outcome.error).c_str());
        return;
    }
    const double v = value(*outcome.solution), converged = value(*reference.solution);
    char text[128];
    std::snprintf(text, sizeof text, "%d unknowns, %.4f ohms, %+.4f %% from refinement %d", outcome.solution->unknowns,
                  v, 100 * (v / converged - 1), finest.refinement);
    state.SetLabel(text);
}

double LineZo(const fieldsolver::Solution& s) { return s.line.zo; }
double PairZdiff(const fieldsolver::Solution& s) { return s.pair.zdiff; }

void FieldSingleLine(benchmark::State& state) { SolveSeries(state, ReferenceMicrostrip(), LineZo, false); }
BENCHMARK(FieldSingleLine)->DenseRange(-2, 2)->Unit(benchmark::kMillisecond);

void FieldPair(benchmark::State& state) { SolveSeries(state, DefaultPair(), PairZdiff, false); }
BENCHMARK(FieldPair)->DenseRange(-2, 2)->Unit(benchmark::kMillisecond);

void FieldFourLines(benchmark::State& state) { SolveSeries(state, FourLines(), PairZdiff, false); }
// Refinement 2 would cut more panels than the solver allows for four lines under a mask.
BENCHMARK(FieldFourLines)->DenseRange(-2, 1)->Unit(benchmark::kMillisecond);

// With the potential picture the designer shows.
void FieldSingleLineWithPicture(benchmark::State& state) { SolveSeries(state, ReferenceMicrostrip(), LineZo, true); }
BENCHMARK(FieldSingleLineWithPicture)->Arg(0)->Unit(benchmark::kMillisecond);

void FieldPairWithPicture(benchmark::State& state) { SolveSeries(state, DefaultPair(), PairZdiff, true); }
BENCHMARK(FieldPairWithPicture)->Arg(0)->Unit(benchmark::kMillisecond);

// The designer's check of each impedance and differential structure from its defaults.
void FieldCheck(benchmark::State& state) {
    const design::StructureInfo& structure = design::Structures()[static_cast<std::size_t>(state.range(0))];
    const design::Inputs inputs(structure, calc::UnitSystem::Imperial);
    for (auto _ : state) {
        const design::FieldCheck check = design::CheckWithField(inputs);
        if (!check.error.empty()) state.SkipWithError(check.error.c_str());
        benchmark::DoNotOptimize(check.rows);
    }
    state.SetLabel(std::string(structure.id));
}
BENCHMARK(FieldCheck)->DenseRange(0, 11)->Unit(benchmark::kMillisecond);

}  // namespace

// The designer engine: one synthesis per structure (its default target, by width) and a
// 1000-point sweep of one structure.
#include <benchmark/benchmark.h>

#include <string>

#include "design/structures.hpp"
#include "design/sweep.hpp"
#include "design/synthesis.hpp"

namespace {

// A target each structure reaches from its defaults.
double TargetFor(const design::StructureInfo& structure) {
    if (structure.family == design::Family::Current) return 2.5;      // A
    if (structure.family == design::Family::Differential) return 40;  // ohms, reached by every pair
    return 50;
}

void Synthesis(benchmark::State& state) {
    const design::StructureInfo& structure = design::Structures()[static_cast<std::size_t>(state.range(0))];
    const design::Inputs inputs(structure, calc::UnitSystem::Imperial);
    const design::Target target{{}, TargetFor(structure), "width"};
    int evaluations = 0;
    for (auto _ : state) {
        const design::Synthesis synthesis = design::Synthesize(inputs, target);
        if (synthesis.status != design::SynthesisStatus::Solved) state.SkipWithError(synthesis.message.c_str());
        evaluations = synthesis.evaluations;
        benchmark::DoNotOptimize(synthesis.unknown);
    }
    state.SetLabel(std::string(structure.id) + ", " + std::to_string(evaluations) + " analyses");
}
BENCHMARK(Synthesis)->DenseRange(0, static_cast<int>(design::Structures().size()) - 1)->Unit(benchmark::kMicrosecond);

void Sweep1000(benchmark::State& state) {
    const design::StructureInfo& structure = design::Structures()[static_cast<std::size_t>(state.range(0))];
    const design::Inputs inputs(structure, calc::UnitSystem::Imperial);
    const design::SweepRequest request{"width", 3, 30, 1000, design::Spacing::Linear, {}};
    for (auto _ : state) {
        const design::Sweep sweep = design::RunSweep(inputs, request);
        benchmark::DoNotOptimize(sweep.values.data());
    }
    state.SetLabel(std::string(structure.id));
}
// The surface microstrip (the heaviest model) and the conductor current calculator.
BENCHMARK(Sweep1000)->Arg(0)->Arg(12)->Unit(benchmark::kMillisecond);

}  // namespace

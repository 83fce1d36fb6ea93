// An 8-layer board (the typical template) with four rules on its four routing layers: 50 ohm
// single-ended, 100 ohm and 90 ohm differential, a 50 ohm coplanar line (16 rule layers, 28 lines
// solved). Recomputing every result (without and with the loss column), and solving every width
// on a 0.1 mil grid.
#include <benchmark/benchmark.h>

#include <string>

#include "stackup/impedance.hpp"
#include "stackup/templates.hpp"

namespace {

stackup::Stackup EightLayersFourRules() {
    using namespace stackup;
    Stackup s = Template(8);
    const auto routing = [&](double width, double spacing, double gap) {
        std::vector<RuleLayer> entries;
        for (int i : CopperLayers(s))
            if (s.layers[static_cast<std::size_t>(i)].role != CopperRole::Plane)
                entries.push_back({i, width, spacing, gap});
        return entries;
    };
    s.rules.push_back({"50R", RuleKind::SingleEnded, 50, {10, true}, routing(0.15e-3, 0, 0)});
    s.rules.push_back({"100R", RuleKind::Differential, 100, {10, true}, routing(0.12e-3, 0.15e-3, 0)});
    s.rules.push_back({"90R", RuleKind::Differential, 90, {10, true}, routing(0.12e-3, 0.15e-3, 0)});
    s.rules.push_back({"CPW", RuleKind::CoplanarSingle, 50, {5, true}, routing(0.2e-3, 0, 0.15e-3)});
    return s;
}

void StackupRecompute(benchmark::State& state) {
    const stackup::Stackup s = EightLayersFourRules();
    for (auto _ : state) {
        const auto results = stackup::EvaluateAll(s);
        for (const auto& row : results)
            for (const auto& r : row)
                if (!r.solved) state.SkipWithError(r.error.c_str());
        benchmark::DoNotOptimize(results);
    }
}
BENCHMARK(StackupRecompute)->Unit(benchmark::kMillisecond);

// The same with the loss column at 5 GHz (each rule layer's loss model prepared afresh).
void StackupRecomputeWithLoss(benchmark::State& state) {
    stackup::Stackup s = EightLayersFourRules();
    s.lossFrequency = 5e9;
    for (auto _ : state) {
        const auto results = stackup::EvaluateAll(s);
        for (const auto& row : results)
            for (const auto& r : row)
                if (!r.lossDbPerInch) state.SkipWithError((r.error + r.lossError).c_str());
        benchmark::DoNotOptimize(results);
    }
}
BENCHMARK(StackupRecomputeWithLoss)->Unit(benchmark::kMillisecond);

void StackupSolveAllWidths(benchmark::State& state) {
    const stackup::Stackup s = EightLayersFourRules();
    int solves = 0;
    for (auto _ : state) {
        const stackup::SolvedStackup solved =
            stackup::SolveAllWidths(s, stackup::SolveFor::Width, stackup::kDefaultGridImperial);
        solves = 0;
        for (const auto& row : solved.solutions)
            for (const auto& w : row) {
                if (!w.solved) state.SkipWithError(w.error.c_str());
                solves += w.solves;
            }
        benchmark::DoNotOptimize(solved);
    }
    state.SetLabel(std::to_string(solves) + " field solves");
}
BENCHMARK(StackupSolveAllWidths)->Unit(benchmark::kMillisecond);

}  // namespace

// The loss engine against one static field solve of the same section: its static part (the solve
// and one more per dielectric), a change of materials on a prepared model (WithMaterials, against
// Prepare again), a 200-point sweep of RLGC and loss (the aim: at most twice
// one static solve), and a 1000-point .s4p export (target: under 100 ms on top of the solve).
#include <benchmark/benchmark.h>

#include "fieldsolver/solver.hpp"
#include "loss/frequency_plan.hpp"
#include "loss/loss_model.hpp"
#include "loss/s_parameters.hpp"
#include "loss/touchstone.hpp"

namespace {

constexpr double kMil = 25.4e-6;

// A 5-mil microstrip in 1.4-mil copper on 4-mil FR-4, and the same as an edge-coupled pair.
fieldsolver::CrossSection Section(bool pair) {
    fieldsolver::CrossSection s;
    s.layers = {{0, 4 * kMil, 4.2, 0.02}};
    s.groundBelow = 0;
    if (pair)
        s.conductors = {{{-7.5 * kMil, 4 * kMil, -2.5 * kMil, 5.4 * kMil}, 0},
                        {{2.5 * kMil, 4 * kMil, 7.5 * kMil, 5.4 * kMil}, 1}};
    else s.conductors = {{{-2.5 * kMil, 4 * kMil, 2.5 * kMil, 5.4 * kMil}, 0}};
    return s;
}

std::vector<double> Sweep(int points) {
    std::string error;
    return loss::SweepFrequencies({1e7, 5e10, points, true}, &error);
}

void BM_StaticSolve(benchmark::State& state) {
    const fieldsolver::CrossSection s = Section(state.range(0) == 2);
    fieldsolver::Options options;
    options.picture = false;
    for (auto _ : state) benchmark::DoNotOptimize(fieldsolver::Solve(s, options));
}
BENCHMARK(BM_StaticSolve)->Arg(1)->Arg(2)->ArgName("lines")->Unit(benchmark::kMillisecond);

void BM_LossPrepare(benchmark::State& state) {
    const fieldsolver::CrossSection s = Section(state.range(0) == 2);
    for (auto _ : state) benchmark::DoNotOptimize(loss::Prepare(s, {}));
}
BENCHMARK(BM_LossPrepare)->Arg(1)->Arg(2)->ArgName("lines")->Unit(benchmark::kMillisecond);

// What a Df, copper or roughness edit costs: the prepared model refitted, against Prepare again.
loss::LossSetup Refitted() {
    loss::LossSetup setup;
    setup.layers = {loss::Dielectric{4.2, 0.004}};
    setup.copper.temperature = 85;
    setup.roughness.foot = loss::RoughnessFromRq(loss::RoughnessModel::HammerstadJensen, 1e-6);
    return setup;
}

void BM_LossWithMaterials(benchmark::State& state) {
    const loss::Prepared p = loss::Prepare(Section(state.range(0) == 2), {});
    const loss::LossSetup setup = Refitted();
    for (auto _ : state) benchmark::DoNotOptimize(p.model->WithMaterials(setup));
}
BENCHMARK(BM_LossWithMaterials)->Arg(1)->Arg(2)->ArgName("lines")->Unit(benchmark::kMicrosecond);

void BM_LossPrepareNewMaterials(benchmark::State& state) {
    const fieldsolver::CrossSection s = Section(state.range(0) == 2);
    const loss::LossSetup setup = Refitted();
    for (auto _ : state) benchmark::DoNotOptimize(loss::Prepare(s, setup));
}
BENCHMARK(BM_LossPrepareNewMaterials)->Arg(1)->Arg(2)->ArgName("lines")->Unit(benchmark::kMicrosecond);

void BM_LossSweep200(benchmark::State& state) {
    const loss::Prepared p = loss::Prepare(Section(state.range(0) == 2), {});
    const std::vector<double> frequencies = Sweep(200);
    for (auto _ : state) benchmark::DoNotOptimize(p.model->Sweep(frequencies));
}
BENCHMARK(BM_LossSweep200)->Arg(1)->Arg(2)->ArgName("lines")->Unit(benchmark::kMillisecond);

void BM_TouchstoneExport1000(benchmark::State& state) {
    const loss::Prepared p = loss::Prepare(Section(state.range(0) == 2), {});
    const std::vector<double> frequencies = Sweep(1000);
    for (auto _ : state) {
        const loss::SParameters s = loss::LineSParameters(*p.model, frequencies, 0.254);
        benchmark::DoNotOptimize(loss::WriteTouchstone(s));
    }
}
BENCHMARK(BM_TouchstoneExport1000)->Arg(1)->Arg(2)->ArgName("lines")->Unit(benchmark::kMillisecond);

}  // namespace

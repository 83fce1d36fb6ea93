// One solve cycle per page, page activation, and the headless start-up of `kalvex-cli script`.
#include <benchmark/benchmark.h>

#include "app/page_table.hpp"
#include "cli/script.hpp"
#include "support/headless.hpp"

namespace {

using testing_support::Headless;

void SolveCycle(benchmark::State& state) {
    Headless h;
    app::MainWindow& form = h.program.mainWindow();
    form.ActivatePage(static_cast<int>(state.range(0)));
    for (auto _ : state) form.RunSolveCycle();
    state.SetLabel(app::kPages[static_cast<size_t>(state.range(0))].tabCaption);
}
BENCHMARK(SolveCycle)->DenseRange(0, app::kPageCount - 1);

// The conductor impedance page per structure (the coplanar waveguide runs four elliptic integrals).
void ImpedanceStructureSolve(benchmark::State& state) {
    Headless h;
    app::MainWindow& form = h.program.mainWindow();
    form.ActivatePage(static_cast<int>(app::CalculatorPage::ConductorImpedance));
    form.structureList.setItemIndex(static_cast<int>(state.range(0)));
    for (auto _ : state) form.RunSolveCycle();
    state.SetLabel(form.structureList.items()[static_cast<size_t>(state.range(0))]);
}
BENCHMARK(ImpedanceStructureSolve)->DenseRange(0, 5);

void PageActivation(benchmark::State& state) {
    Headless h;
    app::MainWindow& form = h.program.mainWindow();
    int page = 0;
    for (auto _ : state) {
        form.ActivatePage(page);
        page = (page + 1) % app::kPageCount;
    }
}
BENCHMARK(PageActivation);

void ScriptStartUp(benchmark::State& state) {
    for (auto _ : state) {
        const cli::ScriptOutcome outcome = cli::RunScript({"page:11"});
        benchmark::DoNotOptimize(outcome.out.data());
    }
}
BENCHMARK(ScriptStartUp);

}  // namespace

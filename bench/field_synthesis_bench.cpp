// Synthesis by the field solver: a width for Zo 50 on a line, a spacing for a Zdiff on a pair,
// from the page defaults; the label says how many field solves it took.
#include <benchmark/benchmark.h>

#include <string>

#include "design/field_synthesis.hpp"

namespace {

struct Request {
    const char* structure;
    const char* result;
    double target;
    const char* unknown;
};

constexpr Request kRequests[] = {
    {"microstrip", "zo", 50, "width"},
    {"stripline", "zo", 50, "width"},
    {"edge-coupled-microstrip", "zdiff", 100, "spacing"},
    {"edge-coupled-stripline", "zdiff", 60, "spacing"},
    {"grounded-coplanar-pair", "zdiff", 90, "gap"},
};

void FieldSynthesis(benchmark::State& state) {
    const Request& request = kRequests[state.range(0)];
    const design::Inputs inputs(*design::FindStructure(request.structure), calc::UnitSystem::Imperial);
    int solves = 0;
    for (auto _ : state) {
        const design::FieldSynthesis synthesis =
            design::SynthesizeWithField(inputs, {}, {request.result, request.target, request.unknown});
        if (synthesis.status != design::SynthesisStatus::Solved) state.SkipWithError(synthesis.message.c_str());
        solves = synthesis.solves;
        benchmark::DoNotOptimize(synthesis.unknown);
    }
    state.SetLabel(std::string(request.structure) + " " + request.result + " by " + request.unknown + ", " +
                   std::to_string(solves) + " solves");
}
BENCHMARK(FieldSynthesis)->DenseRange(0, std::size(kRequests) - 1)->Unit(benchmark::kMillisecond);

}  // namespace

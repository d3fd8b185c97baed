// Speed of exact presses (designed by the coil as wound) and of exact batches on 1 and 16 threads.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "cli_app.h"
#include "coil_engine.h"

namespace vitkor {
namespace {

const CoilEngine& Engine() {
  static const CoilEngine engine;
  return engine;
}

void PressExactly(benchmark::State& state, Panel panel, const PanelInputs& inputs) {
  PressResult result;
  for (auto _ : state) {
    result = Engine().Press(panel, inputs, Evaluation::AsWound);
    benchmark::DoNotOptimize(result.outputs.turns);
  }
  state.counters["turns"] = result.coil ? result.coil->turns : 0;
  state.counters["steps"] = result.outcome.steps;
  state.counters["refused"] = result.outcome.Refused() ? 1 : 0;
}

void BM_ExactPressDefaults(benchmark::State& state) {
  const auto panel = static_cast<Panel>(state.range(0));
  PressExactly(state, panel, InitialInputs(panel));
}
BENCHMARK(BM_ExactPressDefaults)->DenseRange(0, 3)->ArgName("panel")->Unit(benchmark::kMillisecond);

// 1 H with 1 mm wire (2550 and 2756 turns), the largest coils accepted within the budget (1 mm
// wire), and presses refused as too large.
struct LargeCase {
  const char* name;
  Panel panel;
  PanelInputs inputs;
};
const LargeCase kLargeCases[] = {
    {"square sizing 1 H, 2550 turns", PanelSquareOptimal, {"1000000", "1"}},
    {"round sizing 1 H, 2756 turns", PanelRoundOptimal, {"1000000", "1"}},
    {"square sizing 500 H, 30450 turns", PanelSquareOptimal, {"500000000", "1"}},
    {"round sizing 500 H, 32942 turns", PanelRoundOptimal, {"500000000", "1"}},
    {"round layers, 0,1 mm wire", PanelRound, {"100000", "0,1", "20", "10"}},
    {"refused before any sum, sizing", PanelSquareOptimal, {"1000000000", "1"}},
    {"refused before any sum, layers", PanelRound, {"1e9", "0,1", "20", "10"}},
};

void BM_ExactPressLarge(benchmark::State& state) {
  const LargeCase& c = kLargeCases[state.range(0)];
  state.SetLabel(c.name);
  PressExactly(state, c.panel, c.inputs);
}
BENCHMARK(BM_ExactPressLarge)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

// vitkor-cli --batch --exact over the four panels' default designs, designs per second.
void BM_CliExactBatch(benchmark::State& state) {
  const std::string jobs = std::to_string(state.range(0));
  constexpr int kLines = 400;
  std::ostringstream input;
  const char* mix[] = {"round-optimal\t2250\t1\n", "round\t2250\t1\t29,98\t15\n",
                       "square\t2250\t1\t29,03\t15\n", "square-optimal\t2250\t1\n"};
  for (int i = 0; i < kLines; ++i) {
    input << mix[i % 4];
  }
  for (auto _ : state) {
    std::istringstream in(input.str());
    std::ostringstream out;
    std::ostringstream err;
    benchmark::DoNotOptimize(RunCli({"--batch", "--exact", "--jobs", jobs}, in, out, err));
  }
  state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_CliExactBatch)
    ->Arg(1)
    ->Arg(16)
    ->ArgName("jobs")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace vitkor

// Speed of the figures at a frequency: the default coils, the crossover coil, a 1 H coil of 1 mm
// wire (2652 turns), and a sweep of 200 frequencies against one.
#include <benchmark/benchmark.h>

#include <cmath>

#include "coil_at_frequency.h"
#include "coil_engine.h"

namespace vitkor {
namespace {

const CoilEngine& Engine() {
  static const CoilEngine engine;
  return engine;
}

WoundTurns Pressed(Panel panel, const PanelInputs& inputs, Insulation insulation) {
  const PressResult result = Engine().Press(panel, inputs, Evaluation::Model, {insulation});
  return WoundTurnsOf(result.coil.value()).value();
}

// One frequency of a press's coil from its description: the fields summed and solved once.
void BM_OneFrequency(benchmark::State& state, Panel panel, PanelInputs inputs,
                     Insulation insulation, double hertz) {
  const WoundTurns turns = Pressed(panel, inputs, insulation);
  for (auto _ : state) {
    const WindingAtFrequency winding(turns);
    benchmark::DoNotOptimize(winding.At(hertz).resistance);
  }
  state.counters["turns"] = turns.turnsPerLayer * turns.layers;
}
BENCHMARK_CAPTURE(BM_OneFrequency, round_optimal_default, PanelRoundOptimal,
                  InitialInputs(PanelRoundOptimal), Insulation::Grade1, 3000.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OneFrequency, round_default, PanelRound, InitialInputs(PanelRound),
                  Insulation::Grade1, 3000.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OneFrequency, crossover_1mH_1mm, PanelRoundOptimal, PanelInputs{"1000", "1"},
                  Insulation::Grade1, 3000.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OneFrequency, one_henry_1mm, PanelRoundOptimal, PanelInputs{"1000000", "1"},
                  Insulation::Grade1, 3000.0)
    ->Unit(benchmark::kMillisecond);

// 200 frequencies, log spaced over 100 Hz … 100 kHz, of one winding.
void BM_Sweep200(benchmark::State& state, PanelInputs inputs) {
  const WoundTurns turns = Pressed(PanelRoundOptimal, inputs, Insulation::Grade1);
  for (auto _ : state) {
    const WindingAtFrequency winding(turns);
    double sum = 0;
    for (int i = 0; i < 200; ++i) {
      sum += winding.At(100 * std::pow(1000.0, i / 199.0)).resistance;
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK_CAPTURE(BM_Sweep200, crossover_1mH_1mm, PanelInputs{"1000", "1"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Sweep200, one_henry_1mm, PanelInputs{"1000000", "1"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vitkor

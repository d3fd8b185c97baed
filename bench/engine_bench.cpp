// Speed of a press on each panel, of one search step, of each evaluator, and of batch output.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "cli_app.h"
#include "coil_engine.h"
#include "coil_evaluators.h"

namespace vitkor {
namespace {

CoilEngine& FilledEngine() {
  static CoilEngine engine = [] {
    CoilEngine e;
    e.FillTables();
    return e;
  }();
  return engine;
}

void BM_PressDefaults(benchmark::State& state) {
  CoilEngine& engine = FilledEngine();
  const Panel panel = static_cast<Panel>(state.range(0));
  long steps = 0;
  for (auto _ : state) {
    const CalcOutcome outcome = engine.Calculate(panel);
    steps = outcome.steps;
    benchmark::DoNotOptimize(engine.m_textTurns[panel]);
  }
  state.counters["steps"] = static_cast<double>(steps);
}
BENCHMARK(BM_PressDefaults)->DenseRange(0, 3)->ArgName("panel");

// 2250 µH with 10 mm wire on the square sizing panel: 524 steps of 0.01 mm; the per-step figure
// is this press's time over its steps.
void BM_CoarseWireSearch(benchmark::State& state) {
  CoilEngine engine;
  engine.FillTables();
  engine.m_textWire[PanelSquareOptimal] = "10";
  long steps = 0;
  for (auto _ : state) {
    steps = engine.OnCalcSquareOptimal().steps;
  }
  state.counters["steps"] = static_cast<double>(steps);
  state.counters["per_step"] =
      benchmark::Counter(static_cast<double>(steps) * state.iterations(),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CoarseWireSearch);

WorkRecord DefaultRoundCoil() {
  WorkRecord record;
  record.m_meanSize = 46.17;
  record.m_thickness = 16;
  record.m_length = 15;
  record.m_turns = 240;
  record.m_wireDiameter = 1;
  return record;
}

void BM_CalcRoundCoil(benchmark::State& state) {
  const CoilEngine& engine = FilledEngine();
  WorkRecord record = DefaultRoundCoil();
  for (auto _ : state) {
    CalcRoundCoil(engine.Tables(), record);
    benchmark::DoNotOptimize(record.m_inductance);
    benchmark::ClobberMemory();  // the next call reads its inputs afresh
  }
}
BENCHMARK(BM_CalcRoundCoil);

void BM_CalcSquareCoil(benchmark::State& state) {
  WorkRecord record = DefaultRoundCoil();
  for (auto _ : state) {
    CalcSquareCoil(record);
    benchmark::DoNotOptimize(record.m_inductance);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CalcSquareCoil);

// vitkor-cli --batch over a mix of all four panels, measured in designs per second.
void BM_CliBatch(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  std::ostringstream input;
  const char* mix[] = {"round-optimal\t2250\t1\n", "round\t2250\t1\t29,98\t15\n",
                       "square\t2250\t1\t29,03\t15\n", "square-optimal\t2250\t1\n"};
  for (int i = 0; i < lines; ++i) {
    input << mix[i % 4];
  }
  for (auto _ : state) {
    std::istringstream in(input.str());
    std::ostringstream out;
    std::ostringstream err;
    benchmark::DoNotOptimize(RunCli({"--batch"}, in, out, err));
  }
  state.SetItemsProcessed(state.iterations() * lines);
}
BENCHMARK(BM_CliBatch)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vitkor

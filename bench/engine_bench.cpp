// Speed of presses, search steps, evaluators, worst cases and references over the turns.
#include <benchmark/benchmark.h>

#include <string>

#include "coil_engine.h"
#include "coil_evaluators.h"
#include "wound_coil.h"

namespace vitkor {
namespace {

const CoilEngine& Engine() {
  static const CoilEngine engine;
  return engine;
}

void BM_PressDefaults(benchmark::State& state) {
  const Panel panel = static_cast<Panel>(state.range(0));
  const PanelInputs inputs = InitialInputs(panel);
  long steps = 0;
  for (auto _ : state) {
    const PressResult result = Engine().Press(panel, inputs);
    steps = result.outcome.steps;
    benchmark::DoNotOptimize(result.outputs.turns);
  }
  state.counters["steps"] = static_cast<double>(steps);
}
BENCHMARK(BM_PressDefaults)->DenseRange(0, 3)->ArgName("panel");

// 2250 µH with 10 mm wire on the square sizing panel: 524 steps of 0.01 mm; the per-step figure
// is this press's time over its steps.
void BM_CoarseWireSearch(benchmark::State& state) {
  long steps = 0;
  for (auto _ : state) {
    steps = Engine().Press(PanelSquareOptimal, {"2250", "10"}).outcome.steps;
  }
  state.counters["steps"] = static_cast<double>(steps);
  state.counters["per_step"] =
      benchmark::Counter(static_cast<double>(steps) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CoarseWireSearch);

// The slowest presses found by scanning wire from 0,01 to 2000 mm and requirements from 0,001 µH
// to 10^12 µH: accepted ones (close to the cap of evaluations) and refused ones (at the cap).
struct WorstCase {
  const char* name;
  Panel panel;
  const char* required;
  const char* wire;
  const char* inner;
  const char* length;
};
constexpr WorstCase kWorstCases[] = {
    {"square sizing, 1,7 m wire", PanelSquareOptimal, "79,3531", "1699,466", "", ""},
    {"round sizing, 1,6 m wire", PanelRoundOptimal, "61,0409", "1588,286", "", ""},
    {"square layers, 0,01 mm wire", PanelSquare, "844460134684,3004", "0,010", "10", "0,015"},
    {"round layers, 0,01 mm wire", PanelRound, "844460134684,3004", "0,010", "10", "0,015"},
    {"refused at the cap", PanelSquareOptimal, "1372", "100000", "", ""},
    // No turn at once; finding the field at fault tries the wire at 2250 µH, up to the cap.
    {"refused, the wire tried alone", PanelSquareOptimal, "0,001", "100000", "", ""},
};

void BM_WorstCase(benchmark::State& state) {
  const WorstCase& c = kWorstCases[state.range(0)];
  const PanelInputs inputs{c.required, c.wire, c.inner, c.length};
  CalcOutcome outcome;
  for (auto _ : state) {
    outcome = Engine().Press(c.panel, inputs).outcome;
  }
  state.SetLabel(c.name);
  state.counters["evaluations"] = static_cast<double>(outcome.evaluations);
  state.counters["refused"] = outcome.Refused() ? 1 : 0;
}
BENCHMARK(BM_WorstCase)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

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
  WorkRecord record = DefaultRoundCoil();
  for (auto _ : state) {
    CalcRoundCoil(Engine().Tables(), record);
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

}  // namespace
}  // namespace vitkor

namespace vitkor {
namespace {

// The inductance of the coil as wound for square windings of about 255, 2550 and 25500 turns
// (turns per layer × layers: 15 × 17, 50 × 51, 159 × 160), round and square.
void BM_ReferenceInductance(benchmark::State& state) {
  const auto shape = state.range(0) == 0 ? CoilShape::Round : CoilShape::Square;
  const auto perLayer = static_cast<int>(state.range(1));
  const int layers = perLayer + (perLayer == 159 ? 1 : perLayer == 15 ? 2 : 1);
  const FoundCoil coil{.shape = shape,
                       .pitch = 1,
                       .copper = 1,
                       .innerSize = 30,
                       .meanSize = 30.0 + layers,
                       .length = static_cast<double>(perLayer),
                       .thickness = static_cast<double>(layers),
                       .turnsPerLayer = perLayer,
                       .layers = layers,
                       .turns = perLayer * layers};
  for (auto _ : state) {
    const ReferenceInductance reference = ComputeReferenceInductance(coil);
    benchmark::DoNotOptimize(reference.henries);
  }
  state.counters["turns"] = coil.turns;
}
BENCHMARK(BM_ReferenceInductance)
    ->ArgsProduct({{0, 1}, {15, 50, 159}})
    ->ArgNames({"square", "per_layer"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vitkor

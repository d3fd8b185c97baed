// Speed of exact presses (designed by the coil as wound) and of plain references.
#include <benchmark/benchmark.h>

#include <iterator>
#include <string>

#include "coil_engine.h"
#include "wound_coil.h"

namespace vitkor {
namespace {

const CoilEngine& Engine() {
  static const CoilEngine engine;
  return engine;
}

void PressExactly(benchmark::State& state, Panel panel, const PanelInputs& inputs,
                  const WireInsulation& insulation = {}) {
  PressResult result;
  for (auto _ : state) {
    result = Engine().Press(panel, inputs, Evaluation::AsWound, insulation);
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

// 1 H with 1 mm wire (2550 and 2756 turns), coils of tens of thousands to millions of turns, the
// largest the model designs (about 2^31 turns, on a bore and on none), a search of many steps and
// one whose coil lies within the fast sum's error of the requirement, a search walking a third of a
// million steps down to where no turn fits, and inputs the search refuses after 500 000 steps of a
// coil kilometres wide.
struct LargeCase {
  const char* name;
  Panel panel;
  PanelInputs inputs;
  WireInsulation insulation = {};
};
const LargeCase kLargeCases[] = {
    {"square sizing 1 H, 2550 turns", PanelSquareOptimal, {"1000000", "1"}},
    {"round sizing 1 H, 2756 turns", PanelRoundOptimal, {"1000000", "1"}},
    {"square sizing 500 H, 30450 turns", PanelSquareOptimal, {"500000000", "1"}},
    {"round sizing 500 H, 32942 turns", PanelRoundOptimal, {"500000000", "1"}},
    {"round layers, 0,1 mm wire", PanelRound, {"100000", "0,1", "20", "10"}},
    {"square sizing 1000 H, 40200 turns", PanelSquareOptimal, {"1000000000", "1"}},
    {"round layers 1000 H, 105900 turns", PanelRound, {"1e9", "0,1", "20", "10"}},
    {"round sizing 1e13 µH, 1,5 million turns", PanelRoundOptimal, {"1e13", "1"}},
    {"round sizing, 1,9e9 turns", PanelRoundOptimal, {"4e18", "0,01"}},
    {"square sizing, 2,1e9 turns", PanelSquareOptimal, {"6e18", "0,01"}},
    {"round layers on no bore, 2,1e9 turns", PanelRound, {"7e17", "0,01", "0", "463,4"}},
    {"square layers on no bore, 2,0e9 turns", PanelSquare, {"7e17", "0,01", "0", "463,4"}},
    {"91 522 steps of 4 turns of 2 m wire", PanelRoundOptimal, {"202", "2052,0"}},
    {"a near tie on 2,6e8 turns of 41 mm wire", PanelRoundOptimal, {"11e19", "41"}},
    {"318 322 steps down to where no turn fits, 2 mm copper at 2444 mm",
     PanelSquareOptimal,
     {"2", "2"},
     {Insulation::Measured, 2444}},
    {"refused after 500000 steps, round 1e8 5e8", PanelRoundOptimal, {"1e8", "5e8"}},
    {"refused after 500000 steps, square", PanelSquareOptimal, {"3,162e+08", "5,623e+08"}},
    {"refused after 500000 steps, round", PanelRoundOptimal, {"3,162e+04", "1,778e+07"}},
};

void BM_ExactPressLarge(benchmark::State& state) {
  const LargeCase& c = kLargeCases[state.range(0)];
  state.SetLabel(c.name);
  PressExactly(state, c.panel, c.inputs, c.insulation);
}
BENCHMARK(BM_ExactPressLarge)
    ->DenseRange(0, std::size(kLargeCases) - 1)
    ->Unit(benchmark::kMillisecond);

// The plain reference (after a press by the model) of the coil the model designs, up to the
// largest a press accepts (about 2^31 turns).
struct ReferenceCase {
  const char* name;
  Panel panel;
  PanelInputs inputs;
};
const ReferenceCase kReferenceCases[] = {
    {"round sizing 1 H, 1 mm", PanelRoundOptimal, {"1000000", "1"}},
    {"square sizing 500 H, 1 mm", PanelSquareOptimal, {"500000000", "1"}},
    {"round layers 15 H, 21600 turns", PanelRound, {"15000000", "0,1", "20", "10"}},
    {"round layers on no bore, 0,1 mm", PanelRound, {"1e9", "0,1", "0", "10"}},
    {"round layers on no bore, 2,1e9 turns", PanelRound, {"7e17", "0,01", "0", "463,4"}},
    {"square layers on no bore, 1,2e7 turns", PanelSquare, {"1e13", "0,01", "0", "463,4"}},
    {"square layers on no bore, 2,1e9 turns", PanelSquare, {"7e17", "0,01", "0", "463,4"}},
    {"round sizing, 1,9e9 turns", PanelRoundOptimal, {"4e18", "0,01"}},
    {"square sizing, 2,1e9 turns", PanelSquareOptimal, {"6e18", "0,01"}},
};

void BM_PlainReference(benchmark::State& state) {
  const ReferenceCase& c = kReferenceCases[state.range(0)];
  state.SetLabel(c.name);
  const PressResult press = Engine().Press(c.panel, c.inputs);
  if (!press.coil) {
    state.SkipWithError("the model refuses it");
    return;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(ComputeReferenceInductance(*press.coil).henries);
  }
  state.counters["turns"] = press.coil->turns;
}
BENCHMARK(BM_PlainReference)
    ->DenseRange(0, std::size(kReferenceCases) - 1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vitkor

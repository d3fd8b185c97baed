// The trim step of a found coil: how much its inductance changes with one turn more or one less.
//
// A coil is trimmed by the turn at its end: one turn more lies next to the last turn wound (the
// next place of a partial last layer, or the first place of a new layer), one turn less takes the
// last turn away. Summed over the turns, each step is that turn's own inductance and twice its
// mutual inductance with every other turn; by the model, the model's value of the same sizes with
// one turn more or less.
#pragma once

#include <optional>
#include <string>

#include "coefficient_tables.h"
#include "press_values.h"
#include "winding.h"
#include "winding_text.h"

namespace vitkor {

enum class TrimBasis { Turns, Model };

// The two steps in henries: more = L(N + 1) − L(N), less = L(N) − L(N − 1), both positive for a
// real coil.
struct TrimStep {
  double more = 0;
  double less = 0;
  TrimBasis basis = TrimBasis::Model;
};

// The steps summed over the turns of `layout` wound as `winding`, which must hold at least one
// turn.
TrimStep SummedTrimStep(const Winding& winding, const WindingLayout& layout);

// The steps by the model of the coil's shape: its sizes kept, N ± 1 turns.
TrimStep ModelTrimStep(const FoundCoil& coil, const CoefficientTables& tables);

// Above this many pair evaluations (a few seconds) a coil's trim step is the model's, even after
// a press by the sum over the turns.
inline constexpr double kTrimSumPairs = 2e7;

// The trim step of a press's coil: summed over the turns where the press evaluated by them (and
// the sum takes at most kTrimSumPairs pair evaluations), by the model otherwise. Empty when the
// press was refused, or when the steps are not finite positive numbers.
std::optional<TrimStep> PressTrimStep(const PressResult& result, const CoefficientTables& tables);

// «±1 виток: ±20,1 мкГн (по виткам)», three significant digits in the unit of the inductance
// rule; where the two steps read differently, «±1 виток: +20,1 / −20,0 мкГн (по модели)».
std::string TrimStepText(const TrimStep& step);

}  // namespace vitkor

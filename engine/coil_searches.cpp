// The two search procedures behind the four calculators: winding whole layers onto a given bore
// (panels 1 and 2), and moving the mean size of a well-proportioned coil on a 0.01 mm grid until
// it just reaches the required inductance (panels 0 and 3).
#include <cmath>
#include <cstdint>

#include "coil_engine.h"
#include "number_text.h"
#include "whole_counts.h"

namespace vitkor {
namespace {

constexpr double kGridStep = 0.01;  // mm

// The starting size e of the sizing panels: e⁵ = w⁴ · Lreq · 10000 / coefficient, the coefficient
// being the shape's inductance of a coil with b = c = e, a = 3e and N = (e/w)² turns.
constexpr double EstimateCoefficient(CoilShape shape) {
  return shape == CoilShape::Round ? 25.5 : 30.7311626;
}

CalcOutcome Refuse(CalcOutcome outcome, Refusal reason, InputField field) {
  outcome.refusal = reason;
  outcome.field = field;
  return outcome;
}

}  // namespace

CalcOutcome CoilEngine::WindLayers(Panel panel) {
  const CoilShape shape = ShapeOf(panel);
  WorkRecord& r = m_record;
  CalcOutcome outcome;
  r.m_requiredInductance = ParseNumber(m_textRequired[panel]);
  r.m_wireDiameter = ParseNumber(m_textWire[panel]);
  r.m_innerSize = ParseNumber(m_textInner[panel]);
  r.m_length = ParseNumber(m_textLength[panel]);
  for (const auto& [value, field] :
       {std::pair{r.m_requiredInductance, InputField::Required},
        std::pair{r.m_wireDiameter, InputField::Wire}, std::pair{r.m_innerSize, InputField::Inner},
        std::pair{r.m_length, InputField::Length}}) {
    if (!std::isfinite(value)) {
      return Refuse(outcome, Refusal::NotFinite, field);
    }
  }
  const double w = r.m_wireDiameter;
  const double d = r.m_innerSize;
  if (!(w > 0)) {
    return Refuse(outcome, Refusal::WireNotPositive, InputField::Wire);
  }
  if (d < 0) {
    return Refuse(outcome, Refusal::InnerNegative, InputField::Inner);
  }
  const std::optional<std::int32_t> perLayer = WholeCount(r.m_length / w);
  if (!perLayer) {
    return Refuse(outcome, Refusal::TooManyTurns, InputField::Length);
  }
  if (*perLayer < 1) {
    return Refuse(outcome, Refusal::LengthBelowWire, InputField::Length);
  }

  r.m_meanSize = d + w;
  for (;;) {
    r.m_thickness = r.m_meanSize - d;
    const std::optional<std::int32_t> layers = WholeCount(r.m_thickness / w);
    const std::optional<std::int32_t> turns = TurnCount(perLayer, layers);
    if (!turns) {
      return Refuse(outcome, Refusal::TooManyTurns, InputField::Required);
    }
    r.m_turns = *turns;
    if (outcome.evaluations == kEvaluationCap) {
      return Refuse(outcome, Refusal::StepLimit, InputField::Inner);
    }
    Evaluate(shape, outcome);
    if (StopValue() > r.m_requiredInductance) {
      break;
    }
    r.m_meanSize = r.m_meanSize + w;
    ++outcome.steps;
  }
  r.m_outerSize = shape == CoilShape::Round ? r.m_thickness + r.m_meanSize : r.m_meanSize * 2 - d;
  return outcome;
}

CalcOutcome CoilEngine::SizeForInductance(Panel panel) {
  const CoilShape shape = ShapeOf(panel);
  WorkRecord& r = m_record;
  CalcOutcome outcome;
  r.m_requiredInductance = ParseNumber(m_textRequired[panel]);
  r.m_wireDiameter = ParseNumber(m_textWire[panel]);
  if (!std::isfinite(r.m_requiredInductance)) {
    return Refuse(outcome, Refusal::NotFinite, InputField::Required);
  }
  if (!std::isfinite(r.m_wireDiameter)) {
    return Refuse(outcome, Refusal::NotFinite, InputField::Wire);
  }
  const double w = r.m_wireDiameter;
  const double required = r.m_requiredInductance;
  if (!(w > 0)) {
    return Refuse(outcome, Refusal::WireNotPositive, InputField::Wire);
  }
  if (!(required > 0)) {
    return Refuse(outcome, Refusal::RequiredNotPositive, InputField::Required);
  }

  const double w4 = (w * w) * (w * w);
  const double x = ((w4 * required) * 10000) / EstimateCoefficient(shape);
  const double e = std::pow(x, 0.2);
  if (!std::isfinite(e)) {
    return Refuse(outcome, Refusal::EstimateOutOfRange, InputField::Required);
  }
  r.m_meanSize = 3 * e;
  const std::optional<double> length = RoundToWire(e, w);
  if (!length) {
    return Refuse(outcome, Refusal::TooManyTurns, InputField::Required);
  }
  r.m_length = *length;
  if (r.m_length == 0) {
    return Refuse(outcome, Refusal::NoTurns, InputField::Required);
  }
  const std::optional<double> thickness = RoundToWire((e * e) / r.m_length, w);
  if (!thickness) {
    return Refuse(outcome, Refusal::TooManyTurns, InputField::Required);
  }
  r.m_thickness = *thickness;
  const std::optional<std::int32_t> perLayer = WholeCount(r.m_length / w);
  const std::optional<std::int32_t> layers = WholeCount(r.m_thickness / w);
  const std::optional<std::int32_t> turns = TurnCount(perLayer, layers);
  if (!turns) {
    return Refuse(outcome, Refusal::TooManyTurns, InputField::Required);
  }
  if (*turns == 0) {
    return Refuse(outcome, Refusal::NoTurns, InputField::Required);
  }
  r.m_turns = *turns;
  Evaluate(shape, outcome);

  // Snaps the mean size to the grid and evaluates it; false when the snapped size has left the
  // model's domain or the press has used up its evaluations.
  const auto snapAndEvaluate = [&]() {
    SnapToHundredths(panel);
    if (!MeanSizeInDomain(shape)) {
      outcome = Refuse(outcome, Refusal::SizeOutOfDomain, InputField::Required);
      return false;
    }
    if (outcome.evaluations == kEvaluationCap) {
      outcome = Refuse(outcome, Refusal::StepLimit, InputField::Required);
      return false;
    }
    Evaluate(shape, outcome);
    return true;
  };

  if (StopValue() > required) {
    // Downward: end one step above the first grid value whose inductance falls below the
    // requirement; a tie counts as enough.
    outcome.direction = SearchDirection::Downward;
    if (!snapAndEvaluate()) {
      return outcome;
    }
    while (!(StopValue() < required)) {
      r.m_meanSize = r.m_meanSize - kGridStep;
      ++outcome.steps;
      if (!snapAndEvaluate()) {
        return outcome;
      }
    }
    r.m_meanSize = r.m_meanSize + kGridStep;
    Evaluate(shape, outcome);
  } else {
    // Upward: end on the first grid value whose inductance strictly exceeds the requirement.
    outcome.direction = SearchDirection::Upward;
    if (!snapAndEvaluate()) {
      return outcome;
    }
    while (!(StopValue() > required)) {
      r.m_meanSize = r.m_meanSize + kGridStep;
      ++outcome.steps;
      if (!snapAndEvaluate()) {
        return outcome;
      }
    }
  }
  r.m_innerSize = r.m_meanSize - r.m_thickness;
  r.m_outerSize = r.m_thickness + r.m_meanSize;
  return outcome;
}

}  // namespace vitkor

// The calculation frame, the panels' initial texts, ShowResults and the rounding helpers.
#include "coil_engine.h"

#include <cmath>
#include <limits>

#include "coil_evaluators.h"
#include "number_text.h"
#include "result_format.h"
#include "whole_counts.h"

namespace vitkor {

CoilEngine::CoilEngine()
    : m_textRequired{"2250", "2250", "2250", "2250"},
      m_textWire{"1", "1", "1", "1"},
      m_textLength{"", "15", "15", ""},
      m_textInner{"", "29,98", "29,03", ""} {}

CalcOutcome CoilEngine::Calculate(Panel panel) {
  if (m_transfer != nullptr) {
    m_transfer->TransferPanelTexts(true);
  }
  CalcOutcome outcome = IsSizingPanel(panel) ? SizeForInductance(panel) : WindLayers(panel);
  if (outcome.Refused()) {
    outcome.message = RefusalMessage(panel, outcome.refusal, outcome.field);
    ClearOutputs(panel);
  } else {
    ShowResults(panel);
  }
  if (m_transfer != nullptr) {
    m_transfer->TransferPanelTexts(false);
  }
  return outcome;
}

void CoilEngine::ShowResults(Panel panel) {
  FormatInductance(m_record.m_inductance, m_textInductance[panel], m_textUnit[panel]);
  m_textTurns[panel] = FormatInteger(m_record.m_turns);
  FormatResistance(m_record.m_resistance, m_textResistance[panel]);
  if (IsSizingPanel(panel)) {
    m_textLength[panel] = FormatFixed(m_record.m_length, 1);
    m_textInner[panel] = FormatFixed(m_record.m_innerSize, 2);
  }
  m_textOuter[panel] = FormatFixed(m_record.m_outerSize, 2);
  m_textWireLength[panel] = FormatFixed(m_record.m_wireLength, 3);
}

// A refused press shows no result at all, so that nothing stale stands beside the new inputs.
void CoilEngine::ClearOutputs(Panel panel) {
  for (PanelStrings* output : {&m_textInductance, &m_textUnit, &m_textTurns, &m_textResistance,
                               &m_textOuter, &m_textWireLength}) {
    (*output)[panel].clear();
  }
  if (IsSizingPanel(panel)) {
    m_textLength[panel].clear();
    m_textInner[panel].clear();
  }
}

void CoilEngine::SnapToHundredths(Panel panel) {
  m_textInner[panel] = FormatFixed(m_record.m_meanSize, 2);
  m_record.m_meanSize = ParseNumber(m_textInner[panel]);
}

void CoilEngine::Evaluate(CoilShape shape, CalcOutcome& outcome) {
  ++outcome.evaluations;
  CalcCoil(shape, m_tables, m_record);
}

bool CoilEngine::MeanSizeInDomain(CoilShape shape) const {
  const double a = m_record.m_meanSize;
  if (!(a > 0)) {
    return false;
  }
  return shape == CoilShape::Square || m_record.m_thickness / a < 1.05;
}

std::optional<double> RoundToWire(double x, double w) {
  const std::optional<std::int32_t> k = TruncateToInt32(x / w);
  if (!k) {
    return std::nullopt;
  }
  const double f = *k * w;
  return x - f < w * 0.5 ? f : f + w;
}

}  // namespace vitkor

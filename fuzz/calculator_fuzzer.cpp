// Fuzzes the four calculators with arbitrary panel texts: every press must end within the
// evaluation cap with either all its output texts set or none and a message, leaving its inputs
// and every other panel's texts as they were.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "coil_engine.h"

namespace {

using vitkor::CoilEngine;
using vitkor::PanelStrings;

constexpr std::array<PanelStrings CoilEngine::*, 10> kTexts = {
    &CoilEngine::m_textRequired, &CoilEngine::m_textWire,       &CoilEngine::m_textLength,
    &CoilEngine::m_textInner,    &CoilEngine::m_textOuter,      &CoilEngine::m_textInductance,
    &CoilEngine::m_textUnit,     &CoilEngine::m_textResistance, &CoilEngine::m_textWireLength,
    &CoilEngine::m_textTurns};

void Require(bool condition) {
  if (!condition) {
    std::abort();
  }
}

}  // namespace

// Input: one byte choosing the panel, then the panel's texts separated by 0x1F.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static CoilEngine engine = [] {
    CoilEngine e;
    e.FillTables();
    return e;
  }();
  if (size == 0) {
    return 0;
  }
  const auto panel = static_cast<vitkor::Panel>(data[0] % vitkor::kPanelCount);
  std::vector<std::string> texts(1);
  for (std::size_t i = 1; i < size; ++i) {
    if (data[i] == 0x1F) {
      texts.emplace_back();
    } else {
      texts.back().push_back(static_cast<char>(data[i]));
    }
  }
  texts.resize(4);
  engine.m_textRequired[panel] = texts[0];
  engine.m_textWire[panel] = texts[1];
  const bool sizing = vitkor::IsSizingPanel(panel);
  if (!sizing) {
    engine.m_textInner[panel] = texts[2];
    engine.m_textLength[panel] = texts[3];
  }
  std::array<PanelStrings, kTexts.size()> before;
  for (std::size_t t = 0; t < kTexts.size(); ++t) {
    before[t] = engine.*kTexts[t];
  }

  const vitkor::CalcOutcome outcome = engine.Calculate(panel);

  Require(outcome.evaluations <= vitkor::kEvaluationCap + 1);
  Require(outcome.Refused() == !outcome.message.empty());
  for (std::size_t t = 0; t < kTexts.size(); ++t) {
    const PanelStrings& after = engine.*kTexts[t];
    for (int p = 0; p < vitkor::kPanelCount; ++p) {
      const bool input = t < 2 || (!sizing && t < 4);
      if (p != panel || input) {
        Require(after[p] == before[t][p]);
      } else {
        Require(after[p].empty() == outcome.Refused());
      }
    }
  }
  return 0;
}

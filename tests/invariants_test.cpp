// Invariants over a deterministic sample of ordinary inputs: each search stops exactly where its
// rule says, the geometry adds up, and every output text reads back as the number it shows.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "coil_evaluators.h"
#include "engine_fixture.h"
#include "number_text.h"

namespace vitkor {
namespace {

using testing_support::EngineTest;
using testing_support::PanelView;

// A number text with the given decimals, as a user would type it.
std::string Typed(double value, int decimals) {
  return FormatFixed(value, decimals);
}

double LogUniform(std::mt19937_64& random, double low, double high) {
  return std::exp(std::uniform_real_distribution<double>(std::log(low), std::log(high))(random));
}

class InvariantTest : public EngineTest {
 protected:
  // The stop value (µH) of the coil in `record` with its mean size replaced by `meanSize`.
  double StopValueWith(CoilShape shape, WorkRecord record, double meanSize) const {
    record.m_meanSize = meanSize;
    Evaluate(shape, record);
    return record.m_inductance * 1000000;
  }
  void Evaluate(CoilShape shape, WorkRecord& record) const {
    CalcCoil(shape, engine.Tables(), record);
  }

  // The work record the press ended with, rebuilt from the coil it found.
  WorkRecord RecordOf(Panel panel, const std::string& required) const {
    const FoundCoil& coil = Coil(panel);
    WorkRecord record;
    record.m_meanSize = coil.meanSize;
    record.m_thickness = coil.thickness;
    record.m_requiredInductance = ParseNumber(required);
    record.m_wireDiameter = coil.pitch;
    record.m_length = coil.length;
    record.m_innerSize = coil.innerSize;
    record.m_outerSize = coil.outerSize;
    record.m_inductance = coil.inductance;
    record.m_resistance = coil.resistance;
    record.m_wireLength = coil.wireLength;
    record.m_turns = coil.turns;
    return record;
  }

  // Every output text of the panel reads back to itself with its own number of decimals.
  void ExpectTextsReadBack(Panel panel) {
    const PanelView shown = View(panel);
    for (const std::string* text :
         {&shown.inductance, &shown.resistance, &shown.outer, &shown.wireLength, &shown.turns}) {
      const std::size_t comma = text->find(',');
      const int decimals = comma == std::string::npos ? 0 : int(text->size() - comma - 1);
      ASSERT_EQ(FormatFixed(ParseNumber(*text), decimals), *text);
    }
    const double henries = Coil(panel).inductance;
    const double scale = shown.unit == "Гн" ? 1 : shown.unit == "мГн" ? 1e3 : 1e6;
    ASSERT_LE(std::abs(ParseNumber(shown.inductance) - henries * scale), 0.0005001);
  }
};

TEST_F(InvariantTest, LayersStopAtTheFirstCountAboveTheRequirement) {
  std::mt19937_64 random(1);
  for (int i = 0; i < 150000; ++i) {
    const Panel panel = i % 2 == 0 ? PanelRound : PanelSquare;
    const double w = LogUniform(random, 0.05, 3);
    const std::string wire = Typed(w, 2);
    const double wireRead = ParseNumber(wire);
    const std::string inner = Typed(LogUniform(random, 0.5, 100), 2);
    const std::string length = Typed(wireRead * (1 + LogUniform(random, 0.01, 40)), 2);
    const std::string required = Typed(LogUniform(random, 0.01, 1e5), 3);
    const CalcOutcome outcome = Press(panel, {required, wire, inner, length});
    ASSERT_FALSE(outcome.Refused()) << outcome.message;
    const WorkRecord r = RecordOf(panel, required);
    const CoilShape shape = ShapeOf(panel);
    ASSERT_GT(r.m_inductance * 1000000, r.m_requiredInductance);
    const int perLayer = static_cast<int>(r.m_length / r.m_wireDiameter + 0.000001);
    ASSERT_EQ(r.m_turns, perLayer * (outcome.steps + 1));  // one more layer per step
    if (outcome.steps > 0) {
      // The same coil with one layer fewer, built as the calculator builds it.
      WorkRecord fewer = r;
      fewer.m_meanSize = r.m_innerSize + r.m_wireDiameter;
      for (int k = 1; k < outcome.steps; ++k) {
        fewer.m_meanSize = fewer.m_meanSize + r.m_wireDiameter;
      }
      fewer.m_thickness = fewer.m_meanSize - r.m_innerSize;
      fewer.m_turns = outcome.steps * perLayer;
      Evaluate(shape, fewer);
      ASSERT_LE(fewer.m_inductance * 1000000, r.m_requiredInductance);
    }
    ASSERT_NEAR(r.m_outerSize - r.m_innerSize, 2 * r.m_thickness, 1e-9 * r.m_outerSize);
    ExpectTextsReadBack(panel);
  }
}

TEST_F(InvariantTest, MeanSizeStopsOnTheGridValueThatJustReachesTheRequirement) {
  std::mt19937_64 random(2);
  for (int i = 0; i < 150000; ++i) {
    const Panel panel = i % 2 == 0 ? PanelRoundOptimal : PanelSquareOptimal;
    const std::string wire = Typed(LogUniform(random, 0.05, 3), 2);
    const double w = ParseNumber(wire);
    // Well above the smallest requirement that still gives one turn (about 0,00055 µH per mm).
    const std::string required = Typed(w * LogUniform(random, 0.002, 1e6), 4);
    if (ParseNumber(required) <= 0) {
      continue;
    }
    const CalcOutcome outcome = Press(panel, {required, wire});
    ASSERT_FALSE(outcome.Refused()) << required << " " << wire << ": " << outcome.message;
    const WorkRecord r = RecordOf(panel, required);
    const CoilShape shape = ShapeOf(panel);
    const double required_uH = r.m_requiredInductance;
    const double stop = r.m_inductance * 1000000;
    if (outcome.direction == SearchDirection::Upward) {
      ASSERT_GT(stop, required_uH);
      if (outcome.steps > 0) {
        const double below = ParseNumber(FormatFixed(r.m_meanSize - 0.01, 2));
        ASSERT_LE(StopValueWith(shape, r, below), required_uH);
      }
    } else {
      const double below = ParseNumber(FormatFixed(r.m_meanSize - 0.01, 2));
      ASSERT_LT(StopValueWith(shape, r, below), required_uH);
      if (outcome.steps > 0) {
        ASSERT_GE(stop, required_uH);
      }
    }
    ASSERT_NEAR(r.m_outerSize - r.m_innerSize, 2 * r.m_thickness, 1e-9 * r.m_outerSize);
    ExpectTextsReadBack(panel);
    const PanelView shown = View(panel);
    ASSERT_EQ(FormatFixed(ParseNumber(shown.length), 1), shown.length);
    ASSERT_EQ(FormatFixed(ParseNumber(shown.inner), 2), shown.inner);
  }
}

}  // namespace
}  // namespace vitkor

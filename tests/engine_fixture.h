// A coil engine with its tables filled, and helpers to type into a panel and read what it shows.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "coil_engine.h"

namespace vitkor::testing_support {

// Every text of one panel, inputs and outputs, in a form that compares and prints as a whole.
struct PanelView {
  std::string required, wire, inner, length, inductance, unit, turns, resistance, outer, wireLength;
  bool operator==(const PanelView&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const PanelView& v) {
  return out << "{required " << v.required << ", wire " << v.wire << ", inner " << v.inner
             << ", length " << v.length << ", inductance " << v.inductance << ' ' << v.unit
             << ", turns " << v.turns << ", resistance " << v.resistance << ", outer " << v.outer
             << ", wire length " << v.wireLength << '}';
}

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override { engine.FillTables(); }

  // Types the texts into the panel's input fields (REQUIRED, WIRE, then INNER and LENGTH on the
  // panels of given bore and length) and presses its button.
  CalcOutcome Press(Panel panel, const std::vector<std::string>& inputs) {
    engine.m_textRequired[panel] = inputs.at(0);
    engine.m_textWire[panel] = inputs.at(1);
    if (!IsSizingPanel(panel)) {
      engine.m_textInner[panel] = inputs.at(2);
      engine.m_textLength[panel] = inputs.at(3);
    }
    return engine.Calculate(panel);
  }

  PanelView View(Panel p) const {
    const CoilEngine& e = engine;
    return {e.m_textRequired[p],   e.m_textWire[p],      e.m_textInner[p], e.m_textLength[p],
            e.m_textInductance[p], e.m_textUnit[p],      e.m_textTurns[p], e.m_textResistance[p],
            e.m_textOuter[p],      e.m_textWireLength[p]};
  }

  CoilEngine engine;
};

}  // namespace vitkor::testing_support

// A coil engine with its tables filled, and helpers to type into a panel and read what it shows.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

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

// What a user types into a panel: the inner size and length only on panels 1 and 2.
struct PanelInputs {
  PanelInputs(std::string requiredText, std::string wireText, std::string innerText = {},
              std::string lengthText = {})
      : required(std::move(requiredText)),
        wire(std::move(wireText)),
        inner(std::move(innerText)),
        length(std::move(lengthText)) {}
  std::string required, wire, inner, length;
};

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override { engine.FillTables(); }

  // Types the texts into the panel's input fields and presses its button.
  CalcOutcome Press(Panel panel, const PanelInputs& inputs) {
    engine.m_textRequired[panel] = inputs.required;
    engine.m_textWire[panel] = inputs.wire;
    if (!IsSizingPanel(panel)) {
      engine.m_textInner[panel] = inputs.inner;
      engine.m_textLength[panel] = inputs.length;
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

// A coil engine with the last press of each panel, shown as the panel's texts would be.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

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
  EngineTest() {
    for (int p = 0; p < kPanelCount; ++p) {
      m_inputs[p] = InitialInputs(static_cast<Panel>(p));
    }
  }

  // Presses the panel's button with these texts typed into its input fields.
  CalcOutcome Press(Panel panel, const PanelInputs& inputs) {
    m_inputs[panel] = inputs;
    m_last[panel] = engine.Press(panel, inputs);
    return m_last[panel].outcome;
  }

  // The panel as the last press left it: what was typed, and what the press wrote.
  PanelView View(Panel p) const {
    const PanelInputs& in = m_inputs[p];
    const PanelOutputs& out = m_last[p].outputs;
    const bool sizing = IsSizingPanel(p);
    return {in.required,    in.wire,
            sizing ? out.inner : in.inner,
            sizing ? out.length : in.length,
            out.inductance, out.unit,
            out.turns,      out.resistance,
            out.outer,      out.wireLength};
  }

  // The coil the panel's last press found; the press must not have been refused.
  const FoundCoil& Coil(Panel p) const { return m_last[p].coil.value(); }

  const CoilEngine engine;

 private:
  std::array<PanelInputs, kPanelCount> m_inputs;
  std::array<PressResult, kPanelCount> m_last;
};

}  // namespace vitkor::testing_support

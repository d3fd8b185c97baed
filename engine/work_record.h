// The work record: the one set of numeric working values that every calculation overwrites.
#pragma once

#include <cstdint>

namespace vitkor {

// Lengths in millimetres, wire length in metres, required inductance in microhenries, computed
// inductance in henries, resistance in ohms. Every calculation sets each member before reading
// it, so nothing carries over from one press (or one panel) to the next.
struct WorkRecord {
  double m_meanSize = 0;            // a: mean diameter (round) or mean side (square)
  double m_thickness = 0;           // c: radial thickness of the winding
  double m_requiredInductance = 0;  // µH, as read from the panel
  double m_wireDiameter = 0;        // w: copper diameter, for the resistance
  double m_wirePitch = 0;           // p: outer diameter over the insulation, the turns' pitch
  double m_length = 0;              // b: axial length of the winding
  double m_innerSize = 0;           // d: inner diameter or inner side
  double m_outerSize = 0;           // D: outer diameter or outer side
  double m_inductance = 0;          // H
  double m_resistance = 0;          // Ω
  double m_wireLength = 0;          // m
  std::int32_t m_turns = 0;         // N
  // The winding's counts, kept by the searches as integers so that turns, sizes and sums agree:
  // m_turns = m_turnsPerLayer × m_layers, m_thickness = m_layers × m_wirePitch.
  std::int32_t m_turnsPerLayer = 0;
  std::int32_t m_layers = 0;
};

}  // namespace vitkor

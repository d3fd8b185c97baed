// The two coil models: inductance, wire length and resistance of a round or a square winding.
#pragma once

#include "coefficient_tables.h"
#include "panel.h"
#include "work_record.h"

namespace vitkor {

// The resistivity of the windings' copper, Ω·mm²/m: the DC resistance and the losses at a
// frequency both take it.
inline constexpr double kCopperResistivity = 0.0175;

// Round multilayer coil: current sheet of the mean diameter times (K − k), K and k interpolated in
// the tables. Reads m_meanSize, m_thickness, m_length, m_turns and m_wireDiameter; writes
// m_inductance, m_wireLength and m_resistance. Domain: a > 0, b > 0, w > 0, N ≥ 0, c ≥ 0, c/a
// < kDepthCorrectionEnd.
void CalcRoundCoil(const CoefficientTables& tables, WorkRecord& record);

// Square multilayer coil, closed logarithmic formula. Same members as CalcRoundCoil.
// Domain: a > 0, b + c > 0, w ≠ 0.
void CalcSquareCoil(WorkRecord& record);

// The evaluator of the shape: CalcRoundCoil or CalcSquareCoil.
void CalcCoil(CoilShape shape, const CoefficientTables& tables, WorkRecord& record);

}  // namespace vitkor

// The two coil models, each step in the order and with the short decimal constants of the model.
#include "coil_evaluators.h"

#include <cmath>
#include <cstdint>

#include "correctly_rounded.h"

namespace vitkor {
namespace {

constexpr double kPiSquared = 9.8696;
constexpr double kPi = 3.1416;
constexpr double kMu0Millimetres = 1e-10;  // μ0 / 4π combined with mm → m
constexpr double kFourTimesResistivity = 4 * kCopperResistivity;  // 0,07, exactly 4 × 0,0175

void SetWireResistance(WorkRecord& record) {
  const double w = record.m_wireDiameter;
  record.m_resistance = ((record.m_wireLength * kFourTimesResistivity) / (w * w)) / kPi;
}

}  // namespace

void CalcRoundCoil(const CoefficientTables& tables, WorkRecord& record) {
  const double a = record.m_meanSize;
  const double b = record.m_length;
  const double c = record.m_thickness;
  const double n = record.m_turns;
  const double q = b / a;
  const double p = c / b;
  const double s = c / a;
  const double nagaoka = tables.LookupNagaoka(q);
  const double depthCorrection = tables.LookupDepthCorrection(p, s);
  record.m_inductance = kPiSquared * n * n * a / q * (nagaoka - depthCorrection) * kMu0Millimetres;
  record.m_wireLength = n * a * kPi / 1000;
  SetWireResistance(record);
}

void CalcSquareCoil(WorkRecord& record) {
  const double a = record.m_meanSize;
  const double s = record.m_length + record.m_thickness;
  double bracket = CorrectlyRoundedLog(a / s) + (s * 0.2235) / a;
  bracket = bracket + 0.726;
  // 8·N² in 64 bits: exact where a 32-bit product would be (N ≤ 16383), right beyond it. The
  // doubling by 8 is exact in double, so the one rounding is that of N² to double.
  const std::int64_t n = record.m_turns;
  const double factor = static_cast<double>(n * n) * 8.0 * a;
  record.m_inductance = bracket * factor * kMu0Millimetres;
  record.m_wireLength = record.m_turns * 0.004 * a;
  SetWireResistance(record);
}

void CalcCoil(CoilShape shape, const CoefficientTables& tables, WorkRecord& record) {
  if (shape == CoilShape::Round) {
    CalcRoundCoil(tables, record);
  } else {
    CalcSquareCoil(record);
  }
}

}  // namespace vitkor

// The round and square coil models against worked examples (nine significant digits).
#include "coil_evaluators.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace vitkor {
namespace {

struct EvaluatorCase {
  double a, c, b;  // mean size, thickness, length (mm)
  int n;
  double w;           // wire diameter (mm)
  double inductance;  // H
  double wireLength;  // m
  double resistance;  // Ω
};

// Each case is named in the test list by its geometry.
void PrintTo(const EvaluatorCase& c, std::ostream* out) {
  *out << "a " << c.a << ", c " << c.c << ", b " << c.b << ", N " << c.n << ", w " << c.w;
}

WorkRecord Geometry(const EvaluatorCase& c) {
  WorkRecord record;
  record.m_meanSize = c.a;
  record.m_thickness = c.c;
  record.m_length = c.b;
  record.m_turns = c.n;
  record.m_wireDiameter = c.w;
  return record;
}

// Worked values are given to nine significant digits: allow half a unit in the ninth.
void ExpectNineDigits(double actual, double expected, const char* what) {
  EXPECT_NEAR(actual, expected, std::abs(expected) * 5e-9 + 1e-300) << what;
}

void ExpectResults(const WorkRecord& r, const EvaluatorCase& c) {
  ExpectNineDigits(r.m_inductance, c.inductance, "inductance");
  ExpectNineDigits(r.m_wireLength, c.wireLength, "wire length");
  ExpectNineDigits(r.m_resistance, c.resistance, "resistance");
}

class RoundCoilTest : public testing::TestWithParam<EvaluatorCase> {
 protected:
  static inline CoefficientTables tables;
};

TEST_P(RoundCoilTest, MatchesWorkedExample) {
  WorkRecord record = Geometry(GetParam());
  CalcRoundCoil(tables, record);
  ExpectResults(record, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Table, RoundCoilTest,
    testing::Values(EvaluatorCase{30.98, 1, 15, 15, 1, 7.06618547e-6, 1.45990152, 0.032529},
                    EvaluatorCase{60, 16, 10, 100, 1, 6.59930409e-4, 18.8496, 0.42},  // flat table
                    EvaluatorCase{10, 1.3, 37, 28, 1, 1.70307566e-6, 0.879648, 0.0196},
                    EvaluatorCase{30.98, 0, 15, 15, 1, 7.35604614e-6, 1.45990152, 0.032529},
                    EvaluatorCase{30, 3, 30, 50, 0.6, 4.64579097e-5, 4.7124, 0.291666667},
                    EvaluatorCase{40, 10, 10, 30, 0.5, 3.6558388e-5, 3.76992, 0.336},
                    EvaluatorCase{30, 3, 30, 0, 1, 0, 0, 0}));

TEST_F(RoundCoilTest, HalvingTheWireKeepsInductanceAndQuadruplesResistance) {
  WorkRecord thick = Geometry({30.98, 1, 15, 15, 1, 0, 0, 0});
  WorkRecord thin = thick;
  thin.m_wireDiameter = 0.5;
  CalcRoundCoil(tables, thick);
  CalcRoundCoil(tables, thin);
  EXPECT_EQ(thin.m_inductance, thick.m_inductance);
  EXPECT_EQ(thin.m_wireLength, thick.m_wireLength);
  EXPECT_DOUBLE_EQ(thin.m_resistance, 4 * thick.m_resistance);
}

TEST_F(RoundCoilTest, LengthEqualToDiameterMeetsWithoutStep) {
  WorkRecord atEdge = Geometry({30, 3, 30, 50, 0.6, 0, 0, 0});
  WorkRecord above = atEdge;
  above.m_length = 30 * (1 + 1e-9);
  CalcRoundCoil(tables, atEdge);
  CalcRoundCoil(tables, above);
  EXPECT_NEAR(above.m_inductance / atEdge.m_inductance, 1.0, 1e-8);
}

class SquareCoilTest : public testing::TestWithParam<EvaluatorCase> {};

TEST_P(SquareCoilTest, MatchesWorkedExample) {
  WorkRecord record = Geometry(GetParam());
  CalcSquareCoil(record);
  ExpectResults(record, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Table, SquareCoilTest,
    testing::Values(EvaluatorCase{44.03, 15, 15, 225, 1, 0.00225033953, 39.627, 0.882954545},
                    EvaluatorCase{9.46, 3, 3, 100, 0.3, 0.000100129761, 3.784, 0.936819172},
                    EvaluatorCase{30, 15, 15, 100, 1, 0.00022788, 12, 0.267379679},
                    EvaluatorCase{150.68, 51, 50, 2550, 1, 1.00005790, 1536.936, 34.2454545},
                    EvaluatorCase{30, 15, 15, 0, 1, 0, 0, 0}));

TEST(SquareCoilTurnsTest, TurnsFactorIsRightBeyondThirtyTwoBitProduct) {
  // 8·N² leaves the 32-bit range from N = 16384 on; the factor must keep growing as N².
  WorkRecord below;
  below.m_meanSize = 300;
  below.m_length = 100;
  below.m_thickness = 100;
  below.m_wireDiameter = 1;
  WorkRecord above = below;
  below.m_turns = 16383;
  above.m_turns = 50000;
  CalcSquareCoil(below);
  CalcSquareCoil(above);
  const double ratio = (50000.0 * 50000.0) / (16383.0 * 16383.0);
  EXPECT_NEAR(above.m_inductance / below.m_inductance, ratio, ratio * 1e-15);
  EXPECT_GT(above.m_inductance, 0);
}

}  // namespace
}  // namespace vitkor

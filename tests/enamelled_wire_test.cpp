// The wire as wound: the enamelled wire table, designs at the outer pitch, copper for the
// resistance and the mass.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "coil_engine.h"
#include "coil_evaluators.h"
#include "enamelled_wire.h"
#include "number_text.h"
#include "result_format.h"
#include "wound_coil.h"

namespace vitkor {
namespace {

constexpr WireInsulation kGrade1{Insulation::Grade1};
constexpr WireInsulation kGrade2{Insulation::Grade2};

WireInsulation Measured(double outer) {
  return {Insulation::Measured, outer};
}

// Rows as the named sources print them (IEC 60317-0-1, Table 1).
TEST(EnamelledWireTableTest, RowsAsPublished) {
  struct Row {
    double nominal, grade1, grade2;
  };
  for (const Row row :
       {Row{0.020, 0.024, 0.027}, Row{0.036, 0.044, 0.049}, Row{0.040, 0.049, 0.054},
        Row{0.071, 0.084, 0.091}, Row{0.100, 0.117, 0.125}, Row{0.125, 0.144, 0.154},
        Row{0.315, 0.349, 0.367}, Row{1.000, 1.062, 1.094}, Row{5.000, 5.093, 5.141}}) {
    EXPECT_EQ(EnamelledOuterDiameter(row.nominal, Insulation::Grade1), row.grade1) << row.nominal;
    EXPECT_EQ(EnamelledOuterDiameter(row.nominal, Insulation::Grade2), row.grade2) << row.nominal;
  }
}

// A mistyped row shows as a size out of order or an insulation that does not grow with the grade.
TEST(EnamelledWireTableTest, SizesIncreaseAndGradeTwoIsThicker) {
  const auto sizes = EnamelledWireSizes();
  EXPECT_EQ(sizes.front().nominal, 0.020);
  EXPECT_EQ(sizes.back().nominal, 5.000);
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    EXPECT_LT(sizes[i].nominal, sizes[i].grade1) << sizes[i].nominal;
    EXPECT_LT(sizes[i].grade1, sizes[i].grade2) << sizes[i].nominal;
    EXPECT_LT(sizes[i].grade2, sizes[i].nominal * 1.4) << sizes[i].nominal;
    if (i > 0) {
      EXPECT_LT(sizes[i - 1].nominal, sizes[i].nominal);
      EXPECT_LT(sizes[i - 1].grade2, sizes[i].grade2);
    }
  }
}

// The enamel's increase over the copper never shrinks as the copper grows, in either grade, and
// grade 2 adds more than grade 1 at every size: a row mistyped by a digit or two breaks one of
// these (the increases grow by 0 to 4 µm a row while a row's own is 4 to 141 µm).
TEST(EnamelledWireTableTest, TheIncreaseNeverShrinksAsTheCopperGrows) {
  const auto sizes = EnamelledWireSizes();
  const auto increase = [](const EnamelledWireSize& size, Insulation grade) {
    return std::round(((grade == Insulation::Grade1 ? size.grade1 : size.grade2) - size.nominal) *
                      1000);  // µm: the table's digits
  };
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    EXPECT_GT(increase(sizes[i], Insulation::Grade2), increase(sizes[i], Insulation::Grade1))
        << sizes[i].nominal;
    if (i > 0) {
      for (const Insulation grade : {Insulation::Grade1, Insulation::Grade2}) {
        EXPECT_GE(increase(sizes[i], grade), increase(sizes[i - 1], grade))
            << sizes[i].nominal << " mm, grade " << (grade == Insulation::Grade1 ? 1 : 2);
      }
    }
  }
}

TEST(EnamelledWireTableTest, BetweenSizesTheIncreaseIsInterpolated) {
  // 0,100 → +0,017 (grade 1) and 0,112 → +0,018: halfway, +0,0175.
  EXPECT_NEAR(*EnamelledOuterDiameter(0.106, Insulation::Grade1), 0.1235, 1e-12);
  // A quarter of the way from 1,000 (+0,094) to 1,120 (+0,097).
  EXPECT_NEAR(*EnamelledOuterDiameter(1.03, Insulation::Grade2), 1.03 + 0.09475, 1e-12);
}

TEST(EnamelledWireTableTest, OutsideTheRangeThereIsNoOuterDiameter) {
  for (const double copper : {0.0199, 5.0001, 0.0, -1.0, std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::infinity()}) {
    EXPECT_FALSE(EnamelledOuterDiameter(copper, Insulation::Grade2).has_value()) << copper;
  }
  EXPECT_FALSE(EnamelledOuterDiameter(1.0, Insulation::None).has_value());
}

TEST(CopperMassTest, MassAndItsText) {
  // 100 m of 1 mm copper: 100 000 mm × 0,7854 mm² = 78,54 cm³ × 8,89 g/cm³ = 698,2 g.
  EXPECT_NEAR(CopperMassGrams(100, 1), 698.2, 0.05);
  struct Case {
    double grams;
    const char* text;
  };
  for (const Case c : {Case{0.5, "0,500 г"}, Case{0.99949, "0,999 г"}, Case{0.9996, "1,00 г"},
                       Case{9.994, "9,99 г"}, Case{9.996, "10,0 г"}, Case{99.96, "100 г"},
                       Case{312.4, "312 г"}, Case{999.4, "999 г"}, Case{999.6, "1,00 кг"},
                       Case{1234, "1,23 кг"}, Case{12345, "12,3 кг"}, Case{125000, "125 кг"}}) {
    EXPECT_EQ(FormatMass(c.grams), c.text) << c.grams;
  }
  EXPECT_EQ(FormatMass(std::numeric_limits<double>::quiet_NaN()), "");
}

// A design with insulation and what working it by hand gives: turns per layer = trunc(b / p),
// and on the sizing panels b and c rounded to the pitch from e⁵ = p⁴·L·10⁴ / coefficient.
struct InsulatedCase {
  const char* name;
  Panel panel;
  PanelInputs inputs;
  WireInsulation insulation;
  double pitch;
  int turnsPerLayer;
  int layers;  // 0: found by the winding, checked against one layer fewer
};

void PrintTo(const InsulatedCase& c, std::ostream* out) {
  *out << c.name;
}

class InsulatedDesignTest : public ::testing::TestWithParam<InsulatedCase> {
 protected:
  const CoilEngine engine;
};

TEST_P(InsulatedDesignTest, WindsAtTheOuterPitch) {
  const InsulatedCase& c = GetParam();
  const PressResult result = engine.Press(c.panel, c.inputs, Evaluation::Model, c.insulation);
  ASSERT_FALSE(result.outcome.Refused()) << result.outcome.message;
  const FoundCoil& coil = *result.coil;
  const double copper = ParseNumber(c.inputs.wire);
  EXPECT_EQ(coil.pitch, c.pitch);
  EXPECT_EQ(coil.copper, copper);
  EXPECT_EQ(coil.turnsPerLayer, c.turnsPerLayer);
  EXPECT_EQ(coil.turns, coil.turnsPerLayer * coil.layers);
  if (c.layers != 0) {
    EXPECT_EQ(coil.layers, c.layers);
    EXPECT_NEAR(coil.length, c.turnsPerLayer * c.pitch, 1e-9);
  }
  EXPECT_NEAR(coil.thickness, coil.layers * c.pitch, 1e-9);
  const double outer = ShapeOf(c.panel) == CoilShape::Round ? coil.innerSize + 2 * coil.thickness
                                                            : coil.meanSize * 2 - coil.innerSize;
  EXPECT_EQ(result.outputs.outer, FormatFixed(outer, 2));
  if (!IsSizingPanel(c.panel)) {
    EXPECT_NEAR(coil.outerSize, ParseNumber(c.inputs.inner) + 2 * coil.layers * c.pitch, 1e-9);
    // One layer fewer stays at or below the requirement.
    WorkRecord fewer;
    fewer.m_meanSize = coil.meanSize - c.pitch;
    fewer.m_thickness = coil.thickness - c.pitch;
    fewer.m_length = coil.length;
    fewer.m_turns = coil.turns - coil.turnsPerLayer;
    fewer.m_wireDiameter = copper;
    fewer.m_wirePitch = c.pitch;
    CalcCoil(ShapeOf(c.panel), engine.Tables(), fewer);
    EXPECT_LE(fewer.m_inductance * 1e6, ParseNumber(c.inputs.required));
  }
  // The resistance is the copper's: ρ·l / (π d² / 4) with the model's constants.
  EXPECT_DOUBLE_EQ(coil.resistance, coil.wireLength * 0.07 / (copper * copper) / 3.1416);
  EXPECT_EQ(coil.copperMass, CopperMassGrams(coil.wireLength, copper));
}

INSTANTIATE_TEST_SUITE_P(
    AllPanels, InsulatedDesignTest,
    ::testing::Values(
        // 15 / 1,094 = 13,7: 13 turns per layer, not 15.
        InsulatedCase{
            "RoundGrade2", PanelRound, {"2250", "1", "29,98", "15"}, kGrade2, 1.094, 13, 0},
        InsulatedCase{
            "SquareGrade2", PanelSquare, {"2250", "1", "29,03", "15"}, kGrade2, 1.094, 13, 0},
        // 15 / 1,2 = 12,5.
        InsulatedCase{
            "RoundMeasured", PanelRound, {"2250", "1", "29,98", "15"}, Measured(1.2), 1.2, 12, 0},
        // e = (1,094⁴ · 2250 · 10⁴ / 25,5)^0,2 = 16,61: b = 15 · 1,094 (16,61 − 16,41 < 0,547),
        // e² / b = 16,81 → c = 15 · 1,094.
        InsulatedCase{
            "RoundSizingGrade2", PanelRoundOptimal, {"2250", "1"}, kGrade2, 1.094, 15, 15},
        // e = (1,062⁴ · 2250 · 10⁴ / 30,7311626)^0,2 = 15,63: b = 15 · 1,062 (15,63 − 14,87 ≥
        // 0,531), e² / b = 15,33 → c = 14 · 1,062.
        InsulatedCase{
            "SquareSizingGrade1", PanelSquareOptimal, {"2250", "1"}, kGrade1, 1.062, 15, 14}),
    [](const ::testing::TestParamInfo<InsulatedCase>& info) {
      return std::string(info.param.name);
    });

TEST(InsulatedPressTest, TheSizingPanelShowsTheLengthOfTheRoundedTurns) {
  const CoilEngine engine;
  const PressResult result =
      engine.Press(PanelRoundOptimal, {"2250", "1"}, Evaluation::Model, {Insulation::Grade2});
  ASSERT_FALSE(result.outcome.Refused());
  EXPECT_EQ(result.outputs.length, "16,4");  // 15 × 1,094 = 16,41
  EXPECT_EQ(result.outputs.turns, "225");
}

// A measured outer diameter equal to the copper is bare wire: every text and count the same.
TEST(InsulatedPressTest, OuterEqualToTheCopperIsTheDefault) {
  const CoilEngine engine;
  for (const Panel panel : {PanelRoundOptimal, PanelRound, PanelSquare, PanelSquareOptimal}) {
    for (const Evaluation evaluation : {Evaluation::Model, Evaluation::AsWound}) {
      const PanelInputs inputs = InitialInputs(panel);
      const PressResult bare = engine.Press(panel, inputs, evaluation);
      const PressResult same = engine.Press(panel, inputs, evaluation, Measured(1));
      EXPECT_EQ(bare.outputs, same.outputs) << panel;
      EXPECT_EQ(bare.outcome.steps, same.outcome.steps) << panel;
      EXPECT_EQ(bare.outcome.evaluations, same.outcome.evaluations) << panel;
    }
  }
}

// With the default coil the mass is the wire length's: 37,636 m × 0,7854 mm² × 8,89 = 262,8 g.
TEST(InsulatedPressTest, CopperMassOfTheDefaultCoil) {
  const CoilEngine engine;
  const PressResult result = engine.Press(PanelRound, InitialInputs(PanelRound));
  EXPECT_EQ(result.outputs.wireLength, "37,636");
  EXPECT_NEAR(result.coil->copperMass, 262.78, 0.01);
  EXPECT_EQ(FormatMass(result.coil->copperMass), "263 г");
}

// The table's first and last sizes are wound at their grade's outer diameter, on both kinds of
// panel.
TEST(InsulatedPressTest, TheTablesEndsAreWound) {
  const CoilEngine engine;
  struct Case {
    Panel panel;
    PanelInputs inputs;
    WireInsulation insulation;
    double pitch;
  };
  for (const Case& c : {Case{PanelRound, {"2250", "5", "29,98", "60"}, kGrade2, 5.141},
                        Case{PanelSquareOptimal, {"2250", "5"}, kGrade1, 5.093},
                        Case{PanelRound, {"1", "0,02", "2", "1"}, kGrade1, 0.024},
                        Case{PanelRoundOptimal, {"10", "0,02"}, kGrade2, 0.027}}) {
    const PressResult result = engine.Press(c.panel, c.inputs, Evaluation::Model, c.insulation);
    ASSERT_FALSE(result.outcome.Refused()) << c.inputs.wire << ": " << result.outcome.message;
    EXPECT_EQ(result.coil->pitch, c.pitch) << c.inputs.wire;
  }
}

TEST(InsulatedPressTest, RefusalsNameTheWireField) {
  const CoilEngine engine;
  const std::string outside =
      "Поле «Диаметр провода» должно содержать число от 0,020 до 5,000: таковы диаметры "
      "эмалированного провода.";
  struct Case {
    Panel panel;
    PanelInputs inputs;
    WireInsulation insulation;
    Refusal refusal;
    std::string message;
  };
  const std::string outerRefused =
      "Поле «Диаметр провода по изоляции» должно содержать конечное число не меньше значения "
      "поля «Диаметр провода».";
  for (const Case& c : {
           Case{PanelRound,
                {"2250", "0,01", "29,98", "15"},
                kGrade2,
                Refusal::OutsideWireTable,
                outside},
           Case{PanelRoundOptimal, {"2250", "6"}, kGrade1, Refusal::OutsideWireTable, outside},
           // A wire that is no positive number is refused as bare wire is.
           Case{PanelSquareOptimal,
                {"2250", "0"},
                kGrade2,
                Refusal::WireNotPositive,
                "Поле «Диаметр провода» должно содержать число больше нуля."},
           Case{PanelSquare,
                {"2250", "1", "29,03", "15"},
                Measured(0.9),
                Refusal::OuterBelowWire,
                outerRefused},
           // Infinity is not below the copper: the message asks for a finite number too.
           Case{PanelRound,
                {"2250", "1", "29,98", "15"},
                Measured(std::numeric_limits<double>::infinity()),
                Refusal::OuterBelowWire,
                outerRefused},
           // A pitch longer than the length leaves no turn in it.
           Case{PanelRound,
                {"2250", "1", "29,98", "1,05"},
                kGrade2,
                Refusal::LengthBelowWire,
                "Поле «Длина L» должно содержать число не меньше диаметра провода."},
       }) {
    const PressResult result = engine.Press(c.panel, c.inputs, Evaluation::Model, c.insulation);
    EXPECT_EQ(result.outcome.refusal, c.refusal) << c.inputs.wire;
    if (!c.message.empty()) {
      EXPECT_EQ(result.outcome.message, c.message);
    }
    EXPECT_FALSE(result.coil.has_value());
    EXPECT_EQ(result.outputs, PanelOutputs{});
  }
}

// By the coil as wound: the turns at the outer pitch, each turn's own term of the copper radius;
// the reference of the coil found is the same sum.
TEST(InsulatedPressTest, AsWoundDesignSumsTheTurnsAtTheOuterPitch) {
  const CoilEngine engine;
  for (const Panel panel : {PanelRound, PanelSquareOptimal}) {
    const PressResult result =
        engine.Press(panel, InitialInputs(panel), Evaluation::AsWound, kGrade2);
    ASSERT_FALSE(result.outcome.Refused()) << result.outcome.message;
    const FoundCoil& coil = *result.coil;
    EXPECT_EQ(coil.pitch, 1.094);
    EXPECT_EQ(coil.copper, 1);
    const ReferenceInductance reference = ComputeReferenceInductance(coil);
    ASSERT_TRUE(reference.computed);
    EXPECT_EQ(reference.henries, coil.inductance);
    EXPECT_GT(coil.inductance * 1e6, 2250);
    // Bare wire of the same copper winds another coil.
    const PressResult bare = engine.Press(panel, InitialInputs(panel), Evaluation::AsWound);
    EXPECT_NE(bare.outputs.outer, result.outputs.outer);
  }
}

}  // namespace
}  // namespace vitkor

// The wire as users name it: gauges by the AWG formula and the SWG table as the texts a user sees,
// Russian grade marks, the names refused, and the press that winds what a name says.
#include <gtest/gtest.h>

#include <string>

#include "coil_engine.h"
#include "input_hints.h"
#include "number_text.h"
#include "wire_names.h"

namespace vitkor {
namespace {

using Kind = WireName::Kind;

// The copper diameters of the AWG formula (ASTM B258) and the SWG table (BS 3737), in mm to the
// thousandth as their tables print them.
TEST(WireNamesTest, ReadsEachGaugeSpellingAsItsCopperDiameter) {
  const struct {
    const char* text;
    const char* copper;
  } cases[] = {
      {"18 AWG", "1,024"},       {"AWG18", "1,024"},    {"18awg", "1,024"},  {" awg 18 ", "1,024"},
      {"0000 AWG", "11,684"},    {"4/0 AWG", "11,684"}, {"0 AWG", "8,251"},  {"1/0 AWG", "8,251"},
      {"36 AWG", "0,127"},       {"40 AWG", "0,080"},   {"10 AWG", "2,588"}, {"24 SWG", "0,559"},
      {"SWG 7/0", "12,700"},     {"0 SWG", "8,230"},    {"50 SWG", "0,025"}, {"36 SWG", "0,193"},
      {"0000000 SWG", "12,700"},
  };
  for (const auto& c : cases) {
    const WireName name = ReadWireName(c.text);
    EXPECT_EQ(name.kind, Kind::Gauge) << c.text;
    EXPECT_EQ(FormatFixed(name.copper, 3), c.copper) << c.text;
  }
}

TEST(WireNamesTest, TellsNamesOfNeitherTableFromNumbers) {
  const struct {
    const char* text;
    Kind kind;
  } cases[] = {
      {"41 AWG", Kind::UnknownGauge},
      {"00000 AWG", Kind::UnknownGauge},
      {"5/0 AWG", Kind::UnknownGauge},
      {"51 SWG", Kind::UnknownGauge},
      {"8/0 SWG", Kind::UnknownGauge},
      {"AWG", Kind::UnknownGauge},
      {"18,5 AWG", Kind::UnknownGauge},
      {"018 AWG", Kind::UnknownGauge},
      {"AWG 18 мм", Kind::UnknownGauge},
      {"-1 AWG", Kind::UnknownGauge},
      {"ПЭТ-155 0,5", Kind::UnknownGrade},
      {"ПЭТВ-3 0,5", Kind::UnknownGrade},
      {"ПЭТВ2 0,5", Kind::UnknownGrade},
      {"18", Kind::Number},
      {"1,5", Kind::Number},
      {"18 AWGX", Kind::Number},
      {"", Kind::Number},
      {"AW", Kind::Number},
      {"0,5 ПЭТВ-2", Kind::Number},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadWireName(c.text).kind, c.kind) << c.text;
  }
}

TEST(WireNamesTest, EveryGradeMarkSelectsItsGrade) {
  for (const EnamelledGrade& grade : EnamelledGrades()) {
    const std::string text = std::string(grade.mark) + " 0,5";
    const WireName name = ReadWireName(text);
    EXPECT_EQ(name.kind, Kind::Grade) << text;
    EXPECT_EQ(name.grade, grade.grade) << text;
    EXPECT_EQ(ParseNumber(name.copperText), 0.5) << text;
    // The mark's number is its grade.
    EXPECT_EQ(std::string(grade.mark).back() == '1', grade.grade == Insulation::Grade1);
  }
}

TEST(WireNamesTest, ThePressWindsWhatTheNameSays) {
  const CoilEngine engine;
  // A gauge winds its copper, the same as the number typed.
  const PressResult gauge = engine.Press(PanelRoundOptimal, {"1000", "18 AWG"});
  ASSERT_FALSE(gauge.outcome.Refused()) << gauge.outcome.message;
  EXPECT_EQ(gauge.coil->copper, ReadWireName("18 AWG").copper);
  // A grade winds its copper at the grade's pitch, whatever the list chose; a measured outer
  // diameter stays.
  const PressResult graded = engine.Press(PanelRound, {"2250", "ПЭТВ-2 0,5", "29,98", "15"});
  const PressResult listed = engine.Press(PanelRound, {"2250", "0,5", "29,98", "15"},
                                          Evaluation::Model, {Insulation::Grade2});
  ASSERT_FALSE(graded.outcome.Refused()) << graded.outcome.message;
  EXPECT_EQ(graded.outputs, listed.outputs);
  EXPECT_EQ(graded.coil->pitch, listed.coil->pitch);
  const PressResult measured = engine.Press(PanelRound, {"2250", "ПЭВ-1 0,5", "29,98", "15"},
                                            Evaluation::Model, {Insulation::Measured, 0.6});
  EXPECT_EQ(measured.coil->pitch, 0.6);
  // Read whole, a name gets no hint; a misread copper after a mark does; elsewhere the reading
  // rule reads the number of a name.
  EXPECT_TRUE(InputHints(PanelRoundOptimal, {"1000", "18 AWG"}, true).empty());
  EXPECT_TRUE(InputHints(PanelRoundOptimal, {"1000", "ПЭТВ-2 0,5"}, true).empty());
  const auto misread = InputHints(PanelRoundOptimal, {"1000", "ПЭТВ-2 0.5"}, true);
  ASSERT_EQ(misread.size(), 1u);
  EXPECT_EQ(misread[0].toolTip, "Прочитано как 0: десятичный разделитель — запятая");
  const auto inner = InputHints(PanelRound, {"1000", "1", "18 AWG", "15"}, true);
  ASSERT_EQ(inner.size(), 1u);
  EXPECT_EQ(inner[0].field, InputField::Inner);

  const struct {
    const char* wire;
    Refusal refusal;
    const char* message;
  } refused[] = {
      {"60 AWG", Refusal::UnknownGauge,
       "Поле «Диаметр провода»: такого калибра нет. Калибры AWG — от 0000 до 40, SWG — от 7/0 "
       "до 50."},
      {"ПЭТ-155 0,5", Refusal::UnknownGrade,
       "Поле «Диаметр провода»: такой марки провода нет в таблице; известны ПЭВ-1, ПЭВ-2, "
       "ПЭТВ-1, ПЭТВ-2."},
      {"ПЭТВ-2", Refusal::WireNotPositive,
       "Поле «Диаметр провода» должно содержать число больше нуля. В поле «Диаметр провода» "
       "введено «ПЭТВ-2», прочитано как 0: после марки провода нет диаметра меди."},
  };
  for (const auto& c : refused) {
    const PressResult press = engine.Press(PanelSquare, {"1000", c.wire, "29,03", "15"});
    EXPECT_EQ(press.outcome.refusal, c.refusal) << c.wire;
    EXPECT_EQ(press.outcome.message, c.message);
  }
}

}  // namespace
}  // namespace vitkor

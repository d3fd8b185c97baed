// Wire gauges in the wire field: the AWG formula and the SWG table as the texts a user sees, the
// spellings read, the gauges refused, and the press that winds a gauge's copper.
#include <gtest/gtest.h>

#include <string>

#include "coil_engine.h"
#include "input_hints.h"
#include "number_text.h"
#include "wire_gauge.h"

namespace vitkor {
namespace {

using Kind = GaugeReading::Kind;

// The copper diameters of the AWG formula (ASTM B258) and the SWG table (BS 3737), in mm to the
// thousandth, as the tables of both standards print them.
TEST(WireGaugeTest, ReadsEachSpellingAsItsCopperDiameter) {
  const struct {
    const char* text;
    const char* copper;
  } cases[] = {
      {"18 AWG", "1,024"},       {"AWG18", "1,024"},    {"18awg", "1,024"},  {" awg 18 ", "1,024"},
      {"0000 AWG", "11,684"},    {"4/0 AWG", "11,684"}, {"0 AWG", "8,251"},  {"1/0 AWG", "8,251"},
      {"40 AWG", "0,080"},       {"10 AWG", "2,588"},   {"24 SWG", "0,559"}, {"SWG 7/0", "12,700"},
      {"0000000 SWG", "12,700"}, {"0 SWG", "8,230"},    {"50 SWG", "0,025"}, {"36 SWG", "0,193"},
      {"36 AWG", "0,127"},
  };
  for (const auto& c : cases) {
    const GaugeReading reading = ReadGauge(c.text);
    EXPECT_EQ(reading.kind, Kind::Known) << c.text;
    EXPECT_EQ(FormatFixed(reading.copper, 3), c.copper) << c.text;
  }
}

TEST(WireGaugeTest, TellsGaugesOfNeitherTableFromNumbers) {
  for (const char* text : {"41 AWG", "00000 AWG", "5/0 AWG", "51 SWG", "8/0 SWG", "AWG", "SWG",
                           "18,5 AWG", "018 AWG", "AWG 18 мм", "-1 AWG"}) {
    EXPECT_EQ(ReadGauge(text).kind, Kind::Unknown) << text;
  }
  for (const char* text : {"18", "1,5", "18 AWGX", "", "  ", "AW"}) {
    EXPECT_EQ(ReadGauge(text).kind, Kind::NotAGauge) << text;
  }
}

TEST(WireGaugeTest, ThePressWindsTheGaugesCopper) {
  const CoilEngine engine;
  const PressResult gauge = engine.Press(PanelRoundOptimal, {"1000", "18 AWG"});
  ASSERT_FALSE(gauge.outcome.Refused()) << gauge.outcome.message;
  EXPECT_EQ(gauge.coil->copperDiameter, ReadGauge("18 AWG").copper);
  const PressResult number = engine.Press(PanelRoundOptimal, {"1000", "1,0237"});
  EXPECT_EQ(FormatFixed(gauge.coil->wireLength, 1), FormatFixed(number.coil->wireLength, 1));
  // Read whole in the wire field, a gauge gets no hint; elsewhere the reading rule reads its
  // number.
  EXPECT_TRUE(InputHints(PanelRoundOptimal, {"1000", "18 AWG"}, true).empty());
  const auto hints = InputHints(PanelRound, {"1000", "1", "18 AWG", "15"}, true);
  ASSERT_EQ(hints.size(), 1u);
  EXPECT_EQ(hints[0].field, InputField::Inner);

  const PressResult unknown = engine.Press(PanelSquare, {"1000", "60 AWG", "29,03", "15"});
  EXPECT_EQ(unknown.outcome.refusal, Refusal::UnknownGauge);
  EXPECT_EQ(unknown.outcome.message,
            "Поле «Диаметр провода»: такого калибра нет. Калибры AWG — от 0000 до 40, SWG — от "
            "7/0 до 50.");
}

}  // namespace
}  // namespace vitkor

// The four calculators from panel texts to panel texts: worked examples with their search steps,
// ties, panel independence and the calculation frame.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "coil_evaluators.h"
#include "engine_fixture.h"
#include "number_text.h"

namespace vitkor {
namespace {

using testing_support::EngineTest;
using testing_support::PanelView;

struct Shown {
  const char* inductance;
  const char* unit;
  const char* turns;
  const char* resistance;
  const char* length;  // computed on panels 0 and 3; on panels 1 and 2 the input stays as typed
  const char* inner;
  const char* outer;
  const char* wireLength;
};

struct PressCase {
  const char* name;
  Panel panel;
  PanelInputs inputs;
  SearchDirection direction;
  int steps;  // layers added after the first, or 0.01 mm steps of the mean size
  Shown shown;
};

std::ostream& operator<<(std::ostream& out, const PressCase& c) {
  return out << c.name;
}

class PressTest : public EngineTest, public testing::WithParamInterface<PressCase> {};

TEST_P(PressTest, ShowsWorkedResult) {
  const PressCase& c = GetParam();
  const CalcOutcome outcome = Press(c.panel, c.inputs);
  ASSERT_FALSE(outcome.Refused()) << outcome.message;
  EXPECT_EQ(outcome.direction, c.direction);
  EXPECT_EQ(outcome.steps, c.steps);
  const bool sizing = IsSizingPanel(c.panel);
  const PanelView expected{c.inputs.required,
                           c.inputs.wire,
                           sizing ? c.shown.inner : c.inputs.inner,
                           sizing ? c.shown.length : c.inputs.length,
                           c.shown.inductance,
                           c.shown.unit,
                           c.shown.turns,
                           c.shown.resistance,
                           c.shown.outer,
                           c.shown.wireLength};
  EXPECT_EQ(View(c.panel), expected);
}

constexpr auto kNone = SearchDirection::None;
constexpr auto kDown = SearchDirection::Downward;
constexpr auto kUp = SearchDirection::Upward;

INSTANTIATE_TEST_SUITE_P(
    RoundGivenBore, PressTest,
    testing::Values(PressCase{"ThreeLayers",
                              PanelRound,
                              {"500", "0,5", "20", "50"},
                              kNone,
                              2,
                              {"653,652", "мкГн", "300", "1,806", "", "", "23,00", "20,263"}},
                    PressCase{"Defaults",
                              PanelRound,
                              {"2250", "1", "29,98", "15"},
                              kNone,
                              16,
                              {"2,559", "мГн", "255", "0,83859", "", "", "63,98", "37,636"}},
                    PressCase{"ZeroRequired",
                              PanelRound,
                              {"0", "1", "29,98", "15"},
                              kNone,
                              0,
                              {"7,066", "мкГн", "15", "0,03253", "", "", "31,98", "1,460"}},
                    PressCase{"TextsKeptAsTyped",
                              PanelRound,
                              {" 0 мкГн", "1,0", "29,980", "15,"},
                              kNone,
                              0,
                              {"7,066", "мкГн", "15", "0,03253", "", "", "31,98", "1,460"}}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    SquareGivenBore, PressTest,
    testing::Values(PressCase{"Defaults",
                              PanelSquare,
                              {"2250", "1", "29,03", "15"},
                              kNone,
                              14,
                              {"2,250", "мГн", "225", "0,88295", "", "", "59,03", "39,627"}},
                    PressCase{"EmptyRequired",
                              PanelSquare,
                              {"", "1", "29,03", "15"},
                              kNone,
                              0,
                              {"7,971", "мкГн", "15", "0,04015", "", "", "31,03", "1,802"}},
                    PressCase{"FineWire",
                              PanelSquare,
                              {"100", "0,3", "6,46", "3"},
                              kNone,
                              9,
                              {"100,130", "мкГн", "100", "0,93682", "", "", "12,46", "3,784"}},
                    PressCase{"HalfMillimetre",
                              PanelSquare,
                              {"1000", "0,5", "14,99", "7,5"},
                              kNone,
                              13,
                              {"1,001", "мГн", "210", "1,646", "", "", "28,99", "18,472"}},
                    PressCase{"QuotientsJustShortOfWhole",
                              PanelSquare,
                              {"10", "0,1", "5", "0,7"},
                              kNone,
                              4,
                              {"12,382", "мкГн", "35", "1,716", "", "", "6,00", "0,770"}},
                    PressCase{"OddWire",
                              PanelSquare,
                              {"4700", "0,58", "34,09", "8,25"},
                              kNone,
                              19,
                              {"4,748", "мГн", "280", "3,389", "", "", "57,29", "51,173"}}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    RoundSized, PressTest,
    testing::Values(
        PressCase{"Upward",
                  PanelRoundOptimal,
                  {"100", "0,5"},
                  kUp,
                  13,
                  {"100,093", "мкГн", "90", "0,36338", "5,0", "9,92", "18,92", "4,077"}},
        PressCase{"Defaults",
                  PanelRoundOptimal,
                  {"2250", "1"},
                  kDown,
                  21,
                  {"2,250", "мГн", "240", "0,77566", "15,0", "30,17", "62,17", "34,811"}},
        PressCase{"OneTurn",
                  PanelRoundOptimal,
                  {"0,0005", "1"},
                  kDown,
                  97,
                  {"0,001", "мкГн", "1", "0,00008", "1,0", "0,21", "2,21", "0,004"}}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    SquareSized, PressTest,
    testing::Values(
        PressCase{"Defaults",
                  PanelSquareOptimal,
                  {"2250", "1"},
                  kDown,
                  65,
                  {"2,250", "мГн", "225", "0,88295", "15,0", "29,03", "59,03", "39,627"}},
        PressCase{"LengthAndThicknessDiffer",
                  PanelSquareOptimal,
                  {"1000", "0,5"},
                  kUp,
                  17,
                  {"1,001", "мГн", "210", "1,646", "7,5", "14,99", "28,99", "18,472"}},
        PressCase{"FineWire",
                  PanelSquareOptimal,
                  {"100", "0,3"},
                  kUp,
                  31,
                  {"100,130", "мкГн", "100", "0,93682", "3,0", "6,46", "12,46", "3,784"}},
        PressCase{"ShrinkSmall",
                  PanelSquareOptimal,
                  {"10", "0,2"},
                  kDown,
                  6,
                  {"10,004", "мкГн", "49", "0,44982", "1,4", "2,72", "5,52", "0,808"}},
        PressCase{"ThicknessRoundsApart",
                  PanelSquareOptimal,
                  {"33", "0,25"},
                  kDown,
                  6,
                  {"33,017", "мкГн", "72", "0,64479", "2,0", "4,03", "8,53", "1,809"}},
        PressCase{"CoarseWire",
                  PanelSquareOptimal,
                  {"500", "2"},
                  kUp,
                  138,
                  {"500,100", "мкГн", "90", "0,11822", "20,0", "40,95", "76,95", "21,222"}},
        PressCase{"OneMicrohenry",
                  PanelSquareOptimal,
                  {"1", "1"},
                  kUp,
                  122,
                  {"1,000", "мкГн", "9", "0,00863", "3,0", "7,76", "13,76", "0,387"}},
        PressCase{"OneHenry",
                  PanelSquareOptimal,
                  {"1000000", "1"},
                  kDown,
                  55,
                  {"1,000", "Гн", "2550", "34,25", "50,0", "99,68", "201,68", "1536,936"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineTest, CoarseWireSearchTakesItsSteps) {
  const CalcOutcome outcome = Press(PanelSquareOptimal, {"2250", "10"});
  ASSERT_FALSE(outcome.Refused());
  EXPECT_EQ(outcome.steps, 524);
}

TEST_F(EngineTest, SmallestSquareRequirementStillGivesOneTurn) {
  ASSERT_FALSE(Press(PanelSquareOptimal, {"0,00055", "1"}).Refused());
  EXPECT_EQ(View(PanelSquareOptimal).turns, "1");
  EXPECT_EQ(View(PanelSquareOptimal).inductance, "0,001");
  EXPECT_EQ(View(PanelSquareOptimal).unit, "мкГн");
}

TEST_F(EngineTest, DownwardSearchEndsOffGridByOneAddition) {
  ASSERT_FALSE(Press(PanelRoundOptimal, {"2250", "1"}).Refused());
  EXPECT_EQ(Coil(PanelRoundOptimal).meanSize, 46.16 + 0.01);
  EXPECT_NE(Coil(PanelRoundOptimal).meanSize, 46.17);
}

TEST_F(EngineTest, FoundCoilDescribesTheWinding) {
  ASSERT_FALSE(Press(PanelRound, {"2250", "1", "29,98", "15"}).Refused());
  const FoundCoil& round = Coil(PanelRound);
  EXPECT_EQ(round.shape, CoilShape::Round);
  EXPECT_EQ(round.turnsPerLayer, 15);
  EXPECT_EQ(round.layers, 17);
  EXPECT_EQ(round.turns, 255);
  EXPECT_EQ(round.innerSize, 29.98);
  EXPECT_DOUBLE_EQ(round.thickness, 17);
  EXPECT_EQ(FormatFixed(round.outerSize, 2), "63,98");
  EXPECT_EQ(FormatFixed(round.inductance * 1000, 3), "2,559");

  ASSERT_FALSE(Press(PanelSquareOptimal, {"2250", "1"}).Refused());
  const FoundCoil& square = Coil(PanelSquareOptimal);
  EXPECT_EQ(square.shape, CoilShape::Square);
  EXPECT_EQ(square.pitch, 1);
  EXPECT_EQ(square.length, 15);
  EXPECT_EQ(square.thickness, 15);
  EXPECT_EQ(square.turnsPerLayer * square.layers, square.turns);
  EXPECT_EQ(FormatFixed(square.innerSize, 2), "29,03");
  EXPECT_EQ(FormatFixed(square.wireLength, 3), "39,627");
}

// Layers are counted, so the turns, the thickness and the outer size describe the same winding:
// where 0,3 / 0,1 is 2.9999999999999996, where the thickness after k additions of 0,1 to 5 falls
// short of k·0,1, and on a bore of 1000 km, where it falls short by more than a millionth of the
// wire (a layer count taken from the thickness was one layer short of the sizes there).
TEST_F(EngineTest, TurnsAndSizesAgreeOnTheLayersCounted) {
  const struct {
    Panel panel;
    PanelInputs inputs;
    int turnsPerLayer;
  } cases[] = {
      {PanelRound, {"0", "0,1", "5", "0,3"}, 3},
      {PanelRound, {"30", "0,1", "5", "0,3"}, 3},
      {PanelRound, {"100", "0,1", "5", "0,3"}, 3},
      {PanelSquare, {"100", "0,1", "5", "0,3"}, 3},
      {PanelRound, {"1e10", "0,03", "1e9", "1"}, 33},
      {PanelSquare, {"1e10", "0,03", "1e9", "1"}, 33},
      {PanelRound, {"1e12", "0,07", "1e9", "10"}, 142},
  };
  for (const auto& c : cases) {
    const CalcOutcome outcome = Press(c.panel, c.inputs);
    ASSERT_FALSE(outcome.Refused()) << c.inputs.required << " " << c.inputs.inner;
    const FoundCoil& coil = Coil(c.panel);
    const int layers = outcome.steps + 1;
    EXPECT_EQ(coil.turnsPerLayer, c.turnsPerLayer);
    EXPECT_EQ(coil.layers, layers);
    EXPECT_EQ(coil.turns, c.turnsPerLayer * layers);
    // Each layer's addition to the mean size rounds by at most half its last place.
    const double ulp = std::nextafter(coil.outerSize, INFINITY) - coil.outerSize;
    EXPECT_NEAR(coil.thickness, layers * coil.pitch, layers * ulp);
    const double inner = ParseNumber(c.inputs.inner);
    const double outer =
        c.panel == PanelRound ? inner + 2 * coil.thickness : 2 * (inner + coil.thickness) - inner;
    EXPECT_EQ(View(c.panel).outer, FormatFixed(outer, 2)) << c.inputs.required;
  }
}

// The shortest text that reads back as exactly `value` µH.
std::string ExactText(double value) {
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, end);
  for (char& c : text) {
    if (c == '.') {
      c = ',';
    }
  }
  return text;
}

class TieTest : public EngineTest {
 protected:
  // The stop value (µH) of a coil at a grid mean size, geometry fixed.
  double StopValueAt(CoilShape shape, const char* meanSize, double b, double c, int n, double w) {
    WorkRecord record;
    record.m_meanSize = ParseNumber(meanSize);
    record.m_length = b;
    record.m_thickness = c;
    record.m_turns = n;
    record.m_wireDiameter = w;
    CalcCoil(shape, engine.Tables(), record);
    return record.m_inductance * 1000000;
  }
};

TEST_F(TieTest, ExactlyReachedInductanceWindsOneMoreLayer) {
  ASSERT_FALSE(Press(PanelRound, {"0", "1", "29,98", "15"}).Refused());
  const std::string oneLayer = ExactText(Coil(PanelRound).inductance * 1000000);
  const CalcOutcome outcome = Press(PanelRound, {oneLayer, "1", "29,98", "15"});
  EXPECT_EQ(outcome.steps, 1);
  EXPECT_EQ(View(PanelRound).turns, "30");
}

TEST_F(TieTest, DownwardSearchTakesATieAsEnough) {
  // Panel 0's default coil (b = 15, c = 16, N = 240) stepping down through 46,17.
  const double atGrid = StopValueAt(CoilShape::Round, "46,17", 15, 16, 240, 1);
  const CalcOutcome outcome = Press(PanelRoundOptimal, {ExactText(atGrid), "1"});
  ASSERT_EQ(outcome.direction, SearchDirection::Downward);
  EXPECT_EQ(View(PanelRoundOptimal).inner, "30,17");
}

TEST_F(TieTest, UpwardSearchDoesNotStopOnATie) {
  // Panel 0's 100 µH coil (b = 5, c = 4,5, N = 90) stepping up through 14,42.
  const double atGrid = StopValueAt(CoilShape::Round, "14,42", 5, 4.5, 90, 0.5);
  const CalcOutcome outcome = Press(PanelRoundOptimal, {ExactText(atGrid), "0,5"});
  ASSERT_EQ(outcome.direction, SearchDirection::Upward);
  EXPECT_EQ(View(PanelRoundOptimal).inner, "9,93");
}

TEST_F(TieTest, SquareSearchesTreatTiesAlike) {
  const double down = StopValueAt(CoilShape::Square, "44,03", 15, 15, 225, 1);
  ASSERT_EQ(Press(PanelSquareOptimal, {ExactText(down), "1"}).direction, SearchDirection::Downward);
  EXPECT_EQ(View(PanelSquareOptimal).inner, "29,03");
  const double up = StopValueAt(CoilShape::Square, "9,46", 3, 3, 100, 0.3);
  ASSERT_EQ(Press(PanelSquareOptimal, {ExactText(up), "0,3"}).direction, SearchDirection::Upward);
  EXPECT_EQ(View(PanelSquareOptimal).inner, "6,47");
}

TEST_F(EngineTest, InitialTexts) {
  EXPECT_EQ(View(PanelRoundOptimal), (PanelView{"2250", "1", "", "", "", "", "", "", "", ""}));
  EXPECT_EQ(View(PanelRound), (PanelView{"2250", "1", "29,98", "15", "", "", "", "", "", ""}));
  EXPECT_EQ(View(PanelSquare), (PanelView{"2250", "1", "29,03", "15", "", "", "", "", "", ""}));
  EXPECT_EQ(View(PanelSquareOptimal), (PanelView{"2250", "1", "", "", "", "", "", "", "", ""}));
}

TEST_F(EngineTest, ResultDoesNotDependOnAnEarlierPress) {
  Press(PanelRoundOptimal, {"2250", "1"});
  const PanelView first = View(PanelRoundOptimal);
  for (const Panel other : {PanelRound, PanelSquare, PanelSquareOptimal}) {
    Press(other, {"17", "0,3", "4", "2"});
    Press(PanelRoundOptimal, {"2250", "1"});
    EXPECT_EQ(View(PanelRoundOptimal), first) << "after panel " << other;
  }
}

}  // namespace
}  // namespace vitkor

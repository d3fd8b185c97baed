// Inputs a press cannot finish: each refusal, its message, and the state a refused press leaves.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine_fixture.h"

namespace vitkor {
namespace {

using testing_support::EngineTest;
using testing_support::PanelView;

struct RefusalCase {
  const char* name;
  Panel panel;
  PanelInputs inputs;
  Refusal refusal;
  InputField field;
  const char* label;                                     // the dialog caption the message must name
  std::optional<InputField> secondField = std::nullopt;  // named too, when both values cause it
};

std::ostream& operator<<(std::ostream& out, const RefusalCase& c) {
  return out << c.name;
}

class RefusalTest : public EngineTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusalTest, RefusesWithMessageNamingTheField) {
  const RefusalCase& c = GetParam();
  const CalcOutcome outcome = Press(c.panel, c.inputs);
  EXPECT_EQ(outcome.refusal, c.refusal);
  EXPECT_EQ(outcome.field, c.field);
  EXPECT_EQ(outcome.secondField, c.secondField);
  EXPECT_NE(outcome.message.find(std::string("«") + c.label + "»"), std::string::npos)
      << outcome.message;
  if (c.secondField) {
    EXPECT_NE(outcome.message.find("«" + FieldLabel(c.panel, *c.secondField) + "»"),
              std::string::npos)
        << outcome.message;
  }
  EXPECT_LE(outcome.evaluations, kEvaluationCap);
  // Designing by the coil as wound refuses the same texts with the same message, whatever its
  // own sums would have run into.
  const PressResult exact = engine.Press(c.panel, c.inputs, Evaluation::AsWound);
  EXPECT_EQ(exact.outcome.refusal, c.refusal);
  EXPECT_EQ(exact.outcome.message, outcome.message);
}

constexpr const char* kRequired = "Индуктивность требуемая, мкГн";
constexpr const char* kWire = "Диаметр провода";
constexpr const char* kLength = "Длина L";

INSTANTIATE_TEST_SUITE_P(GivenBore, RefusalTest,
                         testing::Values(RefusalCase{"RequiredInfinite",
                                                     PanelRound,
                                                     {"1e400", "1", "29,98", "15"},
                                                     Refusal::NotFinite,
                                                     InputField::Required,
                                                     kRequired},
                                         RefusalCase{"WireInfinite",
                                                     PanelSquare,
                                                     {"2250", "1e400", "29,03", "15"},
                                                     Refusal::NotFinite,
                                                     InputField::Wire,
                                                     kWire},
                                         RefusalCase{"InnerInfinite",
                                                     PanelRound,
                                                     {"2250", "1", "-1e400", "15"},
                                                     Refusal::NotFinite,
                                                     InputField::Inner,
                                                     "Внутренний диаметр d"},
                                         RefusalCase{"LengthInfinite",
                                                     PanelSquare,
                                                     {"2250", "1", "29,03", "1e999"},
                                                     Refusal::NotFinite,
                                                     InputField::Length,
                                                     kLength},
                                         RefusalCase{"WireEmpty",
                                                     PanelSquare,
                                                     {"2250", "", "29,03", "15"},
                                                     Refusal::WireNotPositive,
                                                     InputField::Wire,
                                                     kWire},
                                         RefusalCase{"WireNegative",
                                                     PanelRound,
                                                     {"2250", "-1", "29,98", "15"},
                                                     Refusal::WireNotPositive,
                                                     InputField::Wire,
                                                     kWire},
                                         RefusalCase{"InnerNegative",
                                                     PanelSquare,
                                                     {"2250", "1", "-0,01", "15"},
                                                     Refusal::InnerNegative,
                                                     InputField::Inner,
                                                     "Внутренний размер d"},
                                         RefusalCase{"LengthEmpty",
                                                     PanelRound,
                                                     {"2250", "1", "29,98", ""},
                                                     Refusal::LengthBelowWire,
                                                     InputField::Length,
                                                     kLength},
                                         RefusalCase{"LengthBelowWire",
                                                     PanelSquare,
                                                     {"2250", "1", "29,03", "0,99"},
                                                     Refusal::LengthBelowWire,
                                                     InputField::Length,
                                                     kLength},
                                         RefusalCase{"TurnsPerLayerBeyondRange",
                                                     PanelSquare,
                                                     {"2250", "1e-300", "0", "1"},
                                                     Refusal::TooManyTurns,
                                                     InputField::Length,
                                                     kLength},
                                         RefusalCase{"TurnCountBeyondRange",
                                                     PanelRound,
                                                     {"1e300", "0,001", "0", "1000000"},
                                                     Refusal::TooManyTurns,
                                                     InputField::Required,
                                                     kRequired}),
                         [](const auto& info) { return std::string(info.param.name); });

constexpr const char* kInner = "Внутренний диаметр d";

// Searches that end on a coil that is no design: a result beyond the double range, or a winding
// lost in the rounding of its sizes. The fields named are those still refused with the others as
// the panel opens.
INSTANTIATE_TEST_SUITE_P(UnsoundResult, RefusalTest,
                         testing::Values(RefusalCase{"InfiniteInductance",
                                                     PanelRound,
                                                     {"1", "1e308", "1", "1e308"},
                                                     Refusal::ResultOutOfRange,
                                                     InputField::Wire,
                                                     kWire,
                                                     InputField::Length},
                                         // Every size finite, the copper's mass (length × section)
                                         // beyond the double range.
                                         RefusalCase{"InfiniteCopperMass",
                                                     PanelSquare,
                                                     {"1660000", "1e300", "1e300", "1e300"},
                                                     Refusal::ResultOutOfRange,
                                                     InputField::Wire,
                                                     kWire,
                                                     InputField::Inner},
                                         // The wire vanishes beside a bore of 10^17 mm: d + w is d,
                                         // and the outer size the inner, however many layers.
                                         RefusalCase{"BoreSwallowsWire",
                                                     PanelRound,
                                                     {"2250", "1", "1e17", "15"},
                                                     Refusal::NoTurnWound,
                                                     InputField::Inner,
                                                     kInner},
                                         // Turns of a picometre: every size, the inductance and
                                         // the wire length show as zero.
                                         RefusalCase{"EveryResultShowsZero",
                                                     PanelRound,
                                                     {"1e-12", "1e-12", "1e-12", "1e-12"},
                                                     Refusal::AllResultsZero,
                                                     InputField::Wire,
                                                     kWire,
                                                     InputField::Length},
                                         // No layer count reaches 10^300 µH: the requirement typed
                                         // is at fault, not the bore or the wire.
                                         RefusalCase{"HugeRequirementOnABore",
                                                     PanelRound,
                                                     {"1e300", "1", "29,98", "15"},
                                                     Refusal::StepLimit,
                                                     InputField::Required,
                                                     kRequired},
                                         RefusalCase{"NoTurnBesideAHugeBore",
                                                     PanelRound,
                                                     {"-1", "1", "1e17", "10"},
                                                     Refusal::NoTurnWound,
                                                     InputField::Inner,
                                                     kInner},
                                         RefusalCase{"NoTurnOfAVanishingWire",
                                                     PanelSquare,
                                                     {"-1", "1e-20", "1", "1e-12"},
                                                     Refusal::NoTurnWound,
                                                     InputField::Wire,
                                                     kWire,
                                                     InputField::Length}),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Sizing, RefusalTest,
    testing::Values(
        RefusalCase{"RequiredInfinite",
                    PanelRoundOptimal,
                    {"1e400", "1"},
                    Refusal::NotFinite,
                    InputField::Required,
                    kRequired},
        RefusalCase{"WireInfinite",
                    PanelSquareOptimal,
                    {"2250", "1D999"},
                    Refusal::NotFinite,
                    InputField::Wire,
                    kWire},
        RefusalCase{"WireZero",
                    PanelRoundOptimal,
                    {"2250", "0"},
                    Refusal::WireNotPositive,
                    InputField::Wire,
                    kWire},
        RefusalCase{"WireText",
                    PanelSquareOptimal,
                    {"2250", "abc"},
                    Refusal::WireNotPositive,
                    InputField::Wire,
                    kWire},
        RefusalCase{"RequiredEmpty",
                    PanelRoundOptimal,
                    {"", "1"},
                    Refusal::RequiredNotPositive,
                    InputField::Required,
                    kRequired},
        RefusalCase{"RequiredNegative",
                    PanelSquareOptimal,
                    {"-5", "1"},
                    Refusal::RequiredNotPositive,
                    InputField::Required,
                    kRequired},
        // Below about 0,000451 µH per mm of wire the round starting coil rounds to no turn.
        RefusalCase{"RoundNoTurn",
                    PanelRoundOptimal,
                    {"0,0004", "1"},
                    Refusal::NoTurns,
                    InputField::Required,
                    kRequired},
        // Below e = w/2 even the length rounds to zero.
        RefusalCase{"RoundNoLength",
                    PanelRoundOptimal,
                    {"1e-9", "1"},
                    Refusal::NoTurns,
                    InputField::Required,
                    kRequired},
        // Below about 0,000543 µH per mm the square one does.
        RefusalCase{"SquareNoTurn",
                    PanelSquareOptimal,
                    {"0,0005", "1"},
                    Refusal::NoTurns,
                    InputField::Required,
                    kRequired},
        // The starting size grows as w⁴ times the requirement: the field named is the one whose
        // value still fails with the other at its usual 2250 µH or 1 mm, or both.
        RefusalCase{"StartOverflowsOnTheWire",
                    PanelRoundOptimal,
                    {"100", "1e100"},
                    Refusal::EstimateOutOfRange,
                    InputField::Wire,
                    kWire},
        // 1e300 µH on 1 mm wire fails too (too many turns): each value alone is at fault.
        RefusalCase{"StartOverflowsWhereEachValueFailsAlone",
                    PanelSquareOptimal,
                    {"1e300", "1e100"},
                    Refusal::EstimateOutOfRange,
                    InputField::Required,
                    kRequired,
                    InputField::Wire},
        RefusalCase{"StartOverflowsOnTheRequirement",
                    PanelSquareOptimal,
                    {"1e306", "1"},
                    Refusal::EstimateOutOfRange,
                    InputField::Required,
                    kRequired},
        RefusalCase{"StartOverflowsOnBoth",
                    PanelRoundOptimal,
                    {"1e200", "1e30"},
                    Refusal::EstimateOutOfRange,
                    InputField::Required,
                    kRequired,
                    InputField::Wire},
        RefusalCase{"WireTooThickForATurn",
                    PanelRoundOptimal,
                    {"2250", "1e9"},
                    Refusal::NoTurns,
                    InputField::Wire,
                    kWire},
        // A wire so thin that w⁴ leaves the normal doubles: the estimate has lost its digits
        // (from the smallest subnormal, where w/2 rounds to 0, to 1e-78).
        RefusalCase{"WireSmallestSubnormal",
                    PanelRoundOptimal,
                    {"2250", "4,9e-324"},
                    Refusal::EstimateBelowRange,
                    InputField::Wire,
                    kWire},
        RefusalCase{"WireBelowTheSmallestSubnormal",
                    PanelSquareOptimal,
                    {"2250", "2,5e-324"},
                    Refusal::EstimateBelowRange,
                    InputField::Wire,
                    kWire},
        RefusalCase{"WireTwoSubnormals",
                    PanelSquareOptimal,
                    {"2250", "1e-323"},
                    Refusal::EstimateBelowRange,
                    InputField::Wire,
                    kWire},
        RefusalCase{"WireFourthPowerUnderflows",
                    PanelRoundOptimal,
                    {"2250", "1e-80"},
                    Refusal::EstimateBelowRange,
                    InputField::Wire,
                    kWire},
        RefusalCase{"WireTooThinForTheTurnCount",
                    PanelSquareOptimal,
                    {"2250", "1e-30"},
                    Refusal::TooManyTurns,
                    InputField::Wire,
                    kWire},
        // Neither 0,001 µH on 1 mm wire nor 100 mm wire on 2250 µH fails; together no turn fits.
        RefusalCase{"NoTurnOnBoth",
                    PanelRoundOptimal,
                    {"0,001", "100"},
                    Refusal::NoTurns,
                    InputField::Required,
                    kRequired,
                    InputField::Wire},
        RefusalCase{"CoilBelowTheGridOnBoth",
                    PanelSquareOptimal,
                    {"0,01", "2e-5"},
                    Refusal::SizeOutOfDomain,
                    InputField::Required,
                    kRequired,
                    InputField::Wire},
        RefusalCase{"WireTooThinForTheGrid",
                    PanelRoundOptimal,
                    {"2250", "1e-5"},
                    Refusal::SizeOutOfDomain,
                    InputField::Wire,
                    kWire},
        RefusalCase{"LengthBeyondRange",
                    PanelRoundOptimal,
                    {"1e300", "1"},
                    Refusal::TooManyTurns,
                    InputField::Required,
                    kRequired},
        // 1e300 µH fails on 1 mm wire, and 0,00001 mm wire on 2250 µH.
        RefusalCase{"LengthBeyondRangeOnBoth",
                    PanelRoundOptimal,
                    {"1e300", "1e-5"},
                    Refusal::TooManyTurns,
                    InputField::Required,
                    kRequired,
                    InputField::Wire},
        // Neither 8e17 µH on 1 mm wire nor 0,001 mm wire on 2250 µH fails; the two together do.
        RefusalCase{"TurnCountBeyondRange",
                    PanelSquareOptimal,
                    {"8e17", "0,001"},
                    Refusal::TooManyTurns,
                    InputField::Required,
                    kRequired,
                    InputField::Wire},
        // The snapped start 0,00 mm is outside either model.
        RefusalCase{"RoundStartOffModel",
                    PanelRoundOptimal,
                    {"1e-6", "0,0001"},
                    Refusal::SizeOutOfDomain,
                    InputField::Required,
                    kRequired},
        RefusalCase{"SquareStartOffModel",
                    PanelSquareOptimal,
                    {"1e-6", "0,0001"},
                    Refusal::SizeOutOfDomain,
                    InputField::Required,
                    kRequired},
        // The first step down from 0,01 mm reaches 0,00 mm.
        RefusalCase{"StepDownOffModel",
                    PanelRoundOptimal,
                    {"0,000049878851", "0,001"},
                    Refusal::SizeOutOfDomain,
                    InputField::Required,
                    kRequired},
        // Wire so coarse that the rounded coil is a million 0,01 mm steps from its size.
        RefusalCase{"SearchBeyondCap",
                    PanelSquareOptimal,
                    {"1372", "100000"},
                    Refusal::StepLimit,
                    InputField::Required,
                    kRequired,
                    InputField::Wire}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineTest, RefusedPressShowsNoResultAndFindsNoCoil) {
  for (const Panel panel : {PanelRoundOptimal, PanelRound, PanelSquare, PanelSquareOptimal}) {
    const PressResult result = engine.Press(panel, {"2250", "0 мм", "29,98", "15"});
    ASSERT_TRUE(result.outcome.Refused());
    EXPECT_EQ(result.outputs, PanelOutputs{}) << panel;
    EXPECT_FALSE(result.coil.has_value()) << panel;
  }
}

TEST_F(EngineTest, RefusalLeavesNoTraceOnTheNextPress) {
  ASSERT_TRUE(Press(PanelSquareOptimal, {"1372", "100000"}).Refused());
  const CalcOutcome outcome = Press(PanelSquareOptimal, {"2250", "1"});
  ASSERT_FALSE(outcome.Refused());
  EXPECT_EQ(outcome.steps, 65);
  EXPECT_EQ(View(PanelSquareOptimal).inner, "29,03");
}

struct MessageCase {
  Panel panel;
  Refusal reason;
  InputField field;
  const char* message;
  std::optional<InputField> secondField = std::nullopt;
};

// Each reason's message, word for word, as the warning box and vitkor-cli show it.
constexpr MessageCase kMessages[] = {
    {PanelRoundOptimal, Refusal::EstimateBelowRange, InputField::Wire,
     "Поле «Диаметр провода»: значение слишком мало для расчета."},
    {PanelSquareOptimal, Refusal::EstimateBelowRange, InputField::Required,
     "Поля «Индуктивность требуемая, мкГн» и «Диаметр провода»: значения слишком малы для "
     "расчета.",
     InputField::Wire},
    {PanelRound, Refusal::AllResultsZero, InputField::Wire,
     "Поля «Диаметр провода» и «Длина L»: с такими значениями катушка так мала, что все ее "
     "результаты округляются до нуля.",
     InputField::Length},
    {PanelSquare, Refusal::StepLimit, InputField::Required,
     "Расчет остановлен: он требует более 500000 шагов. Проверьте поле «Индуктивность "
     "требуемая, мкГн»."},
    {PanelRound, Refusal::ResultOutOfRange, InputField::Wire,
     "Поля «Диаметр провода» и «Длина L»: значения слишком велики для расчета.",
     InputField::Length},
    {PanelRound, Refusal::NoTurnWound, InputField::Inner,
     "Поле «Внутренний диаметр d»: с таким значением провод теряется рядом с размерами катушки, "
     "и в ней не получается ни одного витка."},
    {PanelRound, Refusal::NotFinite, InputField::Required,
     "Поле «Индуктивность требуемая, мкГн» должно содержать конечное число."},
    {PanelSquare, Refusal::WireNotPositive, InputField::Wire,
     "Поле «Диаметр провода» должно содержать число больше нуля."},
    {PanelSquare, Refusal::InnerNegative, InputField::Inner,
     "Поле «Внутренний размер d» должно содержать число не меньше нуля."},
    {PanelRound, Refusal::LengthBelowWire, InputField::Length,
     "Поле «Длина L» должно содержать число не меньше диаметра провода."},
    {PanelRoundOptimal, Refusal::RequiredNotPositive, InputField::Required,
     "Поле «Индуктивность требуемая, мкГн» должно содержать число больше нуля."},
    {PanelSquareOptimal, Refusal::NoTurns, InputField::Required,
     "Поле «Индуктивность требуемая, мкГн»: значение слишком мало для этого провода, в катушке "
     "не получается ни одного витка. Увеличьте индуктивность или возьмите провод тоньше."},
    {PanelRoundOptimal, Refusal::EstimateOutOfRange, InputField::Required,
     "Поле «Индуктивность требуемая, мкГн»: значение слишком велико для расчета."},
    {PanelRound, Refusal::TooManyTurns, InputField::Length,
     "Поле «Длина L»: для такой катушки нужно больше 2147483647 витков. Уменьшите значение "
     "поля или возьмите провод толще."},
    {PanelRoundOptimal, Refusal::SizeOutOfDomain, InputField::Required,
     "Поле «Индуктивность требуемая, мкГн»: значение слишком мало для этого провода, при "
     "подборе диаметр катушки выходит за пределы расчетной модели. Увеличьте индуктивность или "
     "возьмите провод тоньше."},
    {PanelSquareOptimal, Refusal::SizeOutOfDomain, InputField::Required,
     "Поле «Индуктивность требуемая, мкГн»: значение слишком мало для этого провода, при "
     "подборе размер катушки выходит за пределы расчетной модели. Увеличьте индуктивность или "
     "возьмите провод тоньше."},
    {PanelRound, Refusal::StepLimit, InputField::Inner,
     "Расчет остановлен: он требует более 500000 шагов. Проверьте поля «Внутренний диаметр d» "
     "и «Диаметр провода».",
     InputField::Wire},
    // The sizing panels' refusals when the wire alone, or both values, cause them.
    {PanelRoundOptimal, Refusal::EstimateOutOfRange, InputField::Wire,
     "Поле «Диаметр провода»: значение слишком велико для расчета."},
    {PanelSquareOptimal, Refusal::EstimateOutOfRange, InputField::Required,
     "Поля «Индуктивность требуемая, мкГн» и «Диаметр провода»: значения слишком велики для "
     "расчета.",
     InputField::Wire},
    {PanelRoundOptimal, Refusal::NoTurns, InputField::Wire,
     "Поле «Диаметр провода»: провод слишком толстый для этой индуктивности, в катушке не "
     "получается ни одного витка. Увеличьте индуктивность или возьмите провод тоньше."},
    {PanelSquareOptimal, Refusal::NoTurns, InputField::Required,
     "Поля «Индуктивность требуемая, мкГн» и «Диаметр провода»: с такой парой значений в "
     "катушке не получается ни одного витка. Увеличьте индуктивность или возьмите провод тоньше.",
     InputField::Wire},
    {PanelSquareOptimal, Refusal::TooManyTurns, InputField::Wire,
     "Поле «Диаметр провода»: для такой катушки нужно больше 2147483647 витков. Возьмите провод "
     "толще."},
    {PanelRoundOptimal, Refusal::TooManyTurns, InputField::Required,
     "Поля «Индуктивность требуемая, мкГн» и «Диаметр провода»: для такой катушки нужно больше "
     "2147483647 витков. Уменьшите индуктивность или возьмите провод толще.",
     InputField::Wire},
    {PanelRoundOptimal, Refusal::SizeOutOfDomain, InputField::Wire,
     "Поле «Диаметр провода»: провод слишком тонкий для этой индуктивности, при подборе диаметр "
     "катушки выходит за пределы расчетной модели. Возьмите провод толще или увеличьте "
     "индуктивность."},
    {PanelSquareOptimal, Refusal::SizeOutOfDomain, InputField::Required,
     "Поля «Индуктивность требуемая, мкГн» и «Диаметр провода»: с такой парой значений при "
     "подборе размер катушки выходит за пределы расчетной модели. Увеличьте индуктивность или "
     "возьмите провод толще.",
     InputField::Wire},
};

// A refusal of a field whose text was not read whole says what was read.
TEST_F(EngineTest, RefusalOfAMisreadTextSaysWhatWasRead) {
  const struct {
    Panel panel;
    PanelInputs inputs;
    const char* message;
  } cases[] = {
      {PanelRoundOptimal,
       {"2250", "0.5"},
       "Поле «Диаметр провода» должно содержать число больше нуля. В поле «Диаметр провода» "
       "введено «0.5», прочитано как 0: десятичный разделитель — запятая."},
      {PanelSquare,
       {"2250", "1", "29,03", ""},
       "Поле «Длина L» должно содержать число не меньше диаметра провода. Поле «Длина L» пусто, "
       "прочитано как 0."},
      // The misread text is not the field refused: nothing is added.
      {PanelRound,
       {"2250", "1.5", "29,98", "0,5"},
       "Поле «Длина L» должно содержать число не меньше диаметра провода."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Press(c.panel, c.inputs).message, c.message);
  }
}

// A measured wire over its insulation that is the value at fault is named as such, not the
// copper typed.
TEST_F(EngineTest, RefusalNamesAMeasuredOuterDiameterAtFault) {
  const struct {
    Panel panel;
    double outer;
    Refusal refusal;
    const char* message;
  } cases[] = {
      {PanelRound, 1e15, Refusal::OuterAboveLength,
       "Поле «Диаметр провода по изоляции» должно содержать число не больше значения поля «Длина "
       "L»: иначе на длине не помещается ни одного витка."},
      {PanelSquare, 1e308, Refusal::OuterAboveLength,
       "Поле «Диаметр провода по изоляции» должно содержать число не больше значения поля «Длина "
       "L»: иначе на длине не помещается ни одного витка."},
      {PanelRoundOptimal, 1e15, Refusal::NoTurns,
       "Поле «Диаметр провода по изоляции»: провод слишком толстый для этой индуктивности, в "
       "катушке не получается ни одного витка. Увеличьте индуктивность или возьмите провод "
       "тоньше."},
      {PanelSquareOptimal, 1e308, Refusal::EstimateOutOfRange,
       "Поле «Диаметр провода по изоляции»: значение слишком велико для расчета."},
  };
  for (const auto& c : cases) {
    const PressResult press = engine.Press(c.panel, InitialInputs(c.panel), Evaluation::Model,
                                           {Insulation::Measured, c.outer});
    EXPECT_EQ(press.outcome.refusal, c.refusal) << c.outer;
    EXPECT_EQ(press.outcome.message, c.message);
  }
  // A copper too thick names the copper, however thick the insulation over it.
  const PressResult copper = engine.Press(PanelRoundOptimal, {"2250", "1e9"}, Evaluation::Model,
                                          {Insulation::Measured, 2e9});
  EXPECT_TRUE(copper.outcome.message.starts_with("Поле «Диаметр провода»: провод слишком толстый"))
      << copper.outcome.message;
}

TEST(RefusalMessageTest, EachReasonHasItsMessage) {
  for (const MessageCase& c : kMessages) {
    EXPECT_EQ(RefusalMessage(c.panel, c.reason, c.field, c.secondField), c.message);
  }
  EXPECT_EQ(RefusalMessage(PanelRound, Refusal::None, InputField::Wire), "");
}

}  // namespace
}  // namespace vitkor

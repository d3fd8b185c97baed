// Field captions and the refusal messages the dialog and the command line show.
#include "panel.h"

#include <cstdint>
#include <limits>

namespace vitkor {
namespace {

std::string Quoted(Panel panel, InputField field) {
  return "«" + FieldLabel(panel, field) + "»";
}

}  // namespace

std::string FieldLabel(Panel panel, InputField field) {
  const bool round = ShapeOf(panel) == CoilShape::Round;
  switch (field) {
    case InputField::Required:
      return "Индуктивность требуемая, мкГн";
    case InputField::Wire:
      return "Диаметр провода";
    case InputField::Inner:
      return round ? "Внутренний диаметр d" : "Внутренний размер d";
    case InputField::Length:
      return "Длина L";
  }
  return {};
}

std::string RefusalMessage(Panel panel, Refusal reason, InputField field) {
  const std::string name = "Поле " + Quoted(panel, field);
  const std::string size = ShapeOf(panel) == CoilShape::Round ? "диаметр" : "размер";
  switch (reason) {
    case Refusal::None:
      return {};
    case Refusal::NotFinite:
      return name + " должно содержать конечное число.";
    case Refusal::WireNotPositive:
    case Refusal::RequiredNotPositive:
      return name + " должно содержать число больше нуля.";
    case Refusal::InnerNegative:
      return name + " должно содержать число не меньше нуля.";
    case Refusal::LengthBelowWire:
      return name + " должно содержать число не меньше диаметра провода.";
    case Refusal::NoTurns:
      return name +
             ": значение слишком мало для этого провода, в катушке не получается ни одного "
             "витка. Увеличьте индуктивность или возьмите провод тоньше.";
    case Refusal::EstimateOutOfRange:
      return name + ": значение слишком велико для расчёта.";
    case Refusal::TooManyTurns:
      return name + ": для такой катушки нужно больше " +
             std::to_string(std::numeric_limits<std::int32_t>::max()) +
             " витков. Уменьшите значение поля или возьмите провод толще.";
    case Refusal::SizeOutOfDomain:
      return name + ": значение слишком мало для этого провода, при подборе " + size +
             " катушки выходит за пределы расчётной модели. Увеличьте индуктивность или "
             "возьмите провод тоньше.";
    case Refusal::StepLimit:
      return "Расчёт остановлен: он требует более " + std::to_string(kEvaluationCap) +
             " шагов. Проверьте поля " + Quoted(panel, field) + " и " +
             Quoted(panel, InputField::Wire) + ".";
  }
  return {};
}

}  // namespace vitkor

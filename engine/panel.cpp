// Field captions and the refusal messages the dialog and the command line show.
#include "panel.h"

#include <cstdint>
#include <limits>

#include "enamelled_wire.h"
#include "input_fields.h"
#include "number_text.h"
#include "wire_names.h"

namespace vitkor {
namespace {

std::string Quoted(Panel panel, InputField field, WireNamed wire = WireNamed::Copper) {
  const bool outer = field == InputField::Wire && wire == WireNamed::Outer;
  return "«" + (outer ? WireOuterLabel() : FieldLabel(panel, field)) + "»";
}

}  // namespace

std::string FieldLabel(Panel panel, InputField field) {
  const InputFieldTraits& traits = TraitsOf(field);
  return ShapeOf(panel) == CoilShape::Round ? traits.roundLabel : traits.squareLabel;
}

std::string RefusalMessage(Panel panel, Refusal reason, InputField field,
                           std::optional<InputField> secondField, WireNamed wire) {
  const std::string name =
      secondField ? "Поля " + Quoted(panel, field, wire) + " и " + Quoted(panel, *secondField, wire)
                  : "Поле " + Quoted(panel, field, wire);
  // On the sizing panels the wire alone, or the two values together, can be the cause; a
  // requirement at fault alone gets the messages that name one value too small or too large.
  const bool together = secondField.has_value();
  const bool wireAlone = !together && field == InputField::Wire;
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
             (together ? ": с такой парой значений"
              : wireAlone ? ": провод слишком толстый для этой индуктивности,"
                          : ": значение слишком мало для этого провода,") +
             " в катушке не получается ни одного витка. Увеличьте индуктивность или возьмите "
             "провод тоньше.";
    case Refusal::EstimateOutOfRange:
    case Refusal::ResultOutOfRange:
      return name + (together ? ": значения слишком велики для расчета."
                              : ": значение слишком велико для расчета.");
    case Refusal::EstimateBelowRange:
      return name + (together ? ": значения слишком малы для расчета."
                              : ": значение слишком мало для расчета.");
    case Refusal::TooManyTurns:
      return name + ": для такой катушки нужно больше " +
             std::to_string(std::numeric_limits<std::int32_t>::max()) + " витков. " +
             (together ? "Уменьшите индуктивность или возьмите провод толще."
              : wireAlone ? "Возьмите провод толще."
                          : "Уменьшите значение поля или возьмите провод толще.");
    case Refusal::SizeOutOfDomain: {
      // Without the requirement to blame alone, the coil has shrunk below the 0,01 mm grid:
      // the wire is too thin for the inductance.
      const std::string leaves =
          " при подборе " + size + " катушки выходит за пределы расчетной модели. ";
      if (together) {
        return name + ": с такой парой значений" + leaves +
               "Увеличьте индуктивность или возьмите провод толще.";
      }
      if (wireAlone) {
        return name + ": провод слишком тонкий для этой индуктивности," + leaves +
               "Возьмите провод толще или увеличьте индуктивность.";
      }
      return name + ": значение слишком мало для этого провода," + leaves +
             "Увеличьте индуктивность или возьмите провод тоньше.";
    }
    case Refusal::NoTurnWound:
      return name + (together ? ": с такой парой значений" : ": с таким значением") +
             " провод теряется рядом с размерами катушки, и в ней не получается ни одного "
             "витка.";
    case Refusal::AllResultsZero:
      return name + (together ? ": с такими значениями" : ": с таким значением") +
             " катушка так мала, что все ее результаты округляются до нуля.";
    case Refusal::OuterAboveLength:
      return "Поле «" + WireOuterLabel() + "» должно содержать число не больше значения поля " +
             Quoted(panel, InputField::Length) + ": иначе на длине не помещается ни одного витка.";
    case Refusal::UnknownGauge:
      return "Поле " + Quoted(panel, field) +
             ": такого калибра нет. Калибры AWG — от 0000 до 40, SWG — от 7/0 до 50.";
    case Refusal::UnknownGrade: {
      std::string marks;
      for (const EnamelledGrade& grade : EnamelledGrades()) {
        marks += (marks.empty() ? "" : ", ") + std::string(grade.mark);
      }
      return "Поле " + Quoted(panel, field) + ": такой марки провода нет в таблице; известны " +
             marks + ".";
    }
    case Refusal::StepLimit:
      return "Расчет остановлен: он требует более " + std::to_string(kEvaluationCap) + " шагов. " +
             (secondField ? "Проверьте поля " + Quoted(panel, field, wire) + " и " +
                                Quoted(panel, *secondField, wire) + "."
                          : "Проверьте поле " + Quoted(panel, field, wire) + ".");
    case Refusal::OutsideWireTable:
      return name + " должно содержать число от " + FormatFixed(EnamelledWireSmallest(), 3) +
             " до " + FormatFixed(EnamelledWireLargest(), 3) +
             ": таковы диаметры эмалированного провода.";
    case Refusal::OuterBelowWire:
      return "Поле «" + WireOuterLabel() +
             "» должно содержать конечное число не меньше значения поля " +
             Quoted(panel, InputField::Wire) + ".";
  }
  return {};
}

std::string WireOuterLabel() {
  return "Диаметр провода по изоляции";
}

}  // namespace vitkor

// The four input fields in one table: each field's dialog captions, its name in vitkor-cli's
// usage, the panel text it is typed into and the work record member a press reads it into.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "panel.h"
#include "press_values.h"
#include "work_record.h"

namespace vitkor {

struct InputFieldTraits {
  InputField field;
  const char* roundLabel;   // the caption on the round panels
  const char* squareLabel;  // the caption on the square panels
  const char* usageName;    // vitkor-cli's name of the argument
  std::string PanelInputs::*text;
  double WorkRecord::*value;
};

// Indexed by InputField.
inline constexpr std::array<InputFieldTraits, 4> kInputFields = {{
    {InputField::Required, "Индуктивность требуемая, мкГн", "Индуктивность требуемая, мкГн",
     "ТРЕБУЕМАЯ", &PanelInputs::required, &WorkRecord::m_requiredInductance},
    {InputField::Wire, "Диаметр провода", "Диаметр провода", "ПРОВОД", &PanelInputs::wire,
     &WorkRecord::m_wireDiameter},
    {InputField::Inner, "Внутренний диаметр d", "Внутренний размер d", "ВНУТРЕННИЙ",
     &PanelInputs::inner, &WorkRecord::m_innerSize},
    {InputField::Length, "Длина L", "Длина L", "ДЛИНА", &PanelInputs::length,
     &WorkRecord::m_length},
}};

constexpr const InputFieldTraits& TraitsOf(InputField field) {
  return kInputFields[static_cast<std::size_t>(field)];
}

// The text of one input field.
constexpr std::string PanelInputs::*InputText(InputField field) {
  return TraitsOf(field).text;
}

// The member a press reads an input field into.
constexpr double WorkRecord::*InputValue(InputField field) {
  return TraitsOf(field).value;
}

// The table is in the order of the enumeration.
static_assert([] {
  for (std::size_t i = 0; i < kInputFields.size(); ++i) {
    if (static_cast<std::size_t>(kInputFields[i].field) != i) {
      return false;
    }
  }
  return true;
}());

}  // namespace vitkor

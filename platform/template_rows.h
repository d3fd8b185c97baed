// How a template's controls form rows and groups: the label before a field, the static text after
// it (its unit) and the group box around it, as the dialog manager names a field after its label.
#pragma once

#include <span>

#include "dialog_template.h"

namespace vitkor {

struct ControlRow {
  const ControlTemplate* label = nullptr;  // the label right before the control, if any
  const ControlTemplate* unit = nullptr;   // the unit text right after it, if any
  const ControlTemplate* group = nullptr;  // the group box whose frame holds it, if any
};

inline bool Encloses(const DialogUnitsRect& outer, const DialogUnitsRect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.cx <= outer.x + outer.cx &&
         inner.y + inner.cy <= outer.y + outer.cy;
}

// The row of `controls[index]`: its neighbours in template order, and its group box by place.
inline ControlRow RowOf(std::span<const ControlTemplate> controls, std::size_t index) {
  ControlRow row;
  if (index > 0 && controls[index - 1].kind == ControlKind::Label) {
    row.label = &controls[index - 1];
  }
  if (index + 1 < controls.size() && controls[index + 1].kind == ControlKind::Unit) {
    row.unit = &controls[index + 1];
  }
  for (const ControlTemplate& control : controls) {
    if (control.kind == ControlKind::GroupBox && &control != &controls[index] &&
        Encloses(control.rect, controls[index].rect)) {
      row.group = &control;
      break;
    }
  }
  return row;
}

// The template position of control `id`, or the end when the template has no such control.
inline std::size_t IndexOf(std::span<const ControlTemplate> controls, int id) {
  std::size_t index = 0;
  while (index < controls.size() && controls[index].id != id) {
    ++index;
  }
  return index;
}

}  // namespace vitkor

// The few value types and constants of the window layer: rectangles, command IDs, the icon handle.
#pragma once

#include "native_types.h"

namespace vitkor {

struct RECT {
  int left;
  int top;
  int right;
  int bottom;
  bool operator==(const RECT&) const = default;
};

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

// Loads icon resource `id` (all the sizes it holds) from the program's resources. The icon is
// shared, never released by hand; it is empty when the program holds no such icon.
HICON LoadIcon(int id);

}  // namespace vitkor

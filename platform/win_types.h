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

struct POINT {
  int x;
  int y;
};

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
// Ctrl+C where the focused control has nothing of its own to copy.
inline constexpr int ID_EDIT_COPY = 0xE122;

// Loads icon resource `id` (all the sizes it holds) from the program's resources. The icon is
// shared, never released by hand; it is empty when the program holds no such icon.
HICON LoadIcon(int id);

}  // namespace vitkor

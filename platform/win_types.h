// The few value types and constants of the window layer: rectangles, command IDs, the icon handle.
#pragma once

#include <QIcon>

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

// An application icon; empty when none was loaded. Shared, never released by hand.
using HICON = QIcon;

// Loads icon resource `id` (all the sizes it holds) from the program's resources.
HICON LoadIcon(int id);

}  // namespace vitkor

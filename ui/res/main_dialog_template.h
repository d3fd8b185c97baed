// Resource 102: the main dialog's template.
#pragma once

#include "dialog_template.h"

namespace vitkor {

inline constexpr int IDD_VITKOR_DIALOG = 102;
inline constexpr int IDR_MAINFRAME = 128;    // the application icon
inline constexpr int IDB_ROUND_COIL = 130;   // the round-coil picture
inline constexpr int IDB_SQUARE_COIL = 131;  // the square-coil picture

const DialogTemplate& MainDialogTemplate();

}  // namespace vitkor

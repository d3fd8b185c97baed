// The start benchmark's counterpart of the dialog program: the main dialog's template (the same
// controls, font and size) shown by the system's dialog manager and nothing more, no accessible
// objects, tooltips or painting of its own.
#include "dialog_template_memory.h"
#include "main_dialog_template.h"

// Last: its macros must not rename the declarations above.
#include "win32_api.h"

namespace {

INT_PTR CALLBACK MinimalDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) {
    return TRUE;
  }
  if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
    EndDialog(dialog, IDCANCEL);
    return TRUE;
  }
  return FALSE;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  INITCOMMONCONTROLSEX controls{};
  controls.dwSize = sizeof controls;
  controls.dwICC = ICC_WIN95_CLASSES;
  InitCommonControlsEx(&controls);
  const std::vector<unsigned short> words =
      vitkor::BuildMemoryTemplate(vitkor::MainDialogTemplate());
  return static_cast<int>(DialogBoxIndirectParamW(
      instance, reinterpret_cast<const DLGTEMPLATE*>(words.data()), nullptr, MinimalDialogProc, 0));
}

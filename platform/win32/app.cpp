// The application object and the program's start on Win32: the common controls, then
// InitInstance, and a message loop only if it asks for one.
#include "app.h"

// Last: its macros must not rename the layer's own declarations above.
#include "win32_api.h"

namespace vitkor {

CWinApp::CWinApp() {
  s_instance = this;
}

CWinApp::~CWinApp() {
  if (s_instance == this) {
    s_instance = nullptr;
  }
}

int AfxWinMain(int, char**) {
  INITCOMMONCONTROLSEX controls{};
  controls.dwSize = sizeof controls;
  controls.dwICC = ICC_WIN95_CLASSES;
  InitCommonControlsEx(&controls);
  CWinApp* app = CWinApp::Instance();
  if (app == nullptr || !app->InitInstance()) {
    return 0;
  }
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

}  // namespace vitkor

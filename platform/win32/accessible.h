// A control's accessible object for screen readers: the system's own, with the name, description
// and role that the dialog gives it. Include it after the layer's headers, as win32_api.h.
#pragma once

#include <functional>
#include <string>

#include "win32_api.h"
// After <windows.h>, which it needs.
#include <oleacc.h>

namespace vitkor {

struct AccessibleTexts {
  // Asked each time a client asks; empty texts leave the system's own answer.
  std::function<std::wstring()> name;
  std::function<std::wstring()> description;
  // A list's value, the item it shows; empty for the system's own.
  std::function<std::wstring()> value;
  // STATE_SYSTEM_ flags added to the system's own state, such as a check box's tick.
  std::function<LONG()> state;
  LONG role = 0;  // a ROLE_SYSTEM_ value; 0 for the system's own
};

// The answers to WM_GETOBJECT on one dialog's thread. The accessibility libraries (oleacc,
// oleaut32, ole32) are loaded, and COM started on the thread, on the first question a client asks,
// not at the program's start: most sessions have no client, and the dialog shows sooner without
// them.
class AccessibleAnswers {
 public:
  AccessibleAnswers() = default;
  AccessibleAnswers(const AccessibleAnswers&) = delete;
  AccessibleAnswers& operator=(const AccessibleAnswers&) = delete;
  ~AccessibleAnswers() { End(); }

  // The answer for `window`'s client object (objectId OBJID_CLIENT); 0 for other objects, or where
  // the libraries cannot be loaded, which DefWindowProc then answers.
  LRESULT Answer(HWND window, WPARAM wParam, LPARAM objectId, AccessibleTexts texts);
  // Ends COM on the thread where an answer started it; call it on the dialog's thread.
  void End();

 private:
  bool m_comStarted = false;
};

}  // namespace vitkor

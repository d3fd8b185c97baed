// CWaitCursor: the busy cursor over the whole application while an object of it lives.
#pragma once

namespace vitkor {

// Shown from construction to destruction, for work the dialog does inside one message; nested
// objects keep it until the outermost one ends.
class CWaitCursor {
 public:
  CWaitCursor();
  ~CWaitCursor();
  CWaitCursor(const CWaitCursor&) = delete;
  CWaitCursor& operator=(const CWaitCursor&) = delete;

 private:
  void* m_previous = nullptr;  // Win32: the cursor to restore
};

}  // namespace vitkor

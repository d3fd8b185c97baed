// The application object: one per program, constructed before the framework starts.
#pragma once

namespace vitkor {

class CDialog;

class CWinApp {
 public:
  CWinApp();
  virtual ~CWinApp();
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;

  // Called once at start; returning false ends the program at once without an event loop.
  virtual bool InitInstance() { return true; }

  static CWinApp* Instance() { return s_instance; }

  CDialog* m_pMainWnd = nullptr;

 private:
  static inline CWinApp* s_instance = nullptr;
};

// The program's start: creates the Qt application, then runs the application object's
// InitInstance (and the event loop if it returns true). Returns the process exit code.
int AfxWinMain(int argc, char** argv);

}  // namespace vitkor

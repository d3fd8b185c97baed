// CVitkorApp: runs the dialog to its end; returning false ends the program without a message loop.
#include "vitkor_app.h"

#include "vitkor_dlg.h"

namespace vitkor {

bool CVitkorApp::InitInstance() {
  CWinApp::InitInstance();
  CVitkorDlg dlg;
  m_pMainWnd = &dlg;
  dlg.DoModal();
  m_pMainWnd = nullptr;
  return false;
}

}  // namespace vitkor

// The application object and the program's start over QApplication.
#include "app.h"

#include <QApplication>

namespace vitkor {

CWinApp::CWinApp() {
  s_instance = this;
}

CWinApp::~CWinApp() {
  if (s_instance == this) {
    s_instance = nullptr;
  }
}

int AfxWinMain(int argc, char** argv) {
  QApplication application(argc, argv);
  CWinApp* app = CWinApp::Instance();
  if (app == nullptr || !app->InitInstance()) {
    return 0;
  }
  return QApplication::exec();
}

}  // namespace vitkor

// The application object and the program's start over QApplication.
#include "app.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace vitkor {

int AfxWinMain(int argc, char** argv) {
  QApplication application(argc, argv);
  CWinApp* app = CWinApp::Instance();
  if (app != nullptr && app->m_pszLanguage != nullptr) {
    LoadToolkitTranslation(app->m_pszLanguage);
  }
  if (app == nullptr || !app->InitInstance()) {
    return 0;
  }
  return QApplication::exec();
}

bool LoadToolkitTranslation(const char* language) {
  // Owned by the application, which removes it from its translators when it is destroyed.
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(QStringLiteral("qtbase_") + QString::fromUtf8(language),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

}  // namespace vitkor

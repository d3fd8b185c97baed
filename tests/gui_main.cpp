// Entry point of the dialog tests: Qt's offscreen platform, the toolkit in the program's
// language, and no QApplication just to list tests.
#include <gtest/gtest.h>

#include <QApplication>

#include "app.h"
#include "vitkor_app.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (testing::GTEST_FLAG(list_tests)) {
    return RUN_ALL_TESTS();
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication application(argc, argv);
  // As the program's start does, for the application object's language.
  vitkor::LoadToolkitTranslation(vitkor::CVitkorApp().m_pszLanguage);
  return RUN_ALL_TESTS();
}

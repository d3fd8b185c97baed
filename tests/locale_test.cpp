// Reading and writing numbers under a user's comma-decimal C locale changes nothing.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine_fixture.h"
#include "number_text.h"

namespace vitkor {
namespace {

using testing_support::EngineTest;

// Switches the whole C locale to a Russian one for one test, as a Qt program does at start-up;
// builds the locale into a temporary folder with localedef when the system has none.
class CommaLocaleTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    m_saved = std::setlocale(LC_ALL, nullptr);
#ifndef _WIN32  // the Windows runtime knows its locales by name ("Russian") and has no localedef
    if (!TrySetLocale()) {
      const std::filesystem::path dir = std::filesystem::temp_directory_path() / "vitkor-locale";
      std::filesystem::create_directories(dir);
      const std::string command =
          "localedef -i ru_RU -f UTF-8 '" + (dir / "ru_RU.UTF-8").string() + "' >/dev/null 2>&1";
      if (std::system(command.c_str()) == 0) {
        setenv("LOCPATH", dir.c_str(), 1);
      }
    }
#endif
    if (!TrySetLocale()) {
      GTEST_SKIP() << "no comma-decimal locale: ru_RU.UTF-8 is not installed and localedef "
                      "(Debian package locales) could not build it";
    }
  }
  void TearDown() override { std::setlocale(LC_ALL, m_saved.c_str()); }

 private:
  static bool TrySetLocale() {
    for (const char* name : {"ru_RU.UTF-8", "ru_RU.utf8", "de_DE.UTF-8", "Russian"}) {
      if (std::setlocale(LC_ALL, name) != nullptr) {
        return *std::localeconv()->decimal_point == ',';
      }
    }
    return false;
  }
  std::string m_saved;
};

TEST_F(CommaLocaleTest, NumbersAndPressesAreUnchanged) {
  char printed[16];
  std::snprintf(printed, sizeof printed, "%.1f", 2.5);
  ASSERT_STREQ(printed, "2,5") << "the locale under test must really use the comma";

  EXPECT_EQ(ParseNumber("29,98"), 29.98);
  EXPECT_EQ(ParseNumber("29.98"), 29);
  EXPECT_EQ(FormatFixed(1234.5, 2), "1234,50");
  Press(PanelRoundOptimal, {"2250", "1"});
  Press(PanelSquareOptimal, {"2250", "1"});
  EXPECT_EQ(View(PanelRoundOptimal).inner, "30,17");
  EXPECT_EQ(View(PanelRoundOptimal).resistance, "0,77566");
  EXPECT_EQ(View(PanelSquareOptimal).outer, "59,03");
  EXPECT_EQ(View(PanelSquareOptimal).wireLength, "39,627");
}

}  // namespace
}  // namespace vitkor

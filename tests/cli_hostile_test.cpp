// Texts at the ends of the double range through vitkor-cli: each is refused with its status and a
// message naming the field at fault, alone and in a batch, whose other lines are still written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_run.h"

namespace vitkor {
namespace {

using testing_support::CliRun;
using testing_support::RunCommand;

struct HostileCase {
  std::vector<std::string> texts;    // the panel and its texts
  std::vector<std::string> options;  // options of the command (none: also a line of the batch)
  const char* named;                 // the start of the message: the field or fields at fault
};

const HostileCase kHostile[] = {
    {{"round-optimal", "2250", "4,9e-324"}, {}, "Поле «Диаметр провода»: значение слишком мало"},
    {{"round-optimal", "2250", "2,5e-324"},
     {"--exact"},
     "Поле «Диаметр провода»: значение слишком мало"},
    {{"square-optimal", "2250", "7,4e-324"}, {}, "Поле «Диаметр провода»: значение слишком мало"},
    {{"round-optimal", "2250", "1e-323"},
     {"--insulation", "grade1"},
     "Поле «Диаметр провода» должно содержать число от 0,020"},
    {{"round", "1e-12", "1e-12", "1e-12", "1e-12"},
     {},
     "Поля «Диаметр провода» и «Длина L»: с такими значениями катушка так мала"},
    {{"round", "2250", "1", "29,98", "15"},
     {"--outer-diameter", "1e15"},
     "Поле «Диаметр провода по изоляции» должно содержать число не больше"},
    {{"square", "2250", "1", "29,03", "15"},
     {"--outer-diameter", "1e308"},
     "Поле «Диаметр провода по изоляции» должно содержать число не больше"},
    {{"round-optimal", "2250", "1"},
     {"--outer-diameter", "1e15"},
     "Поле «Диаметр провода по изоляции»: провод слишком толстый"},
    {{"square-optimal", "2250", "1"},
     {"--outer-diameter", "1e308"},
     "Поле «Диаметр провода по изоляции»: значение слишком велико"},
    {{"round", "1e300", "1", "29,98", "15"},
     {},
     "Расчет остановлен: он требует более 500000 шагов. Проверьте поле «Индуктивность"},
};

TEST(CliHostileTest, EachTextIsRefusedNamingItsCause) {
  for (const HostileCase& c : kHostile) {
    std::vector<std::string> args = c.texts;
    args.insert(args.end(), c.options.begin(), c.options.end());
    const CliRun run = RunCommand(args);
    EXPECT_EQ(run.status, 2) << c.texts[0] << " " << c.texts[2];
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with(c.named)) << run.err;
  }
}

// In a batch each text of no option is one refused line, in its place between accepted ones, in
// JSON and CSV.
TEST(CliHostileTest, ABatchGoesOnPastEveryText) {
  const std::string ordinary = "round\t2250\t1\t29,98\t15\n";
  std::string input = ordinary;
  std::string expected = "A";  // one letter a line written: A accepted, R refused
  for (const HostileCase& c : kHostile) {
    if (c.options.empty()) {
      for (std::size_t i = 0; i < c.texts.size(); ++i) {
        input += (i == 0 ? "" : "\t") + c.texts[i];
      }
      input += "\n" + ordinary;
      expected += "RA";
    }
  }
  for (const bool csv : {false, true}) {
    const CliRun run = RunCommand(
        csv ? std::vector<std::string>{"--batch", "--csv"} : std::vector<std::string>{"--batch"},
        input);
    EXPECT_EQ(run.status, 2);
    std::string written;
    std::size_t from = csv ? run.out.find('\n') + 1 : 0;  // past the CSV's header row
    for (std::size_t end = run.out.find('\n', from); end != std::string::npos;
         from = end + 1, end = run.out.find('\n', from)) {
      written += run.out.substr(from, end - from).find("2,559") != std::string::npos ? 'A' : 'R';
    }
    EXPECT_EQ(written, expected) << run.out;
  }
}

}  // namespace
}  // namespace vitkor

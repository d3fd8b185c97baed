// vitkor-cli at a frequency: --frequency, its keys and columns, its reading and refusal; --sweep,
// --wires.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cli_run.h"
#include "coil_at_frequency.h"
#include "coil_engine.h"
#include "frequency_texts.h"
#include "number_text.h"

namespace vitkor {
namespace {

using testing_support::CliRun;
using testing_support::RunCommand;

// The texts of the engine's own figures for the crossover coil of 1 mm wire, grade 1, at 3 kHz.
FrequencyTexts CrossoverAt3kHz() {
  const CoilEngine engine;
  const PressResult result =
      engine.Press(PanelRoundOptimal, {"1000", "1"}, Evaluation::Model, {Insulation::Grade1});
  const FrequencyFigures figures = WindingAtFrequency(WoundTurnsOf(*result.coil).value()).At(3000);
  return FormatFrequencyFigures(figures, 3, result.outputs.unit);
}

TEST(CliFrequencyTest, PlainJsonAndCsvCarryTheFiguresAtTheFrequency) {
  const FrequencyTexts t = CrossoverAt3kHz();
  const std::vector<std::string> design = {"round-optimal", "1000",        "1", "--insulation",
                                           "grade1",        "--frequency", "3"};
  const CliRun plain = RunCommand(design);
  ASSERT_EQ(plain.status, kExitOk) << plain.err;
  const std::string lines =
      "frequency: 3 кГц\nac_resistance: " + t.resistance + "\nac_ratio: " + t.ratio +
      "\ninductance_at_frequency: " + t.inductance + " мГн\nq: " + t.q +
      "\nself_capacitance: " + t.capacitance + " пФ\nself_resonance: " + t.selfResonance + " " +
      t.selfResonanceUnit + "\n";
  EXPECT_EQ(plain.out.substr(plain.out.size() - lines.size()), lines) << plain.out;
  EXPECT_EQ(t.ratio, "1,55");  // the finite-element solution: 1,547

  std::vector<std::string> json = design;
  json.push_back("--json");
  const std::string keys = R"("frequency":"3","ac_resistance":")" + t.resistance +
                           R"(","ac_ratio":"1,55","inductance_at_frequency":")" + t.inductance +
                           R"(","q":")" + t.q + R"(","self_capacitance":")" + t.capacitance +
                           R"(","self_resonance":")" + t.selfResonance +
                           R"(","self_resonance_unit":")" + t.selfResonanceUnit + "\"}\n";
  const CliRun out = RunCommand(json);
  EXPECT_EQ(out.out.substr(out.out.size() - keys.size()), keys) << out.out;

  std::vector<std::string> csv = design;
  csv.push_back("--csv");
  const CliRun table = RunCommand(csv);
  for (const std::string column :
       {";frequency;ac_resistance;ac_ratio;inductance_at_frequency;q;self_capacitance;"
        "self_resonance;self_resonance_unit;ac_note;",
        ";frequency_khz;ac_resistance_ohm;inductance_at_frequency_uh;self_capacitance_pf;"
        "self_resonance_khz;"}) {
    EXPECT_NE(table.out.find(column), std::string::npos) << table.out;
  }
  EXPECT_NE(table.out.find(";3;\"" + t.resistance + "\";\"1,55\";"), std::string::npos)
      << table.out;
}

TEST(CliFrequencyTest, EveryBatchLineIsEvaluatedAtIt) {
  const CliRun batch =
      RunCommand({"--batch", "--frequency", "3"}, "round-optimal;1000;1\nsquare;100;0,5;20;5\n");
  EXPECT_EQ(batch.status, kExitOk) << batch.err;
  std::size_t lines = 0;
  for (std::size_t at = batch.out.find("\"ac_ratio\""); at != std::string::npos;
       at = batch.out.find("\"ac_ratio\"", at + 1)) {
    ++lines;
  }
  EXPECT_EQ(lines, 2u) << batch.out;
  // bare wire: no capacitance, and the note says why
  EXPECT_NE(batch.out.find("\"ac_note\":\"провод без изоляции"), std::string::npos) << batch.out;
}

TEST(CliFrequencyTest, ReadingRefusalAndTheResonance) {
  struct Case {
    std::string frequency;
    int status;
    std::string err;  // the start of standard error
    std::string out;  // a part of standard output
  };
  const Case cases[] = {
      {"3.5", kExitOk, "Поле «Частота» (--frequency «3.5»): Прочитано как 3",
       "\"frequency\":\"3\""},
      {"0", kExitUsage, "vitkor-cli: --frequency: частота в кГц больше нуля, а не «0»", ""},
      {"кгц", kExitUsage, "vitkor-cli: --frequency: частота в кГц больше нуля, а не «кгц»", ""},
      {"100000", kExitOk, "",
       "\"ac_note\":\"частота не ниже собственного резонанса катушки: на ней катушка ведет себя "
       "как конденсатор\"}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frequency);
    const CliRun run = RunCommand({"round-optimal", "1000", "1", "--insulation", "grade1", "--json",
                                   "--frequency", c.frequency});
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err.substr(0, c.err.size()), c.err);
    EXPECT_NE(run.out.find(c.out), std::string::npos) << run.out;
  }
  // refused: no resistance at the frequency
  EXPECT_EQ(RunCommand({"round-optimal", "1000", "1", "--insulation", "grade1", "--json",
                        "--frequency", "100000"})
                .out.find("ac_resistance"),
            std::string::npos);
}

// The sweep's rows are the single design's figures at each of its frequencies.
TEST(CliFrequencyTest, SweepTabulatesTheFiguresAtEachFrequency) {
  const CliRun sweep =
      RunCommand({"round-optimal", "1000", "1", "--insulation", "grade1", "--sweep", "1:100:3"});
  ASSERT_EQ(sweep.status, kExitOk) << sweep.err;
  std::string expected =
      "\xEF\xBB\xBF"
      "frequency_khz;ac_resistance_ohm;ac_ratio;inductance_at_frequency_uh;q;"
      "self_capacitance_pf;self_resonance_khz;ac_note\r\n";
  for (const std::string khz : {"1", "10", "100"}) {
    const CliRun one = RunCommand(
        {"round-optimal", "1000", "1", "--insulation", "grade1", "--csv", "--frequency", khz});
    // the same fields from the single design's CSV row: its columns in the same order
    const std::string row = one.out.substr(one.out.find("\r\n") + 2);
    const auto field = [&](const std::string& key) {
      std::string header = one.out.substr(3, one.out.find("\r\n") - 3);
      std::size_t column = 0;
      for (std::size_t at = 0; header.substr(at, header.find(';', at) - at) != key; ++column) {
        at = header.find(';', at) + 1;
      }
      std::size_t begin = 0;
      for (std::size_t i = 0; i < column; ++i) {
        begin = row.find(';', begin) + 1;
      }
      return row.substr(begin, std::min(row.find(';', begin), row.find('\r', begin)) - begin);
    };
    expected += khz + ";" + field("ac_resistance_ohm") + ";" + field("ac_ratio") + ";" +
                field("inductance_at_frequency_uh") + ";" + field("q") + ";" +
                field("self_capacitance_pf") + ";" + field("self_resonance_khz") + ";" +
                field("ac_note") + "\r\n";
  }
  EXPECT_EQ(sweep.out, expected);

  for (const std::vector<std::string>& refused :
       {std::vector<std::string>{"round-optimal", "1000", "1", "--sweep", "100:1"},
        {"round-optimal", "1000", "1", "--sweep", "1:100:1"},
        {"round-optimal", "1000", "1", "--sweep", "1.5:100"},
        {"round-optimal", "1000", "1", "--sweep", "1:100", "--json"},
        {"--batch", "--sweep", "1:100"}}) {
    EXPECT_EQ(RunCommand(refused).status, kExitUsage) << refused.back();
  }
}

// A row per nominal wire size in the range, each the single design's figures with that wire; the
// crossover coil's 1,0 mm wire loses less at 3 kHz than the 2,0 mm one of a third of its DC
// resistance.
TEST(CliFrequencyTest, WiresTabulateTheDesignWithEachWireSize) {
  const CliRun wires = RunCommand({"round-optimal", "1000", "--wires", "0,9:1,12", "--frequency",
                                   "3", "--insulation", "grade1"});
  ASSERT_EQ(wires.status, kExitOk) << wires.err;
  std::string expected =
      "\xEF\xBB\xBF"
      "wire_mm;turns;inductance_uh;resistance_ohm;ac_resistance_ohm;ac_ratio;q;copper_mass_g;"
      "ac_note;error\r\n";
  const CoilEngine engine;
  for (const std::string wire : {"0,9", "1", "1,12"}) {
    const PressResult result =
        engine.Press(PanelRoundOptimal, {"1000", wire}, Evaluation::Model, {Insulation::Grade1});
    const FrequencyTexts t = FormatFrequencyFigures(
        WindingAtFrequency(WoundTurnsOf(*result.coil).value()).At(3000), 3, result.outputs.unit);
    // the numbers in a fixed unit to their full precision
    const auto quoted = [](const std::string& text) {
      return text.find(',') == std::string::npos ? text : "\"" + text + "\"";
    };
    expected += quoted(wire) + ";" + result.outputs.turns + ";" +
                quoted(FormatShortest(result.coil->inductance * 1000000)) + ";" +
                quoted(FormatShortest(result.coil->resistance)) + ";" + quoted(t.resistance) + ";" +
                quoted(t.ratio) + ";" + quoted(t.q) + ";" +
                quoted(FormatShortest(result.coil->copperMass)) + ";;\r\n";
  }
  EXPECT_EQ(wires.out, expected);

  const auto acResistance = [](const std::string& wire) {
    const CliRun one = RunCommand(
        {"round-optimal", "1000", wire, "--insulation", "grade1", "--json", "--frequency", "3"});
    const std::size_t at = one.out.find("\"ac_resistance\":\"") + 17;
    return ParseNumber(one.out.substr(at, one.out.find('"', at) - at));
  };
  EXPECT_LT(acResistance("1"), acResistance("2"));

  for (const std::vector<std::string>& refused :
       {std::vector<std::string>{"round-optimal", "1000", "--wires", "0,5:2"},
        {"round-optimal", "1000", "1", "--wires", "0,5:2", "--frequency", "3"},
        {"round-optimal", "1000", "--wires", "2:0,5", "--frequency", "3"},
        {"round-optimal", "1000", "--wires", "7:8", "--frequency", "3"}}) {
    EXPECT_EQ(RunCommand(refused).status, kExitUsage) << refused[3];
  }
}

}  // namespace
}  // namespace vitkor

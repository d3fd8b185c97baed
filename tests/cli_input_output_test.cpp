// vitkor-cli's streams and spreadsheets: the batch reader on what spreadsheets save, failed reads
// and writes, usage messages, and --jobs.
#include <gtest/gtest.h>

#include <algorithm>
#include <ios>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "batch_reader.h"
#include "cli_run.h"

namespace vitkor {
namespace {

using testing_support::CliRun;
using testing_support::RunCommand;

struct SplitCase {
  const char* line;
  std::vector<std::string> fields;
  bool tooMany = false;
};

TEST(BatchReaderTest, SplitsAsASpreadsheetSavesALine) {
  const SplitCase cases[] = {
      {"round;2250;1;29,98;15", {"round", "2250", "1", "29,98", "15"}},
      {"round\t2250\t1", {"round", "2250", "1"}},
      // Every row padded to the sheet's width.
      {"round-optimal;2250;1;;", {"round-optimal", "2250", "1", "", ""}},
      {"round-optimal;2250;1;;;;;;;;; ;\t", {"round-optimal", "2250", "1", "", ""}},
      // Quotes, a ';' and doubled quotes inside them.
      {R"("round-optimal";"100";"0,5")", {"round-optimal", "100", "0,5"}},
      {R"("a;b";"say ""hi""";x)", {"a;b", "say \"hi\"", "x"}},
      {R"("open;quote)", {"open;quote"}},
      {"round;2250;;29,98;15", {"round", "2250", "", "29,98", "15"}},
      {"", {""}},
      // A CSV saved with commas: they separate where no TAB or ';' does, and a decimal comma
      // stands inside quotes.
      {R"(round,2250,1,"29,98",15)", {"round", "2250", "1", "29,98", "15"}},
      {R"("round-optimal","2250","0,5")", {"round-optimal", "2250", "0,5"}},
      {"square-optimal,33,0,25", {"square-optimal", "33", "0", "25"}},
      {"round;2250,5;1", {"round", "2250,5", "1"}},
      {R"("a;b",1,2)", {"a;b", "1", "2"}},
      {R"("a,b";1)", {"a,b", "1"}},
      {R"("say ""hi"", 1";x,y)", {"say \"hi\", 1", "x,y"}},
      {R"(he"lix;1)", {"he\"lix", "1"}},
      // At most five fields are kept; a later one that holds something is one too many.
      {"a;b;c;d;e;f", {"a", "b", "c", "d", "e"}, true},
      {"a;b;c;d;;;;;;;;;;;;;x", {"a", "b", "c", "d", ""}, true},
  };
  for (const SplitCase& c : cases) {
    const LineFields split = SplitLine(c.line, 5);
    EXPECT_EQ(split.fields, c.fields) << c.line;
    EXPECT_EQ(split.tooMany, c.tooMany) << c.line;
  }
}

// An input that holds one character at a time, as a pipe written to slowly does: each is waited
// for, and a line end may come in a later read than the line.
class TrickleInput : public std::streambuf {
 public:
  explicit TrickleInput(std::string text) : m_text(std::move(text)) {}

 protected:
  int_type underflow() override {
    if (m_at == m_text.size()) {
      return traits_type::eof();
    }
    setg(&m_text[m_at], &m_text[m_at], &m_text[m_at] + 1);
    ++m_at;
    return traits_type::to_int_type(*gptr());
  }

 private:
  std::string m_text;
  std::size_t m_at = 0;
};

// Counts the waits for the input.
struct CountedWaits : InputWaits {
  int waits = 0;
  void Waiting() override { ++waits; }
  void Resumed() override {}
};

// The lines of `in` that hold a design or a mistake, by number, as a batch reads them.
std::vector<std::pair<long, std::vector<std::string>>> DesignLines(std::istream& in,
                                                                   InputWaits* waits = nullptr) {
  LineReader reader(in, waits);
  std::vector<std::pair<long, std::vector<std::string>>> lines;
  for (std::string text; reader.Next(text);) {
    if (const std::optional<InputLine> line = ParseLine(reader.LineNumber(), text, 5)) {
      lines.emplace_back(line->number, line->fields.fields);
    }
  }
  return lines;
}

TEST(BatchReaderTest, SkipsTheMarkHeadersAndBlankLines) {
  using Lines = std::vector<std::pair<long, std::vector<std::string>>>;
  const std::pair<const char*, Lines> cases[] = {
      {"\xEF\xBB\xBFpanel;required;wire;inner;length\r\n"
       "round;2250;1;29,98;15\r\n"
       "\r\n"
       ";;;;\r\n"
       "panel;anything\r\n"
       "square-optimal;2250;1",
       {{2, {"round", "2250", "1", "29,98", "15"}}, {6, {"square-optimal", "2250", "1"}}}},
      // A Macintosh CSV: CR alone ends each line, blank ones included.
      {"panel;required;wire\rround-optimal;2250;1\r\rsquare-optimal;33;0,25\r",
       {{2, {"round-optimal", "2250", "1"}}, {4, {"square-optimal", "33", "0,25"}}}},
      // Line ends of all three kinds mixed; CR CR LF is a blank line then a CR LF.
      {"round-optimal;1;1\nround-optimal;2;1\r\nround-optimal;3;1\r\r\nround-optimal;4;1",
       {{1, {"round-optimal", "1", "1"}},
        {2, {"round-optimal", "2", "1"}},
        {3, {"round-optimal", "3", "1"}},
        {5, {"round-optimal", "4", "1"}}}},
      // A header row in Russian, and one of a CSV saved with commas.
      {"Панель;Требуемая;Провод\nпанель,требуемая,провод\nround-optimal,2250,1\n",
       {{3, {"round-optimal", "2250", "1"}}}},
      // Two --csv files joined: the second's byte order mark and header are skipped too.
      {"\xEF\xBB\xBFpanel;required\r\nround-optimal;2250;1\r\n"
       "\xEF\xBB\xBFpanel;required\r\n\xEF\xBB\xBFsquare-optimal;2250;1\r\n",
       {{2, {"round-optimal", "2250", "1"}}, {4, {"square-optimal", "2250", "1"}}}},
      // Only a mark at the start of a line is one; inside a field it is the field's text.
      {"round-optimal;\xEF\xBB\xBF"
       "2250;1\n",
       {{1,
         {"round-optimal",
          "\xEF\xBB\xBF"
          "2250",
          "1"}}}},
      {"", {}},
      {"\r\n\n\r", {}},
  };
  for (const auto& [input, expected] : cases) {
    std::istringstream whole(input);
    EXPECT_EQ(DesignLines(whole), expected) << testing::PrintToString(std::string(input));
    TrickleInput trickle(input);
    std::istream slow(&trickle);
    CountedWaits waits;
    EXPECT_EQ(DesignLines(slow, &waits), expected) << testing::PrintToString(std::string(input));
    EXPECT_GE(waits.waits, static_cast<int>(std::string_view(input).size()));
  }
  // A line longer than the reader's buffer, and a CR LF astride its end.
  const std::string longField(70000, '7');
  const std::string input = "round-optimal;" + longField + ";1\r\nsquare-optimal;1;1\r\n" +
                            std::string(65536 - 17, ';') + "\r\nround-optimal;2;1\n";
  std::istringstream whole(input);
  EXPECT_EQ(DesignLines(whole), (Lines{{1, {"round-optimal", longField, "1"}},
                                       {2, {"square-optimal", "1", "1"}},
                                       {4, {"round-optimal", "2", "1"}}}));
}

// A batch of what spreadsheets save: our own --csv header and byte order mark, padded rows,
// quoted cells.
TEST(BatchReaderTest, BatchTakesASpreadsheetsOwnCsv) {
  const std::string expected =
      RunCommand({"--batch"}, "round-optimal\t2250\t1\nround\t100\t0,5\t10\t0,5\n").out;
  const CliRun run = RunCommand({"--batch"},
                                "\xEF\xBB\xBFpanel;required;wire;inner;length\r\n"
                                "round-optimal;2250;1;;\r\n"
                                "\"round\";\"100\";\"0,5\";\"10\";\"0,5\"\r\n");
  EXPECT_EQ(run.status, kExitOk) << run.out;
  EXPECT_EQ(run.out, expected);
  EXPECT_EQ(RunCommand({"--batch"}, "round-optimal;2250;1;;;;;;x\n").out,
            R"({"panel":"round-optimal","error":"строка 1: нужно 2 значения"})"
            "\n");
  // Only the blank fields the panel does not take are dropped: an empty length typed is the
  // length the press reads, and refuses.
  EXPECT_EQ(RunCommand({"--batch"}, "round;2250;1;29,98;;;\n").out,
            RunCommand({"--batch"}, "round\t2250\t1\t29,98\t\n").out);
  EXPECT_NE(RunCommand({"--batch"}, "round;2250;1;29,98;\n").out.find("«Длина L»"),
            std::string::npos);
}

// A stream buffer that takes `room` characters and then fails every write.
class FailingOutput : public std::streambuf {
 public:
  explicit FailingOutput(std::size_t room) : m_room(room) {}
  std::size_t written = 0;

 protected:
  int_type overflow(int_type c) override {
    if (written == m_room) {
      return traits_type::eof();
    }
    ++written;
    return traits_type::not_eof(c);
  }

 private:
  std::size_t m_room;
};

// A stream buffer that gives `text` and then fails, as a read(2) error does.
class FailingInput : public std::streambuf {
 public:
  explicit FailingInput(std::string text) : m_text(std::move(text)) {
    setg(m_text.data(), m_text.data(), m_text.data() + m_text.size());
  }

 protected:
  int_type underflow() override { throw std::ios_base::failure("read error"); }

 private:
  std::string m_text;
};

TEST(CliStreamsTest, AFailedWriteIsAnErrorAndEndsTheBatch) {
  std::string lines;
  for (int i = 0; i < 20000; ++i) {
    lines += "round\t2250\t1\t29,98\t15\n";
  }
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"round", "2250", "1", "29,98", "15"},
                                             {"--json", "round-optimal", "2250", "1"},
                                             {"--csv", "square-optimal", "2250", "1"},
                                             {"--help"},
                                             {"--version"},
                                             {"--batch", "--jobs", "4"},
                                             {"--batch", "--csv", "--jobs", "2"}}) {
    for (const std::size_t room : {std::size_t{0}, std::size_t{10}}) {
      FailingOutput buffer(room);
      std::ostream out(&buffer);
      std::istringstream in(lines);
      std::ostringstream err;
      EXPECT_EQ(RunCli(args, in, out, err), kExitIoError) << testing::PrintToString(args);
      const std::string message = err.str();
      EXPECT_EQ(message.rfind("vitkor-cli: стандартный вывод не записывается", 0), 0u) << message;
      EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
      // Nothing more is read than the lines in flight when the write failed.
      EXPECT_GT(in.rdbuf()->in_avail(), 0) << testing::PrintToString(args);
    }
  }
}

TEST(CliStreamsTest, AFailedReadIsAnErrorNotTheEnd) {
  FailingInput buffer("round\t2250\t1\t29,98\t15\n");
  std::istream in(&buffer);
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(RunCli({"--batch"}, in, out, err), kExitIoError);
  EXPECT_EQ(err.str().rfind("vitkor-cli: стандартный ввод не читается", 0), 0u) << err.str();
  // An input that cannot be read at all gives no table either, not even its header.
  FailingInput nothing("");
  std::istream unreadable(&nothing);
  std::ostringstream table;
  EXPECT_EQ(RunCli({"--batch", "--csv"}, unreadable, table, err), kExitIoError);
  EXPECT_EQ(table.str(), "");
}

// Usage errors in Russian, naming what was typed and nothing else, then where the help is.
TEST(CliUsageTest, MessagesNameWhatWasTyped) {
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"--frobnicate", "round-optimal", "1", "1"}, "неизвестный параметр «--frobnicate»"},
      {{"--json=1", "round-optimal", "1", "1"}, "неизвестный параметр «--json=1»"},
      {{"--batch", "--jobs", "0"}, "--jobs: число потоков должно быть целым от 1 до 256, а не «0»"},
      {{"--batch", "--jobs", "257"}, "а не «257»"},
      {{"--batch", "--jobs=x"}, "а не «x»"},
      {{"--batch", "--jobs"}, "после --jobs нужно число потоков"},
      {{"--jobs", "2", "round-optimal", "1", "1"}, "--jobs задается только вместе с --batch"},
      {{"spiral", "1", "1"}, "неизвестная панель «spiral»"},
      {{"round", "2250", "1"}, "панели round нужно 4 значения: ТРЕБУЕМАЯ ПРОВОД ВНУТРЕННИЙ ДЛИНА"},
      {{"square-optimal", "2250", "1", "29"},
       "панели square-optimal нужно 2 значения: ТРЕБУЕМАЯ ПРОВОД\n"},
      {{}, "не указана панель"},
      {{"--json", "--csv", "round-optimal", "1", "1"}, "--json и --csv не сочетаются"},
  };
  for (const auto& [args, message] : cases) {
    const CliRun run = RunCommand(args);
    EXPECT_EQ(run.status, kExitUsage) << testing::PrintToString(args);
    EXPECT_EQ(run.err.rfind("vitkor-cli: ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find(" -- "), std::string::npos) << run.err;
    EXPECT_TRUE(run.err.ends_with("\nСправка: vitkor-cli --help\n")) << run.err;
  }
  EXPECT_EQ(RunCommand({"--batch", "--jobs", "256"}, "").status, kExitOk);
  EXPECT_EQ(RunCommand({"--batch", "--jobs=1"}, "").status, kExitOk);
}

std::size_t Columns(const std::string& line) {
  // Code points: UTF-8 bytes that do not continue a character.
  return static_cast<std::size_t>(std::count_if(line.begin(), line.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

TEST(CliUsageTest, HelpIsRussianAndFitsEightyColumns) {
  const CliRun help = RunCommand({"--help"});
  EXPECT_EQ(help.status, kExitOk);
  EXPECT_EQ(help.out.rfind("Использование:\n", 0), 0u) << help.out;
  EXPECT_EQ(RunCommand({"-h"}).out, help.out);
  std::istringstream lines(help.out);
  for (std::string line; std::getline(lines, line);) {
    EXPECT_LE(Columns(line), 80u) << line;
  }
  for (const char* option : {"--json", "--csv", "--reference", "--exact", "--batch", "--jobs N",
                             "round-optimal", "square-optimal", "74"}) {
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  }
}

}  // namespace
}  // namespace vitkor

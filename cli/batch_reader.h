// The lines of a batch as a spreadsheet saves them: fields, quotes, header rows and read errors.
#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vitkor {

// A read or write of a standard stream that failed (not the end of the input); `what()` names
// the stream and the system's error.
class StreamError : public std::runtime_error {
 public:
  enum class Stream { Input, Output };
  StreamError(Stream stream, const std::string& message)
      : std::runtime_error(message), stream(stream) {}
  Stream stream;
};

// The fields of one line: split on tab or ';' (on ',' in a line that has neither outside
// quotes), a field that starts with '"' quoted as RFC 4180 has it (it may hold separators, a
// doubled quote stands for one). At most `mostFields` are
// kept, blank ones included (the reader of a design drops those at the end that its panel does
// not take); `tooMany` says that a field beyond them held something, and splitting stops there,
// so a line of a million separators costs no more than its text.
struct LineFields {
  std::vector<std::string> fields;
  bool tooMany = false;
};
LineFields SplitLine(std::string_view line, std::size_t mostFields);

// One line of the input that holds something.
struct InputLine {
  long number = 0;  // from 1, counting every line of the input
  LineFields fields;
};

// Whether a field holds nothing but blanks.
bool IsBlankField(std::string_view field);

// The line `text` (the `number`th) as a design or a mistake to report; empty for a line whose
// fields are all blank, or whose first field is "panel" or «панель» (a table's own header row,
// ours included).
std::optional<InputLine> ParseLine(long number, std::string_view text, std::size_t mostFields);

// Told when reading is about to wait for the input (a pipe that holds nothing yet), and when it
// goes on.
class InputWaits {
 public:
  virtual void Waiting() = 0;
  virtual void Resumed() = 0;

 protected:
  ~InputWaits() = default;
};

// Reads the lines of a batch as texts: LF, CR LF and a lone CR (a Macintosh CSV) each end a line,
// and a UTF-8 byte order mark at the start of any line is skipped (files saved with one and
// joined).
class LineReader {
 public:
  explicit LineReader(std::istream& in, InputWaits* waits = nullptr)
      : m_in(*in.rdbuf()), m_waits(waits), m_buffer(kBufferSize) {}

  // The next line's text into `text`; false at the end of the input. Throws StreamError when the
  // input cannot be read.
  bool Next(std::string& text);
  // The number of the line Next gave last, from 1.
  long LineNumber() const { return m_lineNumber; }

 private:
  static constexpr std::size_t kBufferSize = std::size_t{64} << 10;

  // Takes what the input holds into the buffer, at least one character (waiting for it when it
  // holds nothing yet); false at the end of the input.
  bool Fill();

  std::streambuf& m_in;
  InputWaits* m_waits;
  std::vector<char> m_buffer;
  std::size_t m_at = 0;   // the next character in the buffer
  std::size_t m_end = 0;  // the end of what the buffer holds
  long m_lineNumber = 0;
  bool m_afterCr = false;  // the last line ended in CR: an LF that follows ends it too
};

// ": " and the system's description of errno, in Russian, or nothing when errno is 0.
std::string SystemCause();

}  // namespace vitkor

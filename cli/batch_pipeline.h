// The batch: lines read and written on the calling thread, in the input's order, each parsed,
// pressed and formatted on a pool of workers kept for the whole batch.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "coil_engine.h"
#include "design_report.h"

namespace vitkor {

// Standard output in whole lines: text is kept until a commit writes and flushes it, so that the
// bytes known to have reached the output always end with a whole line.
class WholeLineOutput {
 public:
  explicit WholeLineOutput(std::ostream& out) : m_out(out) {}
  // Keeps whole lines, committing them once they make a good amount to write at once.
  void Append(std::string_view lines);
  // Writes and flushes what is kept; throws StreamError when the output fails.
  void Commit();
  // The bytes of the commits that succeeded.
  std::uint64_t BytesCommitted() const { return m_committed; }

 private:
  std::ostream& m_out;
  std::string m_kept;
  std::uint64_t m_committed = 0;
};

// What a batch writes and how many presses it runs at once.
struct BatchSettings {
  ReportOptions report;
  bool csv = false;
  unsigned jobs = 1;
  // --sheet: the folder of the accepted lines' winding sheets, and the options that repeat a
  // press, which each sheet names.
  std::optional<std::string> sheetFolder = std::nullopt;
  std::vector<std::string> pressOptions = {};
};

// A line that no thread could press for want of memory; `what()` names the line.
class OutOfMemory : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Runs the batch over the lines of `in`: kExitOk, or kExitRefused when a line was refused. When
// the input fails, the lines read before it are written first; then StreamError is thrown, as it
// is when the output fails, and OutOfMemory after the lines before the one that could not be
// pressed. A stop signal (SIGINT, SIGTERM) ends the process after the last whole line.
int RunBatch(const CoilEngine& engine, const BatchSettings& settings, std::istream& in,
             WholeLineOutput& out, std::ostream& err);

}  // namespace vitkor

// What a batch asks of the operating system: the processors it may run on, the signals that stop
// it after a whole line, and a regular file cut back to its whole lines.
#pragma once

#include <cstdint>
#if !defined(_WIN32)
#include <signal.h>
#endif

namespace vitkor {

// The processors this process may run on (its CPU affinity mask), or 0 when the system does not
// say.
unsigned UsableProcessors();

// While one lives, SIGINT and SIGTERM (Ctrl-C, a kill) do not end the process at once: they ask
// the batch to stop, which it does after its last whole line, or at once while it waits with
// every line it has written out whole (ExitAllowed). The status is 128 + the signal: 130, 143.
// A second signal ends the process at once (a write that waits on a reader reading no more).
class StopSignals {
 public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // The status of the signal that asked to stop, or 0.
  static int Requested();
  // Ends the process with `status`, writing nothing more.
  [[noreturn]] static void Exit(int status);

  // While one lives, a signal ends the process at once.
  class ExitAllowed {
   public:
    ExitAllowed();
    ~ExitAllowed();
    ExitAllowed(const ExitAllowed&) = delete;
    ExitAllowed& operator=(const ExitAllowed&) = delete;
  };

  // While one lives, threads this one starts take no stop signal (so that the signal's handler
  // runs on the thread that writes, between its lines).
  class HeldForNewThreads {
   public:
    HeldForNewThreads();
    ~HeldForNewThreads();
    HeldForNewThreads(const HeldForNewThreads&) = delete;
    HeldForNewThreads& operator=(const HeldForNewThreads&) = delete;

#if !defined(_WIN32)
   private:
    sigset_t m_saved;
#endif
  };
};

// Standard output where the program starts writing it: a failed write cuts a regular file back
// to what was written whole before it.
class StandardOutputFile {
 public:
  StandardOutputFile();
  // Cuts the file to its length at the start plus `written` bytes; nothing for a pipe, a
  // terminal or a device.
  void CutTo(std::uint64_t written) const;

 private:
  bool m_regular = false;
  std::int64_t m_start = 0;
};

}  // namespace vitkor

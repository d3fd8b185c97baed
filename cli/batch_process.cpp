// The processors, stop signals and output file of a batch, on POSIX systems and on Windows.
#include "batch_process.h"

#include <atomic>
#include <csignal>
#include <cstdlib>

#if defined(_WIN32)
#include <io.h>
#include <windows.h>

#include <bit>
#else
#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vitkor {
namespace {

constexpr int kStopSignals[] = {SIGINT, SIGTERM};

volatile std::sig_atomic_t g_requested = 0;
std::atomic<bool> g_exitAllowed = false;
static_assert(std::atomic<bool>::is_always_lock_free, "read in a signal handler");

extern "C" void OnStopSignal(int signal) {
  const int status = 128 + signal;
  g_requested = status;
  if (g_exitAllowed.load()) {
    std::_Exit(status);
  }
  // The handler is reset before it runs (SA_RESETHAND, and the C runtime's signal()): a second
  // signal ends the process at once, as when a write waits on a reader that reads no more.
}

}  // namespace

unsigned UsableProcessors() {
#if defined(_WIN32)
  DWORD_PTR process = 0;
  DWORD_PTR system = 0;
  if (GetProcessAffinityMask(GetCurrentProcess(), &process, &system) == 0) {
    return 0;
  }
  return static_cast<unsigned>(std::popcount(static_cast<unsigned long long>(process)));
#else
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) != 0) {
    return 0;
  }
  return static_cast<unsigned>(CPU_COUNT(&set));
#endif
}

StopSignals::StopSignals() {
  g_requested = 0;
  g_exitAllowed = false;
  // A signal ignored from the start (a background job of a shell, nohup) stays ignored.
#if defined(_WIN32)
  for (const int signal : kStopSignals) {
    if (std::signal(signal, OnStopSignal) == SIG_IGN) {
      std::signal(signal, SIG_IGN);
    }
  }
#else
  struct sigaction action = {};
  action.sa_handler = OnStopSignal;
  // A read or write goes on, and the batch stops between lines.
  action.sa_flags = SA_RESTART | SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  for (const int signal : kStopSignals) {
    struct sigaction previous = {};
    if (sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler != SIG_IGN) {
      sigaction(signal, &action, nullptr);
    }
  }
#endif
}

StopSignals::~StopSignals() {
  for (const int signal : kStopSignals) {
    if (std::signal(signal, SIG_DFL) == SIG_IGN) {
      std::signal(signal, SIG_IGN);
    }
  }
}

int StopSignals::Requested() {
  return g_requested;
}

void StopSignals::Exit(int status) {
  std::_Exit(status);
}

StopSignals::ExitAllowed::ExitAllowed() {
  g_exitAllowed = true;
  if (g_requested != 0) {
    std::_Exit(g_requested);  // a signal that came just before
  }
}

StopSignals::ExitAllowed::~ExitAllowed() {
  g_exitAllowed = false;
}

StopSignals::HeldForNewThreads::HeldForNewThreads() {
#if !defined(_WIN32)
  sigset_t held;
  sigemptyset(&held);
  for (const int signal : kStopSignals) {
    sigaddset(&held, signal);
  }
  pthread_sigmask(SIG_BLOCK, &held, &m_saved);
#endif
}

StopSignals::HeldForNewThreads::~HeldForNewThreads() {
#if !defined(_WIN32)
  pthread_sigmask(SIG_SETMASK, &m_saved, nullptr);
#endif
}

StandardOutputFile::StandardOutputFile() {
#if defined(_WIN32)
  const HANDLE handle = GetStdHandle(STD_OUTPUT_HANDLE);
  LARGE_INTEGER position = {};
  m_regular = handle != INVALID_HANDLE_VALUE && handle != nullptr &&
              GetFileType(handle) == FILE_TYPE_DISK &&
              SetFilePointerEx(handle, {}, &position, FILE_CURRENT) != 0;
  m_start = position.QuadPart;
#else
  struct stat status = {};
  if (fstat(STDOUT_FILENO, &status) != 0 || !S_ISREG(status.st_mode)) {
    return;
  }
  const int flags = fcntl(STDOUT_FILENO, F_GETFL);
  const off_t position = lseek(STDOUT_FILENO, 0, SEEK_CUR);
  m_regular = flags != -1 && position != -1;
  // Appended to (>>): every write goes to the end, whatever the offset says.
  m_start = (flags & O_APPEND) != 0 ? status.st_size : position;
#endif
}

void StandardOutputFile::CutTo(std::uint64_t written) const {
  if (!m_regular) {
    return;
  }
  const std::int64_t length = m_start + static_cast<std::int64_t>(written);
#if defined(_WIN32)
  const HANDLE handle = GetStdHandle(STD_OUTPUT_HANDLE);
  LARGE_INTEGER position;
  position.QuadPart = length;
  if (SetFilePointerEx(handle, position, nullptr, FILE_BEGIN) != 0) {
    SetEndOfFile(handle);
  }
#else
  // A file that cannot be cut stays as it is: the message already names the failed write.
  [[maybe_unused]] const int cut = ftruncate(STDOUT_FILENO, static_cast<off_t>(length));
#endif
}

}  // namespace vitkor

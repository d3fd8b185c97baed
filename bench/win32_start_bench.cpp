// How long Win32 programs take from their start to a visible window: the dialog program against
// a minimal dialog of the same controls, started by turns in the same run, so that both see the
// same machine. Prints each one's times and the ratio of their medians.
//
// Usage: win32_start_bench DIALOG.exe MINIMAL.exe [RUNS]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The visible dialog window (class #32770) of `process`, or nullptr. Only dialog windows are
// asked about, a few calls to wine's server, since the starting program needs that server for
// each window and control it makes, and a busier look would slow it.
HWND VisibleDialogOf(DWORD process) {
  for (HWND window = FindWindowExW(nullptr, nullptr, L"#32770", nullptr); window != nullptr;
       window = FindWindowExW(nullptr, window, L"#32770", nullptr)) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == process && IsWindowVisible(window)) {
      return window;
    }
  }
  return nullptr;
}

// Milliseconds from CreateProcess to the program's dialog window being visible, looked for every
// 2 ms; the program is then ended. A negative value where it ends first or shows nothing within
// 30 s.
double MillisecondsToWindow(const std::wstring& program) {
  LARGE_INTEGER frequency;
  LARGE_INTEGER start;
  LARGE_INTEGER shown;
  QueryPerformanceFrequency(&frequency);
  std::wstring commandLine = L"\"" + program + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  QueryPerformanceCounter(&start);
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &startup, &process)) {
    std::fprintf(stderr, "win32_start_bench: cannot start %ls (error %lu)\n", program.c_str(),
                 GetLastError());
    return -1;
  }
  bool found = false;
  bool ended = false;
  for (int polls = 0; polls < 15000 && !found && !ended; ++polls) {
    found = VisibleDialogOf(process.dwProcessId) != nullptr;
    ended = !found && WaitForSingleObject(process.hProcess, 2) == WAIT_OBJECT_0;
  }
  QueryPerformanceCounter(&shown);
  TerminateProcess(process.hProcess, 0);
  WaitForSingleObject(process.hProcess, 10000);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  if (!found) {
    std::fprintf(stderr, "win32_start_bench: %ls %s\n", program.c_str(),
                 ended ? "ended before it showed a window" : "showed no window within 30 s");
    return -1;
  }
  return 1000.0 * static_cast<double>(shown.QuadPart - start.QuadPart) /
         static_cast<double>(frequency.QuadPart);
}

double Median(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  const std::size_t middle = times.size() / 2;
  return times.size() % 2 != 0 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
}

void Report(const wchar_t* program, const std::vector<double>& times) {
  std::printf("%ls: median %.1f ms, min %.1f, max %.1f over %zu starts\n", program, Median(times),
              *std::min_element(times.begin(), times.end()),
              *std::max_element(times.begin(), times.end()), times.size());
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: win32_start_bench DIALOG.exe MINIMAL.exe [RUNS]\n");
    return 2;
  }
  const int runs = argc == 4 ? std::max(1, _wtoi(argv[3])) : 20;
  // A hidden window of this process's own keeps wine's desktop up between the starts, as the
  // system's desktop is on Windows; otherwise each start would also wait for the desktop's.
  const HWND keepsDesktop = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr,
                                            nullptr, GetModuleHandleW(nullptr), nullptr);
  std::vector<double> dialog;
  std::vector<double> minimal;
  // A first start of each, not counted: the desktop process and the file cache warm up.
  for (int run = -1; run < runs; ++run) {
    const double dialogTime = MillisecondsToWindow(argv[1]);
    const double minimalTime = MillisecondsToWindow(argv[2]);
    if (dialogTime < 0 || minimalTime < 0) {
      return 1;
    }
    if (run >= 0) {
      dialog.push_back(dialogTime);
      minimal.push_back(minimalTime);
    }
  }
  Report(argv[1], dialog);
  Report(argv[2], minimal);
  std::printf("ratio of the medians: %.2f\n", Median(dialog) / Median(minimal));
  DestroyWindow(keepsDesktop);
  return 0;
}

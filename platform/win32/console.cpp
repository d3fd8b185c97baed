// Arguments and standard streams on Windows: the UTF-16 command line converted to UTF-8, and the
// streams in binary mode, so that the program reads and writes the same bytes as on Linux.
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// After <windows.h>, which it needs.
#include <shellapi.h>

#include <cstdio>
#include <cstdlib>

#include "console.h"
#include "text.h"

namespace vitkor {
namespace {

UINT g_consoleOutputCodePage = 0;  // the console's own, restored when the program ends

void RestoreConsoleOutputCodePage() {
  SetConsoleOutputCP(g_consoleOutputCodePage);
}

}  // namespace

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
  int count = 0;
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) {
    return {argv + 1, argv + argc};
  }
  std::vector<std::string> arguments;
  for (int i = 1; i < count; ++i) {
    arguments.push_back(Utf8FromUtf16(wide[i]));
  }
  LocalFree(wide);
  return arguments;
}

void UseUtf8ByteStreams() {
  for (FILE* stream : {stdin, stdout, stderr}) {
    _setmode(_fileno(stream), _O_BINARY);
  }
  // Zero when the program has no console (its output goes to a pipe or a file).
  g_consoleOutputCodePage = GetConsoleOutputCP();
  if (g_consoleOutputCodePage != 0 && g_consoleOutputCodePage != CP_UTF8 &&
      SetConsoleOutputCP(CP_UTF8)) {
    std::atexit(RestoreConsoleOutputCodePage);
  }
}

}  // namespace vitkor

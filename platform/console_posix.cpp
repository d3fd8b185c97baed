// Arguments and standard streams on POSIX systems: both are bytes already, passed on as they are.
#include "console.h"

namespace vitkor {

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
  return {argv + 1, argv + argc};
}

void UseUtf8ByteStreams() {}

}  // namespace vitkor

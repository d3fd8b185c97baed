// Entry point of vitkor-cli.
#include <iostream>

#include "cli_app.h"
#include "console.h"

int main(int argc, char** argv) {
  vitkor::UseUtf8ByteStreams();
  std::ios::sync_with_stdio(false);
  return vitkor::RunCli(vitkor::Utf8Arguments(argc, argv), std::cin, std::cout, std::cerr);
}

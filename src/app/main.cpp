// The program's entry: the real terminal, start-up and the main menu until the operator quits.
#include <cstdio>
#include <exception>

#include "app/startup.h"
#include "ui/platform/platform.h"
#include "ui/platform/terminal_platform.h"

int main() {
  try {
    TerminalPlatform terminal;
    SetPlatform(&terminal);
    const int status = RunProgram();
    SetPlatform(nullptr);
    return status;
  } catch (const std::exception& error) {
    // The terminal has been given back by now; the reason goes to the operator's shell.
    std::fprintf(stderr, "tarvolin: %s\n", error.what());
    return 1;
  }
}

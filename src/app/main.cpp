// The program's entry: the lock on the data directory, the real terminal, start-up and the
// main menu until the operator quits.
#include <csignal>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/forecast_model_option.h"
#include "app/kilometres_option.h"
#include "app/startup.h"
#include "files/directory_lock.h"
#include "ui/platform/platform.h"
#include "ui/platform/terminal_platform.h"
#include "ui/program_state.h"

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  std::string message;
  if (!TakeForecastModelOption(arguments, State().ituForecast, message) ||
      !TakeKilometresOption(arguments, State().kilometres, message)) {
    std::fprintf(stderr, "tarvolin: %s\n", message.c_str());
    return 2;
  }
  // A file-size limit then makes a write fail, so the save says so and keeps the table,
  // instead of ending the program.
  std::signal(SIGXFSZ, SIG_IGN);
  // Held until the program ends, however it ends; taken before the screen is, so that a
  // second Tarvolin says why on the operator's shell.
  DirectoryLock lock;
  if (!lock.Take(".", message)) {
    std::fprintf(stderr, "tarvolin: %s\n", message.c_str());
    return 1;
  }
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

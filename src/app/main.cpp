// The program's entry: the lock on the data directory, the real terminal, start-up and the
// main menu until the operator quits.
#include <csignal>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/forecast_model_option.h"
#include "app/kilometres_option.h"
#include "app/main_menu.h"
#include "app/rotator_option.h"
#include "app/startup.h"
#include "geo/screens/bearing_distance.h"
#ifdef TARVOLIN_WITH_ROTATOR
#include "app/rotator/rotator_at_bearing.h"
#else
#include <unistd.h>

#include <filesystem>
#endif
#include "files/directory_lock.h"
#include "ui/platform/platform.h"
#include "ui/platform/terminal_platform.h"
#include "ui/program_state.h"

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  std::string message;
  bool rotatorGiven = false;
  std::string rotator;
  if (!TakeForecastModelOption(arguments, State().ituForecast, message) ||
      !TakeKilometresOption(arguments, State().kilometres, message) ||
      !TakeRotatorOption(arguments, rotatorGiven, rotator, message)) {
    std::fprintf(stderr, "tarvolin: %s\n", message.c_str());
    return 2;
  }
  if (rotatorGiven) {
#ifdef TARVOLIN_WITH_ROTATOR
    RotatorChoice choice;
    if (!ReadRotatorChoice(rotator, choice, message)) {
      std::fprintf(stderr, "tarvolin: --rotator: %s\n", message.c_str());
      return 2;
    }
    TheMenuFunctions().bearingDistance = [turner = RotatorTurner(choice)] { RunBearingDistance(turner); };
#else
    // hamlib cannot be linked into a wholly static program: its twin with the C library
    // shared, built beside it, has the rotator, and takes the same arguments.
    std::error_code ignored;
    const std::string twin =
        (std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / "tarvolin-preloadable").string();
    execv(twin.c_str(), argv);
    std::fprintf(stderr, "tarvolin: --rotator needs %s beside this program (hamlib cannot be linked statically)\n",
                 twin.c_str());
    return 1;
#endif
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

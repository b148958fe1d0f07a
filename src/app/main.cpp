// The program's entry: the command line, the data directory and its lock, the real terminal,
// start-up and the main menu until the operator quits.
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/main_menu.h"
#include "app/startup.h"
#include "files/program_data_directory.h"
#include "files/standard_descriptors.h"
#include "prefixdb/search_country_file.h"
#include "screens/geo/bearing_distance.h"
#include "screens/propagation/show_path_forecast.h"
#include "screens/propagation/show_radial_muf.h"
#ifdef TARVOLIN_WITH_ROTATOR
#include "app/rotator/rotator_at_bearing.h"
#else
#include <unistd.h>

#include <filesystem>
#endif
#include "files/directory_lock.h"
#include "ui/platform/curses_session.h"
#include "ui/platform/platform.h"
#include "ui/platform/terminal_platform.h"
#include "ui/program_state.h"

namespace {

// Help and version go to stdout; output that cannot be written is a failure.
int Print(const std::string& text) {
  const bool written = std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0;
  if (written) return 0;
  std::fprintf(stderr, "tarvolin: the output could not be written\n");
  return 1;
}

int Fail(const std::string& message, int status) {
  std::fprintf(stderr, "tarvolin: %s\n", message.c_str());
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  // Before anything opens a file: a closed standard descriptor would be taken by it (the lock,
  // a data file), and what is written to it would land there.
  if (!OpenClosedStandardDescriptors()) return 1;
  // Read before anything else, so --help, --version and a bad option touch neither the
  // terminal nor the data directory.
  ProgramOptions options;
  std::string message;
  switch (ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), options, message)) {
    case CommandLineOutcome::kHelp: return Print(HelpText());
    case CommandLineOutcome::kVersion: return Print(VersionText());
    case CommandLineOutcome::kBadUsage: return Fail(message, 2);
    case CommandLineOutcome::kRun: break;
  }
  State().ituForecast = options.ituForecast;
  State().kilometres = options.kilometres;
  MenuFunctions functions = BuiltMenuFunctions();
  functions.pathForecast = [station = ChosenStation(options.station)](bool longPath) {
    ShowPathForecast(longPath, station);
  };
  functions.radialMuf = [station = ChosenStation(options.station)] { ShowRadialMuf(station); };
  if (options.rotatorGiven) {
#ifdef TARVOLIN_WITH_ROTATOR
    RotatorChoice choice;
    if (!ReadRotatorChoice(options.rotator, choice, message)) return Fail("--rotator: " + message, 2);
    if (!options.rotatorRange.empty()) {
      RotatorRange range;
      ReadRotatorRange(options.rotatorRange, range, message);  // the command line has checked it
      choice.range = range;
    }
    functions.bearingDistance = [turner = RotatorTurner(choice)] { RunBearingDistance(turner); };
#else
    // hamlib cannot be linked into a wholly static program: its twin with the C library
    // shared, built beside it, has the rotator, and takes the same arguments.
    // It stands beside the program in the build tree, and in libexec when installed.
    std::error_code ignored;
    const std::filesystem::path here = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
    const std::string twin = (here / "tarvolin-preloadable").string();
    const std::string installedTwin = (here / TARVOLIN_TWIN_FROM_BINARY / "tarvolin-preloadable").string();
    execv(twin.c_str(), argv);
    execv(installedTwin.c_str(), argv);
    return Fail("--rotator needs " + twin + " or " + installedTwin + " (hamlib cannot be linked statically)", 1);
#endif
  }
  // A file-size limit then makes a write fail, so the save says so and keeps the table,
  // instead of ending the program.
  std::signal(SIGXFSZ, SIG_IGN);
  // The program's files are then plain names in its working directory.
  DataDirectory directory;
  if (!OpenDataDirectory(DataDirectorySourcesOf(options.dataDirectory), InstalledStarterDatabase(), directory,
                         message)) {
    return Fail(message, 1);
  }
  if (!PrepareSearchCountryFile(options.countryFile, directory.path, message)) return Fail(message, 2);
  // Before the lock: a run without a terminal leaves no lock file behind.
  try {
    RequireTerminal();
  } catch (const std::exception& error) {
    return Fail(error.what(), 1);
  }
  if (chdir(directory.path.c_str()) != 0) {
    return Fail("data directory " + directory.path + " cannot be entered: " + std::strerror(errno), 1);
  }
  // Held until the program ends, however it ends; taken before the screen is, so that a
  // second Tarvolin says why on the operator's shell.
  DirectoryLock lock;
  if (!lock.Take(".", message)) return Fail(message, 1);
  try {
    TerminalPlatform terminal;
    SetPlatform(&terminal);
    const int status = RunProgram(functions);
    SetPlatform(nullptr);
    return status;
  } catch (const std::exception& error) {
    // The terminal has been given back by now; the reason goes to the operator's shell.
    return Fail(error.what(), 1);
  }
}

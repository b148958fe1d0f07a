// tarvolin-calc: the program's figures for scripts, loggers and web pages.
#include <unistd.h>

#include <ctime>
#include <exception>
#include <iostream>

#include "calc/calc_run.h"
#include "calc/calc_session.h"
#include "files/program_data_directory.h"
#include "files/standard_descriptors.h"
#include "numtext/cp437_text.h"

int main(int argc, char** argv) {
  // Before anything opens a file: a closed standard descriptor would be taken by it.
  if (!OpenClosedStandardDescriptors()) return kExitFailure;
  std::ios::sync_with_stdio(false);  // whole files of calls pass through stdin and stdout
  try {
    CalcSession session;
    session.out = &std::cout;
    session.err = &std::cerr;
    session.in = &std::cin;
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    session.today.year = utc.tm_year + 1900;
    session.today.month = utc.tm_mon + 1;
    session.today.day = utc.tm_mday;
    session.now = now;
    session.outputIsTerminal = isatty(STDOUT_FILENO) == 1;
    session.dataSources = DataDirectorySourcesOf("");
    session.starterDatabase = InstalledStarterDatabase();
    const int status = RunCalc(std::vector<std::string>(argv + 1, argv + argc), session);
    // Output that did not reach its file (a full disk, a closed pipe) is no success.
    if (!std::cout.flush() && status == 0) {
      std::cerr << "tarvolin-calc: the output could not be written\n";
      return kExitFailure;
    }
    return status;
  } catch (const std::exception& error) {
    std::cerr << "tarvolin-calc: " << DiagnosticLineText(error.what()) << '\n';
    return kExitFailure;
  }
}

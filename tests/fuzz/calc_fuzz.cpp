// tarvolin-calc's whole command line in the process, on any arguments and any prefix database:
// it ends with status 0, 1 or 2 and never stops otherwise, and what it writes to stderr holds
// no control character (C0 but the line end, C1 as a UTF-8 character or as a lone byte). The
// first two bytes give the length of the file that follows, written as ./Dx.dat (the default
// --db) and ./cty.dat; the rest is the arguments, separated by NUL bytes. A "/" in an argument
// becomes "_", so that every file the commands write lands in the run's own directory. "rotate" is left out: it reaches
// a rotator outside the process (a rotctld, a serial port), and hamlib's simulated one turns for many seconds; its own
// tests run it against a real rotctld.
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_directory.h"
#include "numtext/cp437_text.h"
#include "support/calc_in_process.h"

namespace {

constexpr std::size_t kMostArguments = 24;

void WriteFile(const char* name, const std::string& contents) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out << contents;
}

std::vector<std::string> ArgumentsOf(const std::string& text) {
  std::vector<std::string> arguments;
  std::size_t start = 0;
  while (start <= text.size() && arguments.size() < kMostArguments) {
    std::size_t end = text.find('\0', start);
    if (end == std::string::npos) end = text.size();
    std::string argument = text.substr(start, end - start);
    for (char& c : argument) {
      if (c == '/') c = '_';
    }
    arguments.push_back(argument);
    start = end + 1;
  }
  return arguments;
}

// The text with each line end made a blank, as DiagnosticLineText makes it: what that leaves
// unchanged holds no control character.
std::string ReplacedLineEnds(std::string text) {
  for (char& c : text) {
    if (c == '\n') c = ' ';
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  WorkInFreshDirectory();
  EmptyWorkDirectory();
  const std::string rest(reinterpret_cast<const char*>(data + 2), size - 2);
  const std::size_t fileLength = (data[0] | data[1] << 8) % (rest.size() + 1);
  WriteFile("Dx.dat", rest.substr(0, fileLength));
  WriteFile("cty.dat", rest.substr(0, fileLength));

  const std::vector<std::string> arguments = ArgumentsOf(rest.substr(fileLength));
  for (const std::string& argument : arguments) {
    if (argument == "rotate") return 0;
  }
  const CalcResult result = RunCalcWith(arguments);
  FUZZ_CHECK(result.status == 0 || result.status == 1 || result.status == 2);
  FUZZ_CHECK(DiagnosticLineText(result.err) == ReplacedLineEnds(result.err));
  return 0;
}

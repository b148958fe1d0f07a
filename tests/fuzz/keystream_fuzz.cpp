// The whole program on the scripted terminal with keys from the input, as the monkey test
// runs it: the first byte picks the start state of the data directory, the rest are keys (and
// the date, hour and display of each start). Nothing may crash or stop the program, nothing
// may be drawn off the screen, no "nan" or "inf" may be shown, and the data files and their
// backups must stay complete.
#include <cstdint>
#include <cstdio>

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_directory.h"
#include "support/program_monkey.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  WorkInFreshDirectory();
  ByteKeySource keys(data + 1, size - 1);
  const MonkeyResult result = RunProgramMonkey(keys, static_cast<StartState>(data[0] % kStartStateCount));
  if (!result.failure.empty()) std::fprintf(stderr, "keystream: %s\n", result.failure.c_str());
  FUZZ_CHECK(result.failure.empty());
  return 0;
}

// The monkey: random keys across the whole program on the scripted terminal, starting again
// after every quit. A new seed or another number of keys:
//   TARVOLIN_MONKEY_SEED=12345 TARVOLIN_MONKEY_KEYS=1000000 build/tarvolin_tests --gtest_filter='Monkey.*'
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/program_monkey.h"
#include "support/temp_directory.h"

namespace {

constexpr std::uint64_t kSuiteSeed = 20261220;
constexpr std::uint64_t kSuiteKeys = 100000;

std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback) {
  const char* text = std::getenv(name);
  return text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 10) : fallback;
}

TEST(Monkey, RandomKeysNeverBreakTheProgramOrItsFiles) {
  const std::uint64_t seed = FromEnvironment("TARVOLIN_MONKEY_SEED", kSuiteSeed);
  const std::uint64_t keys = FromEnvironment("TARVOLIN_MONKEY_KEYS", kSuiteKeys);
  // Printed first, so that it is in the output of a run that crashes.
  std::printf("monkey: seed %llu, %llu keys (TARVOLIN_MONKEY_SEED=%llu to repeat)\n",
              static_cast<unsigned long long>(seed), static_cast<unsigned long long>(keys),
              static_cast<unsigned long long>(seed));
  std::fflush(stdout);

  TempDirectory directory;
  directory.WorkInside();
  RandomKeySource source(seed, keys);
  const MonkeyResult result = RunProgramMonkey(source, StartState::kPrinterDatabase);

  EXPECT_EQ(result.failure, "") << "seed " << seed << " (TARVOLIN_MONKEY_SEED=" << seed << " to repeat)";
  EXPECT_EQ(result.keysRead, keys) << "seed " << seed;
  std::printf("monkey: %llu keys over %d starts, %d quits\n", static_cast<unsigned long long>(result.keysRead),
              result.programRuns, result.quits);
}

}  // namespace

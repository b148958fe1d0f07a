// The monkey: random keys across the whole program on the scripted terminal, starting again
// after every quit. A new seed or another number of keys:
//   TARVOLIN_MONKEY_SEED=12345 TARVOLIN_MONKEY_KEYS=1000000 build/tests/tarvolin_tests --gtest_filter='Monkey.*'
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "support/program_monkey.h"
#include "support/temp_directory.h"
#include "ui/keys.h"
#include "ui/platform/scripted_platform.h"
#include "ui/window.h"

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

// The monkey's checks catch what they are there for.
TEST(Monkey, ScreenCheckFindsNanAndInfButNotWords) {
  const struct {
    const char* text;
    bool fault;
  } cases[] = {
      {"S/P Bearing =  NaN Degrees", true},
      {"Distance = %Inf Miles", true},
      {"-nan", true},
      {"infinity", true},
      {"Fernando de Noronha", false},
      {"PREFIX NAN", false},
      {"Information", false},
      {"Sinai Inf.", true},
  };
  for (const auto& c : cases) {
    Screen screen;
    for (int i = 0; c.text[i] != '\0'; ++i) screen.cells[11][9 + i].character = static_cast<std::uint8_t>(c.text[i]);
    EXPECT_EQ(!ScreenFaults(screen).empty(), c.fault) << c.text;
  }
  Screen screen;
  screen.cursorVisible = true;
  screen.cursorColumn = 81;
  EXPECT_NE(ScreenFaults(screen), "");
  // The bottom row may hold the frame's edge (with the browser's junction), never a text.
  Screen bottom;
  for (int column = 1; column <= kScreenColumns; ++column) bottom.cells[24][column - 1].character = 205;
  bottom.cells[24][20].character = 207;
  EXPECT_EQ(ScreenFaults(bottom), "");
  bottom.cells[24][30].character = 'x';
  EXPECT_NE(ScreenFaults(bottom), "");
}

// Keys from a list; as it hands out key number `at` (from 0) it does something to the program or its files.
class MischiefSource : public KeySource {
 public:
  MischiefSource(std::vector<std::string> keys, std::size_t at, std::function<void()> mischief)
      : keys_(std::move(keys)), at_(at), mischief_(std::move(mischief)) {}
  std::optional<std::string> NextKey() override {
    if (next_ == at_) mischief_();
    if (next_ >= keys_.size()) return std::nullopt;
    return keys_[next_++];
  }
  std::optional<std::string> PolledKey() override { return std::nullopt; }
  unsigned Choose(unsigned) override { return 1; }

 private:
  std::vector<std::string> keys_;
  std::size_t at_;
  std::size_t next_ = 0;
  std::function<void()> mischief_;
};

TEST(Monkey, RunChecksFindBrokenFilesAndDrawingOffTheScreen) {
  const struct {
    const char* fault;
    std::function<void()> mischief;
  } cases[] = {
      {"Dx.dat is incomplete", [] { std::filesystem::resize_file("Dx.dat", 134 * 3 + 5); }},
      {"Config.dat is incomplete", [] { std::filesystem::resize_file("Config.dat", 20); }},
      {"Dx.dat has disappeared", [] { std::filesystem::remove("Dx.dat"); }},
      {"drawn off the 80 x 25 screen", [] { PutCellChar(26, 1, 'x'); }},
  };
  for (const auto& c : cases) {
    TempDirectory directory;
    directory.WorkInside();
    MischiefSource source({ExtendedKeyText(kScanDown), ExtendedKeyText(kScanUp), kEnterKey}, 1, c.mischief);
    const MonkeyResult result = RunProgramMonkey(source, StartState::kPrinterDatabase);
    EXPECT_NE(result.failure.find(c.fault), std::string::npos) << result.failure;
    EXPECT_EQ(result.keysRead, 2u) << c.fault;  // the fault came with the second key: no third is read
  }
}

}  // namespace

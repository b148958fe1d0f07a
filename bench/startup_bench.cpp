// Start-up to the main menu on the scripted platform: configuration read, a full prefix
// database loaded, the title window and the first menu drawn.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/main_menu.h"
#include "app/startup.h"
#include "support/prefix_tables.h"
#include "support/station_files.h"
#include "ui/platform/scripted_platform.h"
#include "ui/program_state.h"

namespace {

// A directory with a configuration and a database of 450 records, made once.
std::string PrepareDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tarvolin-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) std::abort();
  std::ofstream(pattern + "/Config.dat", std::ios::binary) << kPrinterConfig;
  std::ofstream(pattern + "/Dx.dat", std::ios::binary)
      << PrefixFileBytes(std::vector<PrefixRecord>(450), StoredLine::kBlank);
  return pattern;
}

void BM_StartToMainMenu(benchmark::State& state) {
  static const std::string directory = PrepareDirectory();
  std::filesystem::current_path(directory);
  for (auto _ : state) {
    ScriptedPlatform platform;  // no keys: the run ends at the first key read, in the main menu
    SetPlatform(&platform);
    State() = ProgramState{};
    benchmark::DoNotOptimize(RunProgram());
    SetPlatform(nullptr);
  }
}
BENCHMARK(BM_StartToMainMenu)->Unit(benchmark::kMicrosecond);

}  // namespace

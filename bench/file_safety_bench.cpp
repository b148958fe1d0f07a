// What the data-directory lock and the check before a save cost: the lock is taken once at
// start, the check (is "Dx.dat" still the file that was loaded?) runs before every save.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "files/directory_lock.h"
#include "files/file_identity.h"

namespace {

// A directory with a "Dx.dat" of 450 records, made once.
std::string PrepareDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tarvolin-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) std::abort();
  std::ofstream(pattern + "/Dx.dat", std::ios::binary) << std::string(450 * 134, 'r');
  return pattern;
}

const std::string& Directory() {
  static const std::string directory = PrepareDirectory();
  return directory;
}

void BM_LockDataDirectory(benchmark::State& state) {
  std::string message;
  for (auto _ : state) {
    DirectoryLock lock;
    if (!lock.Take(Directory(), message)) state.SkipWithError(message.c_str());
    benchmark::DoNotOptimize(lock.Held());
  }
}
BENCHMARK(BM_LockDataDirectory)->Unit(benchmark::kMicrosecond);

void BM_CheckBeforeSave(benchmark::State& state) {
  const std::string file = Directory() + "/Dx.dat";
  FileIdentity loaded;
  if (!CurrentIdentity(file, loaded)) state.SkipWithError("no Dx.dat");
  for (auto _ : state) {
    FileIdentity current;
    const bool same = CurrentIdentity(file, current) && SameIdentity(current, loaded);
    benchmark::DoNotOptimize(same);
  }
}
BENCHMARK(BM_CheckBeforeSave)->Unit(benchmark::kMicrosecond);

}  // namespace

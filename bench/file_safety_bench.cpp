// What the data-directory lock and the check before a save cost: the lock is taken once at
// start, the check (is "Dx.dat" still the file that was loaded?) runs before every save. And
// what the backups at the quit cost, with a usual database and with a 5 GiB sparse one.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/confirm_quit.h"
#include "files/directory_lock.h"
#include "files/file_identity.h"
#include "files/safe_copy.h"
#include "files/safe_save.h"
#include "support/station_files.h"

namespace {

// A directory with a "Dx.dat" of 450 records, made once.
std::string PrepareDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tarvolin-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) std::abort();
  std::ofstream(pattern + "/Dx.dat", std::ios::binary) << std::string(450 * 134, 'r');
  return pattern;
}

// A directory made for the run and removed at its end.
struct RunDirectory {
  std::string path;
  ~RunDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

const std::string& Directory() {
  static const RunDirectory directory{PrepareDirectory()};
  return directory.path;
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

constexpr off_t kSparseLength = off_t{5} << 30;

// A directory with a 5 GiB "Dx.dat" made as truncate makes it, with 4 KiB of records at its
// start, in its middle and at its end, and a "Config.dat".
std::string PrepareSparseDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tarvolin-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) std::abort();
  const int fd = open((pattern + "/Dx.dat").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const std::string records(4096, 'r');
  if (fd < 0 || ftruncate(fd, kSparseLength) != 0) std::abort();
  for (const off_t at : {off_t{0}, kSparseLength / 2, kSparseLength - 4096}) {
    if (pwrite(fd, records.data(), records.size(), at) != 4096) std::abort();
  }
  close(fd);
  std::ofstream(pattern + "/Config.dat", std::ios::binary) << kPrinterConfig;
  return pattern;
}

const std::string& SparseDirectory() {
  static const RunDirectory directory{PrepareSparseDirectory()};
  return directory.path;
}

// The quit's backups (MakeMissingBackups) in the directory of the 5 GiB Dx.dat: Dx.dat gets
// none (larger than 64 MiB, the window says so), Config.dat gets its backup.
void BM_QuitBackupsOfA5GiBSparseDatabase(benchmark::State& state) {
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(SparseDirectory());
  for (auto _ : state) {
    const std::vector<std::string> failures = MakeMissingBackups();
    if (failures.size() != 1) state.SkipWithError("expected the refusal of Dx.dat's backup");
    state.PauseTiming();
    std::filesystem::remove("Config.BAK");
    state.ResumeTiming();
  }
  std::filesystem::current_path(before);
}
BENCHMARK(BM_QuitBackupsOfA5GiBSparseDatabase)->Unit(benchmark::kMillisecond);

// One copy of source made and removed again for each iteration; the copy alone is timed.
void TimeCopies(benchmark::State& state, const std::string& source, const std::string& copy, CopyLimits limits) {
  for (auto _ : state) {
    SaveOutcome outcome;
    CopyFileSafely(source, copy, outcome, SystemFileLayer(), limits);
    if (!outcome.saved) state.SkipWithError(outcome.message.c_str());
    state.PauseTiming();
    std::filesystem::remove(copy);
    state.ResumeTiming();
  }
}

// The same 5 GiB file copied whole, without the limit: only its 12 KiB of data are written.
void BM_CopyA5GiBSparseFile(benchmark::State& state) {
  TimeCopies(state, SparseDirectory() + "/Dx.dat", SparseDirectory() + "/copy.dat", CopyLimits{kWholeFile, kWholeFile});
}
BENCHMARK(BM_CopyA5GiBSparseFile)->Unit(benchmark::kMillisecond);

// The usual backup at the quit: a copy of a database of 450 records.
void BM_BackupOfA450RecordDatabase(benchmark::State& state) {
  TimeCopies(state, Directory() + "/Dx.dat", Directory() + "/Dx.BAK", CopyLimits{});
}
BENCHMARK(BM_BackupOfA450RecordDatabase)->Unit(benchmark::kMillisecond);

}  // namespace

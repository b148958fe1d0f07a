// The country file for call signs: loading the installed cty.dat, one lookup, and tarvolin-calc
// resolving 100 000 calls from stdin with the paths from a home station; a call of a million
// characters against a country file with an alias as long; and the built tarvolin-calc writing a
// million calls as JSON Lines, with its peak memory.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "calc/calc_run.h"
#include "calc_in_process.h"
#include "files/safe_save.h"
#include "prefixdb/call_resolver.h"

namespace {

std::string CountryFileText() {
  std::string text;
  std::string message;
  if (!ReadWholeFile(kDefaultCtyPath, text, message)) std::abort();
  return text;
}

// `count` calls of many entities, a few with a place prefix, an operating suffix or /MM.
std::string ManyCalls(int count = 100000) {
  static const char* const kPrefixes[] = {"K", "W",  "N",  "AA", "G",  "M",  "DL", "JA", "VE", "VK", "EA", "F",
                                          "I", "PY", "LU", "ZS", "UA", "SP", "OH", "SM", "LA", "OK", "HA", "YO"};
  std::string calls;
  for (int i = 0; i < count; ++i) {
    std::string call = kPrefixes[i % 24] + std::to_string(i % 10);
    for (int n = i, letters = 0; letters < 3; ++letters, n /= 26) call += static_cast<char>('A' + n % 26);
    if (i % 7 == 0) call += "/P";
    if (i % 11 == 0) call = "VP9/" + call;
    if (i % 101 == 0) call += "/MM";
    calls += call + '\n';
  }
  return calls;
}

void BM_LoadCountryFile(benchmark::State& state) {
  for (auto _ : state) {
    auto table = std::make_unique<CallTable>();
    std::vector<std::string> warnings;
    BuildCallTable(CountryFileText(), *table, warnings);
    benchmark::DoNotOptimize(CallIndexSize(table->prefixes));
    state.PauseTiming();  // freeing the table is not part of loading it
    table.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadCountryFile)->Unit(benchmark::kMillisecond);

void BM_ResolveCall(benchmark::State& state) {
  CallTable table;
  std::vector<std::string> warnings;
  BuildCallTable(CountryFileText(), table, warnings);
  for (auto _ : state) benchmark::DoNotOptimize(ResolveCall(table, "K1ABC/VP9").entity);
}
BENCHMARK(BM_ResolveCall);

void BM_CallCommand100kFromStdin(benchmark::State& state) {
  const std::string calls = ManyCalls();
  const std::string config = (std::filesystem::temp_directory_path() / "tarvolin-bench-Config.dat").string();
  std::ofstream(config, std::ios::binary) << "\"40.00 N.\",\"75.00 W.\",\"U\",\"\",\"4\"\r\n";
  for (auto _ : state) RunCalcOnStdin(state, {"--config", config, "--csv", "call", "-"}, calls);
  std::filesystem::remove(config);
}
BENCHMARK(BM_CallCommand100kFromStdin)->Unit(benchmark::kMillisecond);

constexpr std::size_t kMillion = 1000000;

// The installed country file with an entity whose one alias is a million characters long.
std::string CountryFileWithLongAlias() {
  return CountryFileText() + "Long Alias:  1:  1:  NA:  1.00:  1.00:  0.0:  KL:\n    K" +
         std::string(kMillion - 1, '1') + ";\n";
}

// The resolver alone: every start of the call up to the alias's length is looked at once.
void BM_ResolveMillionCharacterCall(benchmark::State& state) {
  CallTable table;
  std::vector<std::string> warnings;
  BuildCallTable(CountryFileWithLongAlias(), table, warnings);
  const std::string call = "K" + std::string(kMillion - 1, '1');
  for (auto _ : state) benchmark::DoNotOptimize(ResolveCall(table, call).matched.size());
}
BENCHMARK(BM_ResolveMillionCharacterCall)->Unit(benchmark::kMillisecond);

// The whole command on that call: refused at once for its length, the country file not yet read.
void BM_CallCommandMillionCharacterCall(benchmark::State& state) {
  const std::string cty = (std::filesystem::temp_directory_path() / "tarvolin-bench-cty.dat").string();
  std::ofstream(cty, std::ios::binary) << CountryFileWithLongAlias();
  const std::string call = "K" + std::string(kMillion - 1, '1');
  for (auto _ : state) {
    std::ostringstream out;
    std::ostringstream err;
    CalcSession session;
    session.out = &out;
    session.err = &err;
    if (RunCalc({"--cty", cty, "call", call}, session) != 2) state.SkipWithError("the call was not refused");
    benchmark::DoNotOptimize(err.str().size());
  }
  std::filesystem::remove(cty);
}
BENCHMARK(BM_CallCommandMillionCharacterCall)->Unit(benchmark::kMillisecond);

// VmHWM of /proc/<pid>/status in kB, the peak resident memory of the program the process runs
// now (what it had before its exec not counted); 0 when it cannot be read.
long PeakResidentKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return 0;
}

// The built program over a million calls on stdin, --json (JSON Lines) to /dev/null, with the
// paths from a home station: the time from the fork to its end, and its peak resident memory
// (peak_MB: VmHWM, read every 2 ms while it runs; it only grows, so the last reading is the peak
// but for the last 2 ms).
void BM_CallJsonMillionFromStdin(benchmark::State& state) {
  const auto folder = std::filesystem::temp_directory_path();
  const std::string calls = (folder / "tarvolin-bench-calls.txt").string();
  const std::string config = (folder / "tarvolin-bench-json-Config.dat").string();
  std::ofstream(calls, std::ios::binary) << ManyCalls(int(kMillion));
  std::ofstream(config, std::ios::binary) << "\"40.00 N.\",\"75.00 W.\",\"U\",\"\",\"4\"\r\n";
  long peakKb = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
      const int in = open(calls.c_str(), O_RDONLY);
      const int null = open("/dev/null", O_WRONLY);
      dup2(in, STDIN_FILENO);
      dup2(null, STDOUT_FILENO);
      dup2(null, STDERR_FILENO);
      execl(TARVOLIN_CALC, TARVOLIN_CALC, "--config", config.c_str(), "--json", "call", "-", nullptr);
      _exit(127);
    }
    int status = 0;
    long runKb = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
      runKb = std::max(runKb, PeakResidentKb(child));
      usleep(2000);
    }
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    // Some calls end in /MM: every one has an entity or is a mobile, so the status is 0.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("tarvolin-calc did not end with 0");
    peakKb = std::max(peakKb, runKb);
  }
  state.counters["peak_MB"] = double(peakKb) / 1024;
  std::filesystem::remove(calls);
  std::filesystem::remove(config);
}
BENCHMARK(BM_CallJsonMillionFromStdin)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

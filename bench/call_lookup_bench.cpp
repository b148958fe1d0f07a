// The country file for call signs: loading the installed cty.dat, one lookup, and tarvolin-calc
// resolving 100 000 calls from stdin with the paths from a home station.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "bench/calc_in_process.h"
#include "files/safe_save.h"
#include "prefixdb/call_resolver.h"
#include "tools/calc/calc_run.h"

namespace {

std::string CountryFileText() {
  std::string text;
  std::string message;
  if (!ReadWholeFile(kDefaultCtyPath, text, message)) std::abort();
  return text;
}

// 100 000 calls of many entities, a few with a place prefix, an operating suffix or /MM.
std::string ManyCalls() {
  static const char* const kPrefixes[] = {"K",  "W",  "N",  "AA", "G",  "M",  "DL", "JA", "VE", "VK", "EA", "F",
                                          "I",  "PY", "LU", "ZS", "UA", "SP", "OH", "SM", "LA", "OK", "HA", "YO"};
  std::string calls;
  for (int i = 0; i < 100000; ++i) {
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

}  // namespace

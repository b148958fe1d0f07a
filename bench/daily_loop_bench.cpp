// The operator's daily loop: 100 000 cluster spots through "spots --csv", a log of 100 000
// contacts read and summed up, and the gray-line windows of two places over 30 days.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "calc/calc_run.h"
#include "calc_in_process.h"
#include "files/safe_save.h"
#include "geo/angles.h"
#include "logbook/adif_reader.h"
#include "logbook/worked_entities.h"
#include "prefixdb/call_resolver.h"
#include "sun/gray_line_path.h"

namespace {

const char* const kCalls[] = {"JA1ABC", "VP2EAA", "K1ABC/VP9", "DL1XYZ", "G4ABC",  "VK2XX", "ZS6AB",
                              "PY2ZZ",  "LU1AA",  "UA9ABC",    "9M2AB",  "EA8/F4", "W6ABC", "Q1ABC"};
const char* const kFrequencies[] = {"1840.0",  "3525.0",  "7005.5",  "10110.0", "14025.0",
                                    "18080.0", "21074.0", "24915.0", "28074.0", "50313.0"};

// 100 000 spots of many entities and bands, every hundredth line a greeting.
std::string ManySpots() {
  std::string spots;
  for (int i = 0; i < 100000; ++i) {
    if (i % 100 == 0) {
      spots += "Hello from the cluster\n";
      continue;
    }
    char line[160];
    std::snprintf(line, sizeof line, "DX de W3LPL:  %9s  %-12s  CQ                       %02d%02dZ%s\n",
                  kFrequencies[i % 10], kCalls[i % 14], i % 24, i % 60, i % 3 == 0 ? " FN20" : "");
    spots += line;
  }
  return spots;
}

// 100 000 contacts as a logger writes them, half with a DXCC field.
std::string ManyContacts() {
  std::string log = "made for the benchmark\n<ADIF_VER:5>3.1.0 <EOH>\n";
  for (int i = 0; i < 100000; ++i) {
    const std::string call = kCalls[i % 14];
    log += "<CALL:" + std::to_string(call.size()) + ">" + call + " <QSO_DATE:8>20231215 <TIME_ON:4>1234 " +
           "<BAND:3>20m <MODE:2>CW <RST_SENT:3>599 <RST_RCVD:3>599 <QSL_RCVD:1>" + (i % 2 ? "Y" : "N") +
           (i % 2 ? " <DXCC:3>291" : "") + " <EOR>\n";
  }
  return log;
}

void BM_SpotsCommand100kCsv(benchmark::State& state) {
  const std::string spots = ManySpots();
  const std::string config = (std::filesystem::temp_directory_path() / "tarvolin-bench-spots-Config.dat").string();
  std::ofstream(config, std::ios::binary) << "\"40.00 N.\",\"75.00 W.\",\"U\",\"\",\"4\"\r\n";
  for (auto _ : state)
    RunCalcOnStdin(state, {"--config", config, "--csv", "spots", "--flux", "150"}, spots, {12, 21, 2026});
  std::filesystem::remove(config);
}
BENCHMARK(BM_SpotsCommand100kCsv)->Unit(benchmark::kMillisecond);

void BM_ReadAdifLog100k(benchmark::State& state) {
  const std::string log = ManyContacts();
  std::string text;
  std::string message;
  if (!ReadWholeFile(kDefaultCtyPath, text, message)) {
    state.SkipWithError(message.c_str());
    return;
  }
  CallTable table;
  std::vector<std::string> warnings;
  BuildCallTable(text, table, warnings);
  for (auto _ : state) {
    const LogSummary summary = SummariseLog(ReadAdif(log), table, LogChoice{});
    benchmark::DoNotOptimize(summary.recordsUsed);
  }
}
BENCHMARK(BM_ReadAdifLog100k)->Unit(benchmark::kMillisecond);

// "x" then `range(0)` broken specifiers "<A:x" and no ">" anywhere: each one once searched the
// rest of the file for its ">".
void BM_ReadAdifBrokenSpecifiers(benchmark::State& state) {
  std::string log = "x";
  for (std::int64_t i = 0; i < state.range(0); ++i) log += "<A:x";
  for (auto _ : state) benchmark::DoNotOptimize(ReadAdif(log).skipped.size());
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(log.size()));
}
BENCHMARK(BM_ReadAdifBrokenSpecifiers)->Arg(400000)->Arg(1600000)->Unit(benchmark::kMillisecond);

void BM_GrayLinePath30Days(benchmark::State& state) {
  const GeoPoint home{DegToRad(40), DegToRad(75)};
  const GeoPoint tokyo{DegToRad(35.7f), DegToRad(-139.7f)};
  std::vector<int> days;
  for (int day = 340; day < 370; ++day) days.push_back((day - 1) % 365 + 1);
  for (auto _ : state) benchmark::DoNotOptimize(ComputeGrayLinePathWindows(home, tokyo, days).size());
}
BENCHMARK(BM_GrayLinePath30Days)->Unit(benchmark::kMicrosecond);

}  // namespace

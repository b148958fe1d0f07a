// The Beam Heading Table over a full database of 450 entries on the scripted platform: the
// origin chosen in the menu, then every page computed and sent to the printer (the printed
// lines are kept in memory, so no printer file and no flush are timed).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/program_state_init.h"
#include "screens/geo/print_beam_heading_chart.h"
#include "support/prefix_tables.h"
#include "ui/platform/scripted_platform.h"
#include "ui/program_state.h"

namespace {

void FillFullTable() {
  std::vector<PrefixRecord> records;
  for (int i = 1; i <= kMaxPrefixRecords; ++i) {
    records.push_back(RecordOf("P" + std::to_string(i % 1000), std::string(28, 'C'), 0, std::string(10, 'E'),
                               static_cast<float>(i % 180) - 89.5f, static_cast<float>((i * 7) % 360) - 179.5f));
  }
  FillTable(records);
}

void BM_BeamHeadingChart450(benchmark::State& state) {
  FillFullTable();
  std::size_t lines = 0;
  for (auto _ : state) {
    ScriptedPlatform platform({"\r"});  // Enter: the home location is the origin
    SetPlatform(&platform);
    State() = ProgramState{};
    FillFixedTables(State(), CalendarDate{6, 15, 2024});
    State().homeLatitude = 40;
    State().homeLongitude = 75;
    State().pageBreak = "\f";
    PrintBeamHeadingChart();
    lines = platform.Printed().size();
    SetPlatform(nullptr);
  }
  state.counters["printed"] = static_cast<double>(lines);
}
BENCHMARK(BM_BeamHeadingChart450)->Unit(benchmark::kMillisecond);

}  // namespace

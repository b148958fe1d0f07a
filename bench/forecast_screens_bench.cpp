// The two forecast screens end to end on the scripted platform: every key from the solar flux
// to the finished result screen, forecast computed and drawn. The whole dialog's time bounds
// the time any one of its keys takes, the last one (which computes and draws) included.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/program_state_init.h"
#include "screens/propagation/show_path_forecast.h"
#include "screens/propagation/show_radial_muf.h"
#include "ui/keys.h"
#include "ui/platform/scripted_platform.h"
#include "ui/program_state.h"
#include "ui/screen.h"
#include "ui/window.h"

namespace {

const std::string kDown = ExtendedKeyText(kScanDown);

void Typed(std::vector<std::string>& keys, const std::string& text) {
  for (const std::string& key : TypedKeys(text)) keys.push_back(key);
  keys.push_back(kEnterKey);
}

// Flux 150, today's date, and the chooser's " Lat. - Lon. " way for each place.
std::vector<std::string> PathKeys() {
  std::vector<std::string> keys;
  Typed(keys, "150");
  keys.push_back(kEnterKey);
  for (const char* place : {"34\r118", "51.5\r.1"}) {
    keys.insert(keys.end(), {kDown, kDown, kDown, kEnterKey});
    Typed(keys, place);
  }
  return keys;
}

// Flux 150, today's date and hour, the centre as latitude and longitude, 2.5 hops.
std::vector<std::string> RadialKeys() {
  std::vector<std::string> keys;
  Typed(keys, "150");
  keys.insert(keys.end(), {kEnterKey, kEnterKey, kDown, kDown, kDown, kEnterKey});
  Typed(keys, "34\r118");
  Typed(keys, "2.5");
  return keys;
}

// Runs the screen on a fresh scripted platform until its keys run out at the result screen.
void RunScreen(benchmark::State& state, const std::vector<std::string>& keys, void (*screen)(), bool itu = false) {
  for (auto _ : state) {
    ScriptedPlatform platform(keys);
    platform.SetToday(CalendarDate{3, 16, 2023});
    SetPlatform(&platform);
    State() = ProgramState{};
    State().ituForecast = itu;
    FillFixedTables(State(), CalendarDate{3, 16, 2023});
    TheScreen() = Screen{};
    DrawOuterFrame();
    try {
      screen();
    } catch (const ProgramEnd&) {
    }
    if (!platform.RanOutOfKeys()) state.SkipWithError("the screen left before its result");
    SetPlatform(nullptr);
  }
}

void ShortPath() { ShowPathForecast(false); }

void BM_PathForecastScreen(benchmark::State& state) { RunScreen(state, PathKeys(), ShortPath); }
BENCHMARK(BM_PathForecastScreen)->Unit(benchmark::kMicrosecond);

// The same with --model itu, the station's signal computed with the result, then (B)ands drawn.
std::vector<std::string> PathKeysAndBands() {
  std::vector<std::string> keys = PathKeys();
  keys.push_back("B");
  return keys;
}
void BM_ItuPathForecastScreenAndBands(benchmark::State& state) {
  RunScreen(state, PathKeysAndBands(), ShortPath, true);
}
BENCHMARK(BM_ItuPathForecastScreenAndBands)->Unit(benchmark::kMicrosecond);

void BM_RadialMufScreen(benchmark::State& state) { RunScreen(state, RadialKeys(), ShowRadialMuf); }
BENCHMARK(BM_RadialMufScreen)->Unit(benchmark::kMicrosecond);

}  // namespace

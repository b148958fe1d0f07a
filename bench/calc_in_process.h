#pragma once
// tarvolin-calc run in the benchmark's process on a text given as its stdin, once per
// iteration of a benchmark's loop.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "support/calc_in_process.h"

// One run; a run that does not end with status 0 stops the benchmark with its stderr.
inline void RunCalcOnStdin(benchmark::State& state, const std::vector<std::string>& arguments, const std::string& input,
                           const CalendarDate& today = {}) {
  CalcSession session;
  session.today = today;
  const CalcResult result = RunCalcInProcess(arguments, input, session);
  if (result.status != 0) state.SkipWithError(result.err.c_str());
  benchmark::DoNotOptimize(result.out.size());
}

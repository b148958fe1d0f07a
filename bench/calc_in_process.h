#pragma once
// tarvolin-calc run in the benchmark's process on a text given as its stdin, once per
// iteration of a benchmark's loop.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "tools/calc/calc_run.h"

// One run; a run that does not end with status 0 stops the benchmark with its stderr.
inline void RunCalcOnStdin(benchmark::State& state, const std::vector<std::string>& arguments, const std::string& input,
                           const CalendarDate& today = {}) {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  CalcSession session;
  session.in = &in;
  session.out = &out;
  session.err = &err;
  session.today = today;
  if (RunCalc(arguments, session) != 0) state.SkipWithError(err.str().c_str());
  benchmark::DoNotOptimize(out.str().size());
}

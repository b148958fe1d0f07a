// tarvolin-calc: the program's figures for scripts, loggers and web pages.
#include <ctime>
#include <iostream>

#include "tools/calc/calc_run.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);  // whole files of calls pass through stdin and stdout
  CalcSession session;
  session.out = &std::cout;
  session.err = &std::cerr;
  session.in = &std::cin;
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  session.today.year = utc.tm_year + 1900;
  session.today.month = utc.tm_mon + 1;
  session.today.day = utc.tm_mday;
  session.utcHour = utc.tm_hour;
  return RunCalc(std::vector<std::string>(argv + 1, argv + argc), session);
}

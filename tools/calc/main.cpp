// tarvolin-calc: the program's figures for scripts, loggers and web pages.
#include <ctime>
#include <iostream>

#include "tools/calc/calc_run.h"

int main(int argc, char** argv) {
  CalcSession session;
  session.out = &std::cout;
  session.err = &std::cerr;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  session.today.year = local.tm_year + 1900;
  session.today.month = local.tm_mon + 1;
  session.today.day = local.tm_mday;
  session.now = now;
  return RunCalc(std::vector<std::string>(argv + 1, argv + argc), session);
}

#pragma once
// tarvolin-calc without a process: the arguments after the program name, the streams and
// today's date in the session; returns the exit status (0, 1 for a failure, 2 for bad input).
#include <string>
#include <vector>

#include "calc/calc_session.h"

int RunCalc(const std::vector<std::string>& arguments, CalcSession session);

#pragma once
// The full-screen program's "--model" option: which model its forecasts use.
#include <string>

// Reads "--model classic", "--model itu" or "--model=itu" among the command-line arguments
// (the last one given counts); arguments it does not know are left to others. ituForecast is
// set true for itu. False with a one-line message for a missing or unknown model name.
bool ReadForecastModelOption(int argc, const char* const* argv, bool& ituForecast, std::string& message);

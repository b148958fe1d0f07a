#pragma once
// --model on the program's command line: which model its forecasts use.
#include <string>
#include <vector>

// Takes "--model classic", "--model itu" or "--model=itu" out of the arguments (those after
// the program's name; the last one given counts) and sets ituForecast true for itu. False, with
// a one-line message, for a missing or unknown model name; the other arguments are left as
// they were, in their order.
bool TakeForecastModelOption(std::vector<std::string>& arguments, bool& ituForecast, std::string& message);

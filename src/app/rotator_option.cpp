#include "app/rotator_option.h"

bool TakeRotatorOption(std::vector<std::string>& arguments, bool& given, std::string& rotator, std::string& message) {
  const std::string option = "--rotator";
  std::vector<std::string> rest;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    const bool joined = argument.rfind(option + "=", 0) == 0;
    if (argument != option && !joined) {
      rest.push_back(argument);
      continue;
    }
    if (given) {
      message = option + " is given twice";
      return false;
    }
    if (!joined && i + 1 == arguments.size()) {
      message = option + ": expected MODEL[:DEVICE] after it";
      return false;
    }
    rotator = joined ? argument.substr(option.size() + 1) : arguments[++i];
    given = true;
  }
  arguments = rest;
  return true;
}

#include "app/kilometres_option.h"

#include "base/text.h"

namespace {
const std::string kOption = "--km";

bool StartsWith(const std::string& text, const std::string& start) { return text.compare(0, start.size(), start) == 0; }
}  // namespace

bool TakeKilometresOption(std::vector<std::string>& arguments, bool& kilometres, std::string& message) {
  std::vector<std::string> rest;
  bool given = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (StartsWith(argument, kOption + "=")) {
      message = kOption + " takes no value, got " + QuotedInput(argument.substr(kOption.size() + 1));
      return false;
    }
    if (argument != kOption) {
      rest.push_back(argument);
      continue;
    }
    if (given) {
      message = kOption + " is given twice";
      return false;
    }
    given = true;
    if (i + 1 < arguments.size() && !StartsWith(arguments[i + 1], "-")) {
      message = kOption + " takes no value, got " + QuotedInput(arguments[i + 1]);
      return false;
    }
  }
  arguments = rest;
  if (given) kilometres = true;
  return true;
}

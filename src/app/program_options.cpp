#include "app/program_options.h"

bool ReadProgramOptions(const std::vector<std::string>& arguments, ProgramOptions& options, std::string& message) {
  const std::string option = "--rotator";
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& word = arguments[i];
    if (word == option) {
      if (i + 1 == arguments.size()) {
        message = "--rotator: expected MODEL[:DEVICE] after it";
        return false;
      }
      options.rotator = arguments[++i];
    } else if (word.rfind(option + "=", 0) == 0) {
      options.rotator = word.substr(option.size() + 1);
    } else {
      message = "unknown argument \"" + word + "\": the program takes only --rotator MODEL[:DEVICE]";
      return false;
    }
    options.rotatorGiven = true;
  }
  return true;
}

#include "app/forecast_model_option.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(ForecastModelOption, ReadsTheModelAndLeavesOtherArgumentsAlone) {
  struct Case {
    std::vector<const char*> arguments;  // after the program name
    bool accepted;
    bool itu;
    const char* message;
  };
  const Case cases[] = {
      {{}, true, false, ""},
      {{"--model", "itu"}, true, true, ""},
      {{"--model=itu"}, true, true, ""},
      {{"--model", "classic"}, true, false, ""},
      {{"--model", "itu", "--model", "classic"}, true, false, ""},  // the last one counts
      {{"--dir", "/tmp", "--model", "itu", "--km"}, true, true, ""},
      {{"--model"}, false, false, "--model: expected classic or itu after it"},
      {{"--model", "ITU"}, false, false, "--model: expected classic or itu, got \"ITU\""},
      {{"--model="}, false, false, "--model: expected classic or itu, got \"\""},
  };
  for (const Case& c : cases) {
    std::vector<const char*> argv = {"tarvolin"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    bool itu = false;
    std::string message;
    EXPECT_EQ(ReadForecastModelOption(int(argv.size()), argv.data(), itu, message), c.accepted) << argv.size();
    EXPECT_EQ(itu, c.itu) << argv.size();
    EXPECT_EQ(message, c.message);
  }
}

}  // namespace

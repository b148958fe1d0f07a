#include "app/forecast_model_option.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ForecastModelOption, TakesTheModelAndLeavesOtherArgumentsAlone) {
  struct Case {
    std::vector<std::string> arguments;  // after the program name
    bool accepted;
    bool itu;
    std::vector<std::string> left;
    const char* message;
  };
  const Case cases[] = {
      {{}, true, false, {}, ""},
      {{"--model", "itu"}, true, true, {}, ""},
      {{"--model=itu"}, true, true, {}, ""},
      {{"--model", "classic"}, true, false, {}, ""},
      {{"--model", "itu", "--model", "classic"}, true, false, {}, ""},  // the last one counts
      {{"--km", "--model", "itu", "--dir", "/tmp"}, true, true, {"--km", "--dir", "/tmp"}, ""},
      {{"--model"}, false, false, {"--model"}, "--model: expected classic or itu after it"},
      {{"--model", "ITU"}, false, false, {"--model", "ITU"}, "--model: expected classic or itu, got \"ITU\""},
      {{"--model="}, false, false, {"--model="}, "--model: expected classic or itu, got \"\""},
  };
  for (const Case& c : cases) {
    std::vector<std::string> arguments = c.arguments;
    bool itu = false;
    std::string message;
    EXPECT_EQ(TakeForecastModelOption(arguments, itu, message), c.accepted) << c.arguments.size();
    EXPECT_EQ(itu, c.itu) << c.arguments.size();
    EXPECT_EQ(arguments, c.left) << c.arguments.size();
    EXPECT_EQ(message, c.message);
  }
}

}  // namespace

#include "app/forecast_model_option.h"

#include "base/text.h"
#include "propagation/forecast_model.h"

bool TakeForecastModelOption(std::vector<std::string>& arguments, bool& ituForecast, std::string& message) {
  const std::string option = "--model";
  std::vector<std::string> rest;
  bool itu = ituForecast;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    std::string name;
    if (argument == option) {
      if (i + 1 >= arguments.size()) {
        message = option + ": expected classic or itu after it";
        return false;
      }
      name = arguments[++i];
    } else if (argument.compare(0, option.size() + 1, option + "=") == 0) {
      name = argument.substr(option.size() + 1);
    } else {
      rest.push_back(argument);
      continue;
    }
    ForecastModel model = ForecastModel::classic;
    if (!ReadForecastModel(name, model)) {
      message = option + ": expected classic or itu, got " + QuotedInput(name);
      return false;
    }
    itu = model == ForecastModel::itu;
  }
  arguments = rest;
  ituForecast = itu;
  return true;
}

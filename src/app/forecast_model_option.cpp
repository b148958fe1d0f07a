#include "app/forecast_model_option.h"

#include "propagation/forecast_model.h"

bool ReadForecastModelOption(int argc, const char* const* argv, bool& ituForecast, std::string& message) {
  const std::string option = "--model";
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    std::string name;
    if (argument == option) {
      if (i + 1 >= argc) {
        message = "--model: expected classic or itu after it";
        return false;
      }
      name = argv[++i];
    } else if (argument.rfind(option + "=", 0) == 0) {
      name = argument.substr(option.size() + 1);
    } else {
      continue;
    }
    ForecastModel model = ForecastModel::classic;
    if (!ReadForecastModel(name, model)) {
      message = "--model: expected classic or itu, got \"" + name + "\"";
      return false;
    }
    ituForecast = model == ForecastModel::itu;
  }
  return true;
}

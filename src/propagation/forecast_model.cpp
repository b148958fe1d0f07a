#include "propagation/forecast_model.h"

std::string ForecastModelName(ForecastModel model) { return model == ForecastModel::itu ? "itu" : "classic"; }

bool ReadForecastModel(const std::string& name, ForecastModel& model) {
  if (name == "classic") {
    model = ForecastModel::classic;
  } else if (name == "itu") {
    model = ForecastModel::itu;
  } else {
    return false;
  }
  return true;
}

std::string ForecastModelLine(ForecastModel model) {
  return model == ForecastModel::itu ? "Model: itu (CCIR maps, ITU-R basic MUF)"
                                     : "Model: classic (the program's own formulas)";
}

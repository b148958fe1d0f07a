#include "propagation/forecast_model.h"

#include "propagation/path_forecast.h"

std::optional<ForecastModel> ForecastModelNamed(std::string_view name) {
  if (name == "classic") return ForecastModel::kClassic;
  return std::nullopt;
}

const char* ForecastModelNames() { return "classic"; }

std::array<float, 24> ForecastPathMuf(ForecastModel model, float txLatitude, float txLongitude, float rxLatitude,
                                      float rxLongitude, int month, float dayOfYear, float sunspotNumber) {
  switch (model) {
    case ForecastModel::kClassic:
      break;
  }
  return ComputePathForecast(txLatitude, txLongitude, rxLatitude, rxLongitude, false, month, dayOfYear,
                             sunspotNumber, SelectFotTable(sunspotNumber))
      .muf;
}

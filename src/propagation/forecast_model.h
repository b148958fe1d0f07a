#pragma once
// The forecast models a path's MUF can come from, chosen in one place. Angles are radians,
// latitude north positive, longitude WEST positive; hours UTC.
#include <array>
#include <optional>
#include <string_view>

enum class ForecastModel {
  kClassic,  // the program's own compact model (EvaluateMuf)
};

// The model of a name as the command line takes it ("classic"); nullopt for any other text.
std::optional<ForecastModel> ForecastModelNamed(std::string_view name);

// The names the command line takes, for its messages: "classic".
const char* ForecastModelNames();

// The short-path MUF (MHz) from the transmitter to the receiver for each UTC hour 0 ... 23, on
// day of year 1 ... 366 of month 1 ... 12, for sunspot number S.
std::array<float, 24> ForecastPathMuf(ForecastModel model, float txLatitude, float txLongitude, float rxLatitude,
                                      float rxLongitude, int month, float dayOfYear, float sunspotNumber);

#pragma once
// The two forecast models: the program's own ("classic", a handful of formulas, the default)
// and the second one ("itu": the CCIR maps of the F2 layer and the ITU-R basic MUF).
#include <string>

enum class ForecastModel { classic, itu };

// The name the command lines take and the outputs carry: "classic" or "itu".
std::string ForecastModelName(ForecastModel model);

// The model of a name as the command lines take it ("classic", "itu"); false for any other.
bool ReadForecastModel(const std::string& name, ForecastModel& model);

// One line naming the model, for the printed reports and the text outputs:
// "Model: classic (the program's own formulas)" or "Model: itu (CCIR maps, ITU-R basic MUF)".
std::string ForecastModelLine(ForecastModel model);

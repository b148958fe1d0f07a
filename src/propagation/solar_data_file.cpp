#include "propagation/solar_data_file.h"

#include "numtext/plain_text.h"

#include <sstream>
#include <vector>

namespace {

constexpr const char* kNames[] = {"flux", "a", "k"};

std::optional<SolarValue>& Slot(SolarData& data, int which) {
  return which == 0 ? data.flux : which == 1 ? data.aIndex : data.kIndex;
}

const std::optional<SolarValue>& Slot(const SolarData& data, int which) {
  return which == 0 ? data.flux : which == 1 ? data.aIndex : data.kIndex;
}

// The quoted fields of a line.
std::vector<std::string> FieldsOf(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t i = 0;
  while ((i = line.find('"', i)) != std::string::npos) {
    const std::size_t end = line.find('"', i + 1);
    if (end == std::string::npos) break;
    fields.push_back(line.substr(i + 1, end - i - 1));
    i = end + 1;
  }
  return fields;
}

}  // namespace

std::string EncodeSolarFile(const SolarData& data) {
  std::string text;
  for (int which = 0; which < 3; ++which) {
    const std::optional<SolarValue>& value = Slot(data, which);
    if (!value) continue;
    text += "\"" + std::string(kNames[which]) + "\",\"" + value->text + "\",\"" + SolarDateText(value->date) + "\"\r\n";
  }
  return text;
}

SolarData DecodeSolarFile(const std::string& text) {
  SolarData data;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    const std::vector<std::string> fields = FieldsOf(line);
    if (fields.size() != 3) continue;
    const std::optional<SolarDate> date = ReadSolarDate(fields[2]);
    double value = 0;
    if (!date || !ReadDecimalNumber(fields[1], value) || value < 0 || value > 10000) {
      continue;
    }
    for (int which = 0; which < 3; ++which) {
      if (fields[0] == kNames[which]) Slot(data, which) = SolarValue{fields[1], static_cast<float>(value), *date};
    }
  }
  return data;
}

SolarData MergeSolarBulletin(const SolarData& kept, const SolarBulletin& bulletin) {
  SolarData merged = kept;
  const std::optional<SolarValue>* given[] = {&bulletin.flux, &bulletin.aIndex, &bulletin.kIndex};
  for (int which = 0; which < 3; ++which) {
    const std::optional<SolarValue>& value = *given[which];
    std::optional<SolarValue>& slot = Slot(merged, which);
    if (value && (!slot || DaysBetween(slot->date, value->date) >= 0)) slot = value;
  }
  return merged;
}

#include "prefixdb/listed_places.h"

std::vector<ListedPlace> ListedPlacesOf(const PrefixTable& table) {
  std::vector<ListedPlace> places;
  places.reserve(static_cast<std::size_t>(table.recordCount > 0 ? table.recordCount : 0));
  for (int i = 1; i <= table.recordCount; ++i) {
    const PrefixRecord& record = table.records(i);
    places.push_back({record.prefix, record.country, record.continent, record.latitude, record.longitude});
  }
  return places;
}

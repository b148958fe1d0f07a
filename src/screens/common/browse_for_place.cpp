/*
 * Runs the record browser and turns the record number it gives back into that record's stored
 * coordinates.
 */
#include "screens/common/browse_for_place.h"

#include "geo/place_on_globe.h"
#include "prefixdb/prefix_table.h"
#include "screens/prefixdb/record_browser.h"
#include "ui/window.h"

std::optional<PlaceInDegrees> BrowseForPlace() {
  SetNormalColours();
  const std::optional<int> recordNumber = BrowseRecords();
  const PrefixTable& table = ThePrefixTable();
  // Record numbers count from 1, so 0 or a number past recordCount is turned away before it can
  // index the table.
  if (!recordNumber || *recordNumber < 1 || *recordNumber > table.recordCount) return std::nullopt;
  const PrefixRecord& record = table.records(*recordNumber);
  return PlaceInDegrees{LatitudeOrNaN(record.latitude), LongitudeOrNaN(record.longitude)};
}

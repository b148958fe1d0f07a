#include "screens/common/browse_for_place.h"

#include "geo/place_on_globe.h"
#include "prefixdb/prefix_table.h"
#include "screens/prefixdb/record_browser.h"
#include "ui/program_state.h"
#include "ui/window.h"

bool BrowseForPlace(float& latitudeDegrees, float& longitudeDegrees) {
  SetNormalColours();
  int recordNumber = 0;
  BrowseRecords(recordNumber);
  const PrefixTable& table = ThePrefixTable();
  if (State().escapeFlag || recordNumber < 1 || recordNumber > table.recordCount) return false;
  latitudeDegrees = LatitudeOrNaN(table.records(recordNumber).latitude);
  longitudeDegrees = LongitudeOrNaN(table.records(recordNumber).longitude);
  return true;
}

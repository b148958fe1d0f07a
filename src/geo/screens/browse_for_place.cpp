#include "geo/screens/browse_for_place.h"

#include "prefixdb/prefix_table.h"
#include "prefixdb/record_browser.h"
#include "ui/program_state.h"
#include "ui/window.h"

bool BrowseForPlace(float& latitudeDegrees, float& longitudeDegrees) {
  SetNormalColours();
  int recordNumber = 0;
  BrowseRecords(recordNumber);
  const PrefixTable& table = ThePrefixTable();
  if (State().escapeFlag || recordNumber < 1 || recordNumber > table.recordCount) return false;
  latitudeDegrees = table.records(recordNumber).latitude;
  longitudeDegrees = table.records(recordNumber).longitude;
  return true;
}

#pragma once
// A place picked from the record browser.

// Runs the record browser in the normal colours. True with the picked record's latitude and
// longitude in degrees as stored (north and WEST positive); false after Esc (escapeFlag true)
// or when no record of the table was given back, the outputs then unchanged.
bool BrowseForPlace(float& latitudeDegrees, float& longitudeDegrees);

#pragma once
// Picking a location from the prefix database by the beginning of its call-sign prefix.
#include <string>

// Offers, in table order, each record whose trimmed prefix begins with the typed text
// (case-sensitive). After Enter (escapeFlag false): latitude and longitude hold the record's
// coordinates in radians (north and WEST positive), country and prefix its trimmed texts.
// After Esc escapeFlag is true and the outputs are not to be used.
void SearchPrefix(float& latitude, float& longitude, std::string& country, std::string& prefix);

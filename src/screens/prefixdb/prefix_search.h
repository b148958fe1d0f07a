#pragma once
// Picking a location from the prefix database by the beginning of its call-sign prefix, or by
// a whole call sign.
#include <string>

// Offers, in table order, each record whose trimmed prefix begins with the typed text
// (case-sensitive). A typed text of more than 4 characters or with a "/" (the field takes 12)
// is a call sign instead: the records EntriesForCall gives for it with the country file of
// TheSearchCountryFile are offered. After Enter (escapeFlag false): latitude and longitude
// hold the record's coordinates in radians (north and WEST positive), country and prefix its
// trimmed texts.
// After Esc escapeFlag is true and the outputs are not to be used.
void SearchPrefix(float& latitude, float& longitude, std::string& country, std::string& prefix);

#pragma once
// Picking a location from the prefix database by the beginning of its call-sign prefix, or by
// a whole call sign.
#include <optional>
#include <string>

#include "geo/great_circle.h"

// The record taken: its coordinates in radians (north and WEST positive), its trimmed country
// and prefix.
struct PrefixPick {
  GeoPoint place;
  std::string country;
  std::string prefix;
};

// Offers, in table order, each record whose trimmed prefix begins with the typed text
// (case-sensitive). A typed text of more than 4 characters or with a "/" (the field takes 12)
// is a call sign instead: the records EntriesForCall gives for it with the country file of
// TheSearchCountryFile are offered. Gives the record taken with Enter, or nothing after Esc.
std::optional<PrefixPick> SearchPrefix();

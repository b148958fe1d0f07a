#pragma once
// The entries of a prefix table as the reports that list the database take them.
#include <vector>

#include "geo/listed_place.h"
#include "prefixdb/prefix_table.h"

// Entries 1 ... recordCount in table order: entry i is element i - 1.
std::vector<ListedPlace> ListedPlacesOf(const PrefixTable& table);

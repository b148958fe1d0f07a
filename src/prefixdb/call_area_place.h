#pragma once
// A place for the call area of an entity whose areas are states of different time zones, so that
// its local time can be that of the state: Australia's VK1 ... VK8. The call areas of the USA
// are left out: a call keeps its digit when its holder moves, so the digit tells no zone.
#include <optional>
#include <string>

#include "prefixdb/call_resolver.h"

struct CallAreaPlace {
  float latitude = 0;   // degrees, north positive
  float longitude = 0;  // degrees, WEST positive
};

// The place of the call's area when its entity has such a table: the area is a "/" part of a
// single digit ("VK6ABC/2" is in area 2), else the digit after the prefix that decided
// ("VK2ABC"). No value for another entity, an exact call or a call without an area digit.
std::optional<CallAreaPlace> PlaceOfCallArea(const CallResolution& resolution, const std::string& call);

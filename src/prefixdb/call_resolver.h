#pragma once
// Call signs to their country-file entity: an exact call ("=CALL") first, then the longest
// matching prefix. In a call with "/" the part that names a place decides (K1ABC/VP9 and
// VP9/K1ABC are Bermuda); the operating suffixes /P /M /A /B /J /R /QRP /QRPP /LH change
// nothing; a single digit is a call area (W1ABC/4 stays in its entity and takes the zones of
// the area when the area's prefix belongs to the same entity); /MM and /AM have no entity.
#include <cstddef>
#include <string>
#include <vector>

#include "prefixdb/call_index.h"
#include "prefixdb/cty_file.h"

// Where Debian's package hamradio-files installs the country file.
inline constexpr const char* kDefaultCtyPath = "/usr/share/hamradio-files/cty.dat";

struct CallTable {
  std::vector<CtyEntity> entities;          // in file order, their alias lists emptied into the maps
  std::vector<std::string> storedPrefixes;  // parallel: the prefix the prefix database stores ("3YB")
  std::vector<CtyValues> values;
  CallIndex exactCalls;
  CallIndex prefixes;
  std::size_t longestPrefix = 0;    // characters of the longest prefix
  std::vector<bool> prefixLengths;  // [n]: some prefix has n characters; only those are looked up
};

// Fills the table from the file's text, with the warnings of ReadCtyEntity. An alias written
// for two entities keeps the first.
void BuildCallTable(const std::string& text, CallTable& table, std::vector<std::string>& warnings);

enum class CallOutcome { kEntity, kMaritimeMobile, kAeronauticalMobile, kNoEntity };

struct CallResolution {
  CallOutcome outcome = CallOutcome::kNoEntity;
  const CtyEntity* entity = nullptr;  // set for kEntity; points into the table
  CtyValues values;                   // the entity's values with those of the deciding alias
  std::string matched;                // that alias: "VP9", or "=DX0JP" for an exact call
};

// True for letters, digits and "/" between non-empty parts: "K1ABC/P", not "", "K1-ABC",
// "/P" or "K1ABC//P".
bool IsCallSignText(const std::string& text);

// The entity of a call in any letter case; the call must pass IsCallSignText.
CallResolution ResolveCall(const CallTable& table, const std::string& call);

// The prefix the prefix database stores for an entity of the table ("3YB" for "3Y/b").
const std::string& StoredPrefix(const CallTable& table, const CtyEntity& entity);

#pragma once
// The database entries a call sign stands for, when a call sign is typed where a prefix is
// asked for ("VP2EAA", "K1ABC/VP9").
#include <string>
#include <vector>

#include "prefixdb/call_resolver.h"
#include "prefixdb/prefix_table.h"

// The most characters a typed prefix has; a longer typed text is a call sign.
inline constexpr std::size_t kLongestTypedPrefix = 4;

// True when a typed search text is a call sign rather than the beginning of a prefix: it is
// longer than a prefix, or it holds a "/".
bool IsCallSignSearch(const std::string& typed);

// The entries (table indexes, in table order) for a call sign in any letter case:
// - the entries of the entity the country file gives the call (ResolveCall): those whose prefix
//   is the entity's main prefix, or whose country is the entity's name as a record holds it
//   (cut to 28 characters), letter case aside;
// - when the file gives no entity (or has none at all) or no entry is the entity's: the entries
//   with the longest stored prefix that begins the call ("VP2" for VP2EAA);
// - none for a text that is not a call sign (IsCallSignText: a blank, "/" alone, "//") and for
//   a maritime or aeronautical mobile (/MM, /AM), which is at no place of the database.
std::vector<int> EntriesForCall(const PrefixTable& table, const CallTable& countryFile, const std::string& call);

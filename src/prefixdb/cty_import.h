#pragma once
// A starter prefix database from the country file radio loggers share ("cty.dat", read as
// prefixdb/cty_file.h describes). One record per entity: a prefix, the country cut to 28, the
// CQ zone, the continent written out, latitude and longitude; then sorted, numbered and given
// display lines like any saved table.
// The prefix is one the prefix search can find and no other record has: at most 4 capitals and
// digits. It is the main prefix (a leading "*" dropped) where that is such a prefix; else
// another of the entity's prefixes ("E5" for "E5/s"), those that begin like the main one
// first; else the main one in capitals without its "/", cut to 4 and changed in its last
// place until it is unique ("3D2/c" gives 3D2C).
#include <string>
#include <vector>

#include "prefixdb/cty_file.h"
#include "prefixdb/prefix_table.h"

// The prefix the database stores for each entity, chosen as above, with a warning for each one
// chosen another way than the main one.
std::vector<std::string> ChooseStoredPrefixes(const std::vector<CtyEntity>& entities,
                                              std::vector<std::string>& warnings);

// Fills the table from the file's text. Warnings name the line: "line 7: malformed entry line";
// malformed entries are left out and the rest goes on. After them, every prefix chosen another
// way than the main one: "line 21: prefix 3D2/c of Conway Reef stored as 3D2C",
// "line 840: prefix FT/g of Glorioso Islands stored as FT0G, another of its prefixes".
void ImportCtyText(const std::string& text, PrefixTable& table, std::vector<std::string>& warnings);

// Reads the country file at path and fills the table from it, each warning as a line for
// standard error (CtyWarningLine). False with message when the file cannot be read.
bool ImportCtyFile(const std::string& path, PrefixTable& table, std::vector<std::string>& warningLines,
                   std::string& message);

#pragma once
// The DXCC entity numbers (as ADIF's DXCC field gives them) of the country file's entities, by
// their primary prefix. Taken from the country file's CSV form (cty.csv, version 20230502, of
// Debian's package hamradio-files; MIT licence, Copyright Jim Reisert AD1C).
#include <string>
#include <vector>

#include "prefixdb/call_resolver.h"

struct DxccNumberOfPrefix {
  const char* prefix;  // the primary prefix, without the leading "*" the file marks WAE-only ones with
  int dxcc;
  bool waeOnly;  // an entity of the WAE list only, a part of the DXCC entity with the same number
};

// The DXCC numbers of a country file's entities, both ways.
struct DxccIndex {
  std::vector<int> numberOfEntity;  // parallel to CallTable::entities; 0 when the table has none
  std::vector<int> entityOfNumber;  // by number: the index of the whole DXCC entity (never a
                                    // WAE-only part of it), -1 when the country file has none
};
DxccIndex BuildDxccIndex(const CallTable& table);

// The DXCC number of an entity by its primary prefix as the country file writes it ("3Y/b"); 0
// when there is none.
int DxccOfEntityPrefix(const std::string& prefix);

// The entity of a number, -1 when there is none.
int EntityOfDxcc(const DxccIndex& index, int dxcc);

#pragma once
// A small country file in the shared format, written for the tests: Fiji (3D2), Rotuma Island
// (3D2/r, with the exact call 3D2AG/P), Montserrat (VP2M), Anguilla (VP2E), Bermuda (VP9),
// England (G) and the United States of America (K, W, N, AA; area 4 with zones of its own).
// The scripted runs resolve call signs with it instead of the installed one, whose entities
// change from one release to the next.
#include <string>

#include "prefixdb/search_country_file.h"
#include "support/prefix_tables.h"

inline const std::string kSmallCountryFile = std::string(TARVOLIN_SOURCE_DIR) + "/tests/support/small_cty.dat";

// The prefix search's country file at that path, not read yet.
inline SearchCountryFile SmallSearchCountryFile() {
  SearchCountryFile file;
  file.path = kSmallCountryFile;
  return file;
}

// A database to go with it: it lacks Montserrat but has an entry whose prefix begins its calls
// (VP2), keeps Rotuma Island under a cut prefix (3D2R), and names the United States otherwise
// than the country file ("United States (K)").
inline void FillCallSignTable() {
  FillTable({RecordOf("3D2", "Fiji", 32, "Oceania", -17.78f, -177.92f),
             RecordOf("3D2R", "Rotuma Island", 32, "Oceania", -12.48f, -177.08f),
             RecordOf("G", "England", 14, "Europe", 52.77f, 1.47f),
             RecordOf("K", "United States", 5, "N. America", 37.53f, 91.67f),
             RecordOf("VP2", "Leeward Islands", 8, "N. America", 17, 62),
             RecordOf("VP2E", "Anguilla", 8, "N. America", 18.23f, 63),
             RecordOf("VP9", "Bermuda", 5, "N. America", 32.32f, 64.73f)});
}

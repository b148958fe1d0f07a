#include "prefixdb/search_country_file.h"

#include <vector>

#include "files/safe_read.h"

SearchCountryFile& TheSearchCountryFile() {
  static SearchCountryFile file;
  return file;
}

const CallTable& SearchCallTable() {
  SearchCountryFile& file = TheSearchCountryFile();
  if (!file.read) {
    file.read = true;
    std::string text;
    std::string message;
    std::vector<std::string> warnings;
    if (!file.path.empty() && ReadWholeFile(file.path, text, message)) BuildCallTable(text, file.table, warnings);
  }
  return file.table;
}

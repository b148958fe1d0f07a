#include "prefixdb/search_country_file.h"

#include <filesystem>
#include <vector>

#include "files/safe_save.h"
#include "prefixdb/country_file_choice.h"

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
    if (!file.path.empty() && ReadWholeFile(file.path, text, message, SystemFileLayer(), kLargestCountryFile)) {
      BuildCallTable(text, file.table, warnings);
    }
  }
  return file.table;
}

bool PrepareSearchCountryFile(const std::string& given, const std::string& dataDirectory, std::string& message) {
  SearchCountryFile& file = TheSearchCountryFile();
  std::error_code ignored;
  const std::string chosen = ChooseCountryFile(given, dataDirectory);
  const std::filesystem::path absolute = std::filesystem::absolute(chosen, ignored);
  file.path = absolute.empty() ? chosen : absolute.string();
  file.read = false;
  file.table = CallTable{};
  if (given.empty()) return true;
  std::string text;
  if (!ReadWholeFile(given, text, message, SystemFileLayer(), kLargestCountryFile)) {
    message = "--cty: " + message;
    return false;
  }
  std::vector<std::string> warnings;
  BuildCallTable(text, file.table, warnings);
  file.read = true;
  if (file.table.entities.empty()) {
    message = "--cty: expected a country file, found no entries in " + given;
    return false;
  }
  return true;
}

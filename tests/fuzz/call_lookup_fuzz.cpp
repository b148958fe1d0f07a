// The call lookup on a hostile country file with hostile calls. The input is the country file,
// a NUL byte, then calls one a line. Each call that passes IsCallSignText resolves to an entity of
// the table through an alias the table holds; a call without "/" resolves to the longest of its
// starts that is a prefix of the file, found here the slow way; resolving twice gives the same.
// Then "tarvolin-calc --json call -" reads the same lines: every line but the blank ones gets one
// JSON object a line, and the status is 0 or 3 (or 2 when the file holds no entity).
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_directory.h"
#include "prefixdb/call_resolver.h"
#include "support/calc_in_process.h"

namespace {

constexpr std::size_t kMostCalls = 32;

std::string UpperCase(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

// The longest start of the call that is a prefix of the table, trying every length from the longest.
std::string SlowLongestPrefix(const CallTable& table, const std::string& call) {
  for (std::size_t length = std::min(call.size(), table.longestPrefix); length > 0; --length) {
    if (FindInCallIndex(table.prefixes, std::string_view(call.data(), length)) != nullptr) {
      return call.substr(0, length);
    }
  }
  return "";
}

void CheckResolution(const CallTable& table, const std::string& call) {
  const CallResolution resolution = ResolveCall(table, call);
  const CallResolution again = ResolveCall(table, call);
  FUZZ_CHECK(again.outcome == resolution.outcome && again.entity == resolution.entity &&
             again.matched == resolution.matched);
  const std::string upper = UpperCase(call);
  if (resolution.outcome == CallOutcome::kEntity) {
    FUZZ_CHECK(resolution.entity >= table.entities.data() &&
               resolution.entity < table.entities.data() + table.entities.size());
    FUZZ_CHECK(!resolution.matched.empty());
    if (resolution.matched[0] == '=') {
      FUZZ_CHECK(FindInCallIndex(table.exactCalls, std::string_view(resolution.matched).substr(1)) != nullptr);
    } else {
      FUZZ_CHECK(FindInCallIndex(table.prefixes, resolution.matched) != nullptr);
    }
  }
  if (upper.find('/') == std::string::npos && FindInCallIndex(table.exactCalls, upper) == nullptr) {
    const std::string longest = SlowLongestPrefix(table, upper);
    FUZZ_CHECK(resolution.outcome == (longest.empty() ? CallOutcome::kNoEntity : CallOutcome::kEntity));
    FUZZ_CHECK(resolution.matched == longest);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::size_t split = input.find('\0');
  const std::string countryFile = input.substr(0, split);
  const std::string calls = split == std::string::npos ? "" : input.substr(split + 1);

  CallTable table;
  std::vector<std::string> warnings;
  BuildCallTable(countryFile, table, warnings);
  for (const CallIndex* index : {&table.prefixes, &table.exactCalls}) {
    for (const CallMatch& match : index->matches) {
      FUZZ_CHECK(match.entity < table.entities.size() && match.values < table.values.size());
    }
  }
  std::istringstream lines(calls);
  std::size_t tried = 0;
  std::size_t rows = 0;  // lines the command writes a row for
  for (std::string line; tried < kMostCalls && std::getline(lines, line); ++tried) {
    if (IsCallSignText(line)) CheckResolution(table, line);
    rows += line.find_first_not_of(" \t\r") != std::string::npos;
  }
  if (tried == kMostCalls) return 0;  // the command is tried on the short batches only

  WorkInFreshDirectory();
  EmptyWorkDirectory();
  std::ofstream("cty.dat", std::ios::binary | std::ios::trunc) << countryFile;
  const CalcResult result = RunCalcWith({"--cty", "cty.dat", "--json", "call", "-"}, calls);
  if (table.entities.empty()) {
    FUZZ_CHECK(result.status == 2 && result.out.empty());
    return 0;
  }
  // No Config.dat in the directory: no paths.
  FUZZ_CHECK(result.status == 0 || result.status == 3);
  std::istringstream written(result.out);
  std::size_t objects = 0;
  for (std::string line; std::getline(written, line); ++objects) {
    const nlohmann::json object = nlohmann::json::parse(line);  // throws, and so fails, unless it is JSON
    FUZZ_CHECK(object.is_object() && object.contains("status"));
  }
  FUZZ_CHECK(objects == rows);
  return 0;
}

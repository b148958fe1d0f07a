#include "prefixdb/call_area_place.h"

namespace {

struct AreaRow {
  char area;
  CallAreaPlace place;  // the state's capital
};

// clang-format off
constexpr AreaRow kAustralianAreas[] = {
    {'1', {-35.28f, -149.13f}},  // Australian Capital Territory, Canberra
    {'2', {-33.87f, -151.21f}},  // New South Wales, Sydney
    {'3', {-37.81f, -144.96f}},  // Victoria, Melbourne
    {'4', {-27.47f, -153.03f}},  // Queensland, Brisbane
    {'5', {-34.93f, -138.60f}},  // South Australia, Adelaide
    {'6', {-31.95f, -115.86f}},  // Western Australia, Perth
    {'7', {-42.88f, -147.33f}},  // Tasmania, Hobart
    {'8', {-12.46f, -130.84f}},  // Northern Territory, Darwin
};
// clang-format on

bool IsAreaDigit(char c) { return c >= '0' && c <= '9'; }

// The area digit of the call: a "/" part of one digit, else the character after the prefix.
char AreaDigit(const std::string& call, const std::string& matched) {
  std::size_t start = 0;
  for (;;) {
    const std::size_t slash = call.find('/', start);
    const std::size_t end = slash == std::string::npos ? call.size() : slash;
    if (end - start == 1 && IsAreaDigit(call[start])) return call[start];
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  const std::size_t at = call.find(matched);
  if (at == std::string::npos || at + matched.size() >= call.size()) return '\0';
  const char next = call[at + matched.size()];
  if (IsAreaDigit(next)) return next;
  // A prefix that ends in its digit ("VK6" when the file lists it) names the area itself.
  return !matched.empty() && IsAreaDigit(matched.back()) ? matched.back() : '\0';
}

}  // namespace

std::optional<CallAreaPlace> PlaceOfCallArea(const CallResolution& resolution, const std::string& call) {
  if (resolution.outcome != CallOutcome::kEntity || resolution.entity == nullptr) return std::nullopt;
  if (resolution.entity->prefix != "VK" || resolution.matched.empty() || resolution.matched[0] == '=') {
    return std::nullopt;
  }
  std::string upper;
  for (char c : call) upper += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  const char area = AreaDigit(upper, resolution.matched);
  for (const AreaRow& row : kAustralianAreas)
    if (row.area == area) return row.place;
  return std::nullopt;
}

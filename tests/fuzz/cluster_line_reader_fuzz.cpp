// The cluster's stream, fed in pieces whose sizes the first byte chooses: the buffer never
// holds more than its cap, every line is at most the longest kept and holds no control
// character, nor does any text passed on as an unfinished line.
#include <cstdint>
#include <string>
#include <string_view>

#include "cluster/cluster_line_reader.h"
#include "fuzz/fuzz_check.h"

namespace {

void CheckHarmless(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    FUZZ_CHECK(c >= 32 && c != 127);
    // No C1 control in UTF-8 (U+0080 ... U+009F is 0xC2 0x80 ... 0x9F).
    FUZZ_CHECK(c != 0xC2 || i + 1 >= text.size() || static_cast<unsigned char>(text[i + 1]) >= 0xA0);
  }
}

std::size_t Characters(const std::string& text) {
  std::size_t count = 0;
  for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return count;
}

void Drain(ClusterLineReader& reader) {
  for (ClusterLine line; reader.NextLine(line);) {
    FUZZ_CHECK(Characters(line.text) <= kClusterLineLength);
    CheckHarmless(line.text);
    CheckHarmless(line.unshown);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t piece = std::size_t{data[0]} + 1;
  std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  ClusterLineReader reader;
  while (!bytes.empty()) {
    const std::string_view part = bytes.substr(0, piece);
    bytes.remove_prefix(part.size());
    reader.Feed(part);
    FUZZ_CHECK(reader.HeldBytes() <= kClusterLineBuffer);
    CheckHarmless(reader.TakeUnfinished());
    Drain(reader);
  }
  reader.Finish();
  Drain(reader);
  return 0;
}

#include "cluster/cluster_line_reader.h"

#include "numtext/cp437_text.h"

namespace {

constexpr char kEscape = '\x1b';

// Whether the text may still become a spot line: "DX de" (in any letter case) or the start of it.
bool MayBeSpotLine(std::string_view text) {
  constexpr std::string_view kStart = "dx de";
  for (std::size_t i = 0; i < text.size() && i < kStart.size(); ++i) {
    const char lower = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
    if (lower != kStart[i]) return false;
  }
  return true;
}

// The end of an escape sequence that starts at `from` (ESC): after a CSI ("ESC [") its
// parameter and intermediate bytes and the final byte, else the one byte after the ESC.
std::size_t EscapeSequenceEnd(std::string_view bytes, std::size_t from) {
  std::size_t at = from + 1;
  if (at >= bytes.size()) return at;
  if (bytes[at] != '[') return at + 1;
  ++at;
  while (at < bytes.size() && bytes[at] >= 0x20 && bytes[at] <= 0x3f) ++at;
  return at < bytes.size() && bytes[at] >= 0x40 && bytes[at] <= 0x7e ? at + 1 : at;
}

// Cut after `longest` UTF-8 characters.
bool CutCharacters(std::string& text, std::size_t longest) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xc0) == 0x80) continue;
    if (characters == longest) {
      text.resize(i);
      return true;
    }
    ++characters;
  }
  return false;
}

}  // namespace

std::string HarmlessClusterText(std::string_view bytes, std::size_t longest) {
  std::string plain;
  plain.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    const char c = bytes[i];
    if (c == kEscape) {
      i = EscapeSequenceEnd(bytes, i);
      continue;
    }
    if (c == '\a' || c == '\t') {
      plain += ' ';
    } else if (static_cast<unsigned char>(c) >= 0x20) {
      plain += c;
    }
    ++i;
  }
  std::string text = NetworkTextToUtf8(plain);
  CutCharacters(text, longest);
  return text;
}

void ClusterLineReader::Feed(std::string_view bytes) {
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    const std::string_view piece = bytes.substr(0, end);
    if (!dropping_ && pending_.size() + piece.size() > kClusterLineBuffer) {
      dropping_ = true;
      pending_.clear();
      shown_ = 0;
    }
    if (!dropping_) pending_.append(piece);
    if (end == std::string_view::npos) return;
    EndLine();
    bytes.remove_prefix(end + 1);
  }
}

void ClusterLineReader::Finish() {
  if (!pending_.empty() || dropping_) EndLine();
}

void ClusterLineReader::EndLine() {
  if (dropping_) {
    ++dropped_;
    dropping_ = false;
    return;
  }
  std::string_view raw = pending_;
  if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
  ClusterLine line;
  line.text = HarmlessClusterText(raw, kClusterLineLength + 1);
  line.cut = line.text.size() > kClusterLineLength && CutCharacters(line.text, kClusterLineLength);
  line.unshown = shown_ == 0 ? line.text : HarmlessClusterText(raw.substr(std::min(shown_, raw.size())));
  lines_.push_back(std::move(line));
  pending_.clear();
  shown_ = 0;
}

bool ClusterLineReader::NextLine(ClusterLine& line) {
  if (lines_.empty()) return false;
  line = std::move(lines_.front());
  lines_.pop_front();
  return true;
}

std::string ClusterLineReader::TakeUnfinished() {
  if (dropping_ || shown_ >= pending_.size() || MayBeSpotLine(pending_)) return {};
  // A carriage return at the end may be the first half of a line end: it waits.
  std::size_t upTo = pending_.size();
  if (pending_.back() == '\r') --upTo;
  if (upTo <= shown_) return {};
  std::string text = HarmlessClusterText(std::string_view(pending_).substr(shown_, upTo - shown_), kClusterLineBuffer);
  shown_ = upTo;
  return text;
}

std::string ClusterLineReader::UnfinishedText() const {
  return dropping_ ? std::string() : HarmlessClusterText(pending_, kClusterLineBuffer);
}

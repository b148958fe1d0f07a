#pragma once
// The lines of a DX cluster's stream, with bounded memory whatever the server sends: bytes go
// in as they arrive, whole lines come out made harmless for a terminal, and the text of an
// unfinished line that is not the start of a spot (a login prompt) can be passed on at once.
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

// A line is kept up to this many characters and cut there.
inline constexpr std::size_t kClusterLineLength = 160;
// The most bytes held of one line: a longer line is dropped whole, the buffer never grows past it.
inline constexpr std::size_t kClusterLineBuffer = 4096;

struct ClusterLine {
  std::string text;     // UTF-8, without control characters (a BEL or tab became a blank)
  bool cut = false;     // it was longer than kClusterLineLength
  std::string unshown;  // the part of text not yet passed on as an unfinished line; text when none was
};

class ClusterLineReader {
 public:
  void Feed(std::string_view bytes);
  // The end of the stream: an unfinished line becomes a whole one.
  void Finish();
  // The next whole line; false when none is ready.
  bool NextLine(ClusterLine& line);
  // The text of the unfinished line that was not taken before, made harmless; empty when there
  // is none or when it may still become a spot line ("DX de ..."), which waits for its end.
  std::string TakeUnfinished();
  // The whole unfinished line as it stands, made harmless (whether taken or not).
  std::string UnfinishedText() const;
  // Lines dropped for being longer than kClusterLineBuffer.
  std::size_t DroppedLines() const { return dropped_; }
  // Bytes held of the unfinished line (at most kClusterLineBuffer).
  std::size_t HeldBytes() const { return pending_.size(); }

 private:
  void EndLine();
  std::string pending_;
  std::size_t shown_ = 0;  // bytes of pending_ already passed on
  bool dropping_ = false;  // inside a line that went past kClusterLineBuffer
  std::size_t dropped_ = 0;
  std::deque<ClusterLine> lines_;
};

// The bytes of a line as a terminal may show them: a BEL or tab becomes a blank, an escape
// sequence (ESC and its CSI parameters) and every other C0 control, DEL and C1 control is left
// out, and the text is UTF-8 (read as Latin-1 when it is not), at most `longest` characters.
std::string HarmlessClusterText(std::string_view bytes, std::size_t longest = kClusterLineLength);

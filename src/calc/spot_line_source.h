#pragma once
// The lines of stdin for "spots", as a cluster sends them.
#include <istream>
#include <ostream>
#include <string>

// The lines of stdin, one at a time. Whenever no whole line is in hand the output is flushed
// before the wait for more, so a spot is out before the next line is read; while whole lines
// are already there (a file, a burst from the cluster) they are written together.
class SpotLineSource {
 public:
  SpotLineSource(std::istream* in, std::ostream& out) : in_(in), out_(out) {}

  // The next line, without its line end; false at the end of the input.
  bool Next(std::string& line);

 private:
  // A "line" without a line end is cut here: far beyond any spot, it is not one.
  static constexpr std::size_t kLongestHeld = std::size_t{1} << 20;
  std::istream* in_;
  std::ostream& out_;
  std::string buffer_;
  std::size_t start_ = 0;
  bool ended_ = false;
};

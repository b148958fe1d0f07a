#pragma once
// The lines of stdin for "spots", as a cluster sends them.
#include <cstddef>
#include <istream>
#include <ostream>

#include "cluster/cluster_line_reader.h"

// The lines of stdin, one at a time. Whenever no whole line is in hand the output is flushed
// before the wait for more, so a spot is out before the next line is read; while whole lines
// are already there (a file, a burst from the cluster) they are written together. With
// `passUnfinished` the text of a line without its end yet (a login prompt) is written at once.
class SpotLineSource {
 public:
  SpotLineSource(std::istream* in, std::ostream& out, bool passUnfinished)
      : in_(in), out_(out), passUnfinished_(passUnfinished) {}

  // The next line, without its line end; false at the end of the input.
  bool Next(ClusterLine& line);

  std::size_t DroppedLines() const { return reader_.DroppedLines(); }

 private:
  std::istream* in_;
  std::ostream& out_;
  bool passUnfinished_;
  ClusterLineReader reader_;
  bool ended_ = false;
};

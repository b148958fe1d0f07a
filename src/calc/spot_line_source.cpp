/*
 * Hands out the input's lines one by one, blocking for a single byte only when the reader has no
 * whole line and then taking whatever readsome finds already there.
 */
#include "calc/spot_line_source.h"

#include <string_view>

bool SpotLineSource::Next(ClusterLine& line) {
  for (;;) {
    if (reader_.NextLine(line)) return true;
    if (ended_ || in_ == nullptr) return false;
    if (passUnfinished_) out_ << reader_.TakeUnfinished();
    out_.flush();
    const int first = in_->get();  // waits for the cluster
    if (first == std::char_traits<char>::eof()) {
      ended_ = true;
      // The loop goes round once more, so a last line without an end can still come out before
      // ended_ gives false.
      reader_.Finish();
      continue;
    }
    const char byte = static_cast<char>(first);
    reader_.Feed(std::string_view(&byte, 1));
    char chunk[4096];
    for (std::streamsize got; (got = in_->readsome(chunk, sizeof chunk)) > 0;) {
      reader_.Feed(std::string_view(chunk, static_cast<std::size_t>(got)));
    }
  }
}

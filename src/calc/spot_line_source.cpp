#include "calc/spot_line_source.h"

bool SpotLineSource::Next(std::string& line) {
  for (;;) {
    const std::size_t end = buffer_.find('\n', start_);
    if (end != std::string::npos || buffer_.size() - start_ > kLongestHeld || (ended_ && start_ < buffer_.size())) {
      const std::size_t stop = end != std::string::npos ? end : buffer_.size();
      line.assign(buffer_, start_, stop - start_);
      start_ = end != std::string::npos ? end + 1 : buffer_.size();
      return true;
    }
    buffer_.erase(0, start_);
    start_ = 0;
    if (ended_ || in_ == nullptr) return false;
    out_.flush();
    const int first = in_->get();  // waits for the cluster
    if (first == std::char_traits<char>::eof()) {
      ended_ = true;
      continue;
    }
    buffer_ += static_cast<char>(first);
    char chunk[4096];
    for (std::streamsize got; (got = in_->readsome(chunk, sizeof chunk)) > 0;) {
      buffer_.append(chunk, static_cast<std::size_t>(got));
    }
  }
}

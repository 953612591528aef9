#include "engine/resources/SvgRoot.h"

namespace fm {

bool SvgRootScan::Add(std::string_view block) {
  if (done_) return true;
  text_.append(block);
  if (root_ == std::string::npos) {
    constexpr std::string_view kRoot = "<svg";
    // A "<svg" may begin in the last bytes of the block before.
    const std::size_t from = next_ < kRoot.size() - 1 ? 0 : next_ - (kRoot.size() - 1);
    root_ = text_.find(kRoot, from);
    examined_ += (root_ == std::string::npos ? text_.size() : root_ + kRoot.size()) - from;
    if (root_ == std::string::npos) {
      next_ = text_.size();
      return false;
    }
    next_ = root_ + kRoot.size();
  }
  for (; next_ < text_.size(); ++next_) {
    ++examined_;
    const char c = text_[next_];
    // A '>' inside quotes belongs to an attribute.
    if (quote_) {
      if (c == quote_) quote_ = 0;
    } else if (c == '"' || c == '\'') {
      quote_ = c;
    } else if (c == '>') {
      const bool closed = text_[next_ - 1] == '/';
      text_.resize(next_ + 1);
      if (!closed) text_ += "</svg>";
      done_ = true;
      return true;
    }
  }
  return false;
}

}  // namespace fm

// The start of an SVG file up to the end of its root's start tag, so that the picture's size is known without reading
// the whole of it. It is fed the file a block at a time and looks at each byte once, however long that tag is.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace fm {

class SvgRootScan {
 public:
  // True once the root's start tag is whole; what follows it is not kept.
  bool Add(std::string_view block);
  // Once Add is true, the file up to the end of that tag, closed; before, all that was added.
  const std::string& Head() const { return text_; }
  // For the tests only, which check that the scan looks at each byte once: how many bytes it has looked at, counting
  // each time that it looks at one.
  std::uint64_t ExaminedForTests() const { return examined_; }

 private:
  std::string text_;
  // Where "<svg" begins, npos while it has not been seen.
  std::size_t root_ = std::string::npos;
  // The next byte to look at: for "<svg" before the root is found, for the tag's end after.
  std::size_t next_ = 0;
  // The quote that an attribute's value opened, while inside it.
  char quote_ = 0;
  bool done_ = false;
  std::uint64_t examined_ = 0;
};

}  // namespace fm

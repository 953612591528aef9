// A quick, non-cryptographic hash of bytes, for telling a file's content and whether what was read back is what was
// written. It is no defence against somebody who means to make two contents match.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace fm {

inline std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
  hash = (hash ^ value) * 0xff51afd7ed558ccd;
  return hash ^ hash >> 32;
}

// Eight bytes at a time: the pixels of a large picture are hashed on every read. Fed in parts of any length, it gives
// what one pass over all of them would.
class ByteHash {
 public:
  explicit ByteHash(std::size_t size) : hash_(Mix(0x9e3779b97f4a7c15, size)) {}

  void Add(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    // A word that the part before began is finished first.
    for (; pending_ > 0 && size > 0; --size) {
      word_[pending_++] = *bytes++;
      if (pending_ == 8) Take(word_);
    }
    for (; size >= 8; bytes += 8, size -= 8) Take(bytes);
    std::memcpy(word_ + pending_, bytes, size);
    pending_ += size;
  }

  std::uint64_t Value() const {
    std::uint64_t rest = 0;
    std::memcpy(&rest, word_, pending_);
    return Mix(hash_, rest);
  }

 private:
  void Take(const unsigned char* bytes) {
    std::uint64_t word;
    std::memcpy(&word, bytes, 8);
    hash_ = Mix(hash_, word);
    pending_ = 0;
  }

  std::uint64_t hash_;
  unsigned char word_[8] = {};
  std::size_t pending_ = 0;
};

inline std::uint64_t HashBytes(const void* data, std::size_t size) {
  ByteHash hash(size);
  hash.Add(data, size);
  return hash.Value();
}

}  // namespace fm

// A small index of the places of keys in a list kept beside it, for the renderer's colours and quads' hashes: a table
// of open addresses, four bytes a slot, looked up one slot after another and kept at most half full.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace fm {

template <typename Key>
class HashIndex {
 public:
  static constexpr std::uint32_t kNone = UINT32_MAX;

  // Forgets every place, and makes room for `count` of them at once.
  void Clear(std::size_t count) {
    slots_.assign(std::bit_ceil(std::max<std::size_t>(16, 2 * count)), kNone);
    shift_ = 64 - std::countr_zero(slots_.size());
    size_ = 0;
  }

  // The place in `keys` of the key indexed as `key`, or kNone.
  std::uint32_t Find(Key key, const std::vector<Key>& keys) const {
    return slots_.empty() ? kNone : slots_[SlotOf(key, keys)];
  }

  // Indexes keys[place], unless its key is indexed already at another place; answers the place indexed.
  std::uint32_t Add(std::uint32_t place, const std::vector<Key>& keys) {
    if (2 * (size_ + 1) > slots_.size()) Grow(keys);
    std::uint32_t& slot = slots_[SlotOf(keys[place], keys)];
    if (slot != kNone) return slot;
    ++size_;
    return slot = place;
  }

 private:
  // The key's slot, or the empty one where it would go. Colours that differ in their low bits alone spread out over
  // the top bits of the product.
  std::size_t SlotOf(Key key, const std::vector<Key>& keys) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = static_cast<std::size_t>((std::uint64_t{key} * 0x9e3779b97f4a7c15) >> shift_);
    while (slots_[slot] != kNone && keys[slots_[slot]] != key) slot = (slot + 1) & mask;
    return slot;
  }

  void Grow(const std::vector<Key>& keys) {
    const std::vector<std::uint32_t> held = std::move(slots_);
    Clear(held.size());
    for (const std::uint32_t place : held) {
      if (place != kNone) Add(place, keys);
    }
  }

  std::vector<std::uint32_t> slots_;
  int shift_ = 64;
  std::size_t size_ = 0;
};

}  // namespace fm

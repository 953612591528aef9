// A small index from keys to numbers, for the renderer's colours and quads' hashes: a table of open addresses, looked
// up one slot after another and kept at most half full.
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

  // Forgets every key, and makes room for `count` of them at once. What it held is kept for its room, and only as many
  // slots as `count` takes are cleared.
  void Clear(std::size_t count) {
    slots_.assign(std::bit_ceil(std::max<std::size_t>(16, 2 * count)), {});
    shift_ = 64 - std::countr_zero(slots_.size());
    size_ = 0;
  }

  // The number of the key, or kNone.
  std::uint32_t Find(Key key) const { return slots_.empty() ? kNone : slots_[SlotOf(key)].value; }

  // The key's number, which becomes `value` where it had none.
  std::uint32_t Add(Key key, std::uint32_t value) {
    if (2 * (size_ + 1) > slots_.size()) Grow();
    Slot& slot = slots_[SlotOf(key)];
    if (slot.value != kNone) return slot.value;
    slot = {key, value};
    ++size_;
    return value;
  }

 private:
  struct Slot {
    Key key{};
    std::uint32_t value = kNone;
  };

  // The key's slot, or the empty one where it would go. Colours that differ in their low bits alone spread out over
  // the top bits of the product.
  std::size_t SlotOf(Key key) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = static_cast<std::size_t>((std::uint64_t{key} * 0x9e3779b97f4a7c15) >> shift_);
    while (slots_[slot].value != kNone && slots_[slot].key != key) slot = (slot + 1) & mask;
    return slot;
  }

  void Grow() {
    std::vector<Slot> held = std::move(slots_);
    slots_.clear();
    Clear(held.size());
    for (const Slot& slot : held) {
      if (slot.value != kNone) Add(slot.key, slot.value);
    }
  }

  std::vector<Slot> slots_;
  int shift_ = 64;
  std::size_t size_ = 0;
};

}  // namespace fm

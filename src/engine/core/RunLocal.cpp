/*
 * Keeps one object per slot for a run: bySlot finds it without owning it, while byAge holds the
 * reference and the order of making, so that release goes newest first.
 */
#include "engine/core/RunLocal.h"

#include <vector>

#include "engine/Engine.h"

namespace fm::detail {
namespace {

struct RunLocals {
  std::size_t slotCount = 0;
  std::vector<void*> bySlot;
  std::vector<std::pair<std::size_t, std::shared_ptr<void>>> byAge;
};

RunLocals locals;

}  // namespace

std::size_t NextRunLocalSlot() {
  return locals.slotCount++;
}

void* FindRunLocal(std::size_t slot) {
  return slot < locals.bySlot.size() ? locals.bySlot[slot] : nullptr;
}

void* KeepRunLocal(std::size_t slot, std::shared_ptr<void> object) {
  if (!Engine::IsRunning()) Panic("RunLocal needs a running engine");
  // Slots may have been handed out since the last call, so the table catches up here.
  locals.bySlot.resize(locals.slotCount);
  locals.bySlot[slot] = object.get();
  locals.byAge.emplace_back(slot, std::move(object));
  return locals.bySlot[slot];
}

void ReleaseRunLocals() {
  // One at a time, as a destructor may use the older ones, or even make another.
  while (!locals.byAge.empty()) {
    // Moved out first, so that the reference is dropped at the end of the pass, when both lists
    // are already up to date.
    const auto newest = std::move(locals.byAge.back());
    locals.byAge.pop_back();
    locals.bySlot[newest.first] = nullptr;
  }
}

}  // namespace fm::detail

/*
 * Keeps the sandbox backend's state in one JSON file; loading falls back to "{}" when the file
 * gives no text, and to a default store when the text cannot be turned into one.
 */
#include "sandbox/BackendStore.h"

#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "engine/platform/Device.h"

namespace fm {
namespace {

// Claims and scores: a few kilobytes.
constexpr std::uint64_t kMaxFileBytes = 1 << 20;

std::string FilePath() {
  return Engine::Get().Info().dataPath + "/sandbox/backend.json";
}

}  // namespace

BackendStore BackendStore::Load() {
  return FromJson<BackendStore>(Files::Read(FilePath(), kMaxFileBytes).value_or("{}")).value_or(BackendStore());
}

bool BackendStore::Save() const {
  return Files::Write(FilePath(), ToJson(*this, JsonStyle::Indented));
}

}  // namespace fm

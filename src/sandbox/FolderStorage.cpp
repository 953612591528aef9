/*
 * Maps buckets to folders and object versions to files, and works out version numbers from the
 * file names present. Put, Get and ListVersions do their file work at once but only queue the
 * callback with its result, which Pump delivers later. No index is kept in memory, so finding the
 * latest version means listing the folder again.
 */
#include "sandbox/FolderStorage.h"

#include <algorithm>
#include <charconv>
#include <tuple>

#include "engine/Engine.h"
#include "engine/core/Base.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"

namespace fm {
namespace {

// What the game stores is a saved park, of tens of kilobytes.
constexpr std::uint64_t kMaxObjectBytes = 16 << 20;

// Versions count from 1. A file's name is the escaped key, "@" and the version.
struct StoredVersion {
  std::string key;
  std::int64_t number = 0;
};

// Leaves nothing that means something in a path.
std::string Escape(std::string_view name) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string escaped;
  for (const unsigned char c : name) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_') {
      escaped += static_cast<char>(c);
    } else {
      // Every other byte becomes '%' and two hex digits: "a/b" turns into "a%2fb". An '@' is
      // escaped as well, which leaves the one before the version as the only one in a file name.
      escaped += {'%', kDigits[c >> 4], kDigits[c & 15]};
    }
  }
  return escaped;
}

std::string Unescape(std::string_view escaped) {
  std::string name;
  for (std::size_t i = 0; i < escaped.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(escaped[i]);
    // Two characters must follow the '%'. In "a%2f" it stands at 1, and 1 + 2 < 4 holds; nearer
    // the end it is kept as it is.
    if (c == '%' && i + 2 < escaped.size()) {
      std::from_chars(escaped.data() + i + 1, escaped.data() + i + 3, c, 16);
      i += 2;
    }
    name += static_cast<char>(c);
  }
  return name;
}

std::string FolderOf(const std::string& bucket) {
  return Engine::Get().Info().dataPath + "/sandbox/storage/" + Escape(bucket);
}

std::string FileOf(const std::string& bucket, const std::string& key, const std::string& versionId) {
  return Format("{0}/{1}@{2}", FolderOf(bucket), Escape(key), Escape(versionId));
}

// By key, and newest first within a key.
std::vector<StoredVersion> VersionsIn(const std::string& bucket) {
  std::vector<StoredVersion> versions;
  for (const std::string& file : Files::List(FolderOf(bucket))) {
    const std::vector<std::string> parts = Strings::Split(file, '@');
    // A file whose name is not two parts around one '@', or whose second part is no number, is
    // passed over rather than treated as an error.
    const std::optional<int> number = parts.size() == 2 ? Strings::ParseInt(parts[1]) : std::nullopt;
    if (number) versions.push_back({Unescape(parts[0]), *number});
  }
  std::ranges::sort(versions, [](const StoredVersion& a, const StoredVersion& b) {
    // Only the number is swapped between the two sides, which turns its order round: versions 1, 2
    // and 3 of a key come out as 3, 2, 1.
    return std::tie(a.key, b.number) < std::tie(b.key, a.number);
  });
  return versions;
}

// 0 when there is no such object.
std::int64_t LatestVersion(const std::string& bucket, const std::string& key) {
  const std::vector<StoredVersion> versions = VersionsIn(bucket);
  // The first match is the newest version, which holds only as long as VersionsIn sorts newest
  // first.
  const auto latest = std::ranges::find(versions, key, &StoredVersion::key);
  return latest == versions.end() ? 0 : latest->number;
}

}  // namespace

void FolderStorage::Put(const std::string& bucket, const std::string& key, std::string content, Callback done) {
  // The first Put of a key writes version 1, and a Put after versions 1 to 3 writes 4, so older
  // versions stay readable.
  const std::string versionId = ToText(LatestVersion(bucket, key) + 1);
  const bool stored = Files::Write(FileOf(bucket, key, versionId), content);
  answers_.emplace_back(std::move(done), stored ? StorageResult{.versionId = versionId}
                                                : StorageResult{.error = "the object could not be written"});
}

void FolderStorage::Get(const std::string& bucket, const std::string& key, const std::string& versionId,
                        Callback done) {
  // An empty versionId asks for the latest. For an unknown key that is 0, for which there is no
  // file, so the read fails and the answer is an error.
  std::optional<std::string> content = Files::Read(
      FileOf(bucket, key, versionId.empty() ? ToText(LatestVersion(bucket, key)) : versionId), kMaxObjectBytes);
  answers_.emplace_back(std::move(done), content ? StorageResult{.content = std::move(*content)}
                                                 : StorageResult{.error = "there is no such object"});
}

void FolderStorage::ListVersions(const std::string& bucket, const std::string& prefix, int maxKeys, Callback done) {
  StorageResult result;
  for (const StoredVersion& version : VersionsIn(bucket)) {
    if (!version.key.starts_with(prefix) || std::ssize(result.versions) >= maxKeys) continue;
    // Within a key the newest version comes first, so a version is the latest when the one listed
    // before it has another key. Key a with versions 2 and 1, then key b with 1, gives true,
    // false, true.
    const bool isLatest = result.versions.empty() || result.versions.back().key != version.key;
    result.versions.push_back({version.key, ToText(version.number), isLatest});
  }
  answers_.emplace_back(std::move(done), std::move(result));
}

// Each callback is called once whatever it does, and a throw in one keeps none of the others from its answer.
void FolderStorage::Pump() {
  // The queue is emptied before the first callback runs, so an operation started inside a callback
  // is answered by the next Pump and does not disturb this loop.
  for (const auto& [done, result] : std::exchange(answers_, {})) {
    if (!done) continue;
    try {
      done(result);
    } catch (const FatalError&) {
      throw;
    } catch (const std::exception& error) {
      WriteLog(LogLevel::Exception, Format("The callback of a storage operation failed: {0}", error.what()));
    }
  }
}

}  // namespace fm

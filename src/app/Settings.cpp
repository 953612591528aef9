/*
 * Reads the settings file and checks it before anything else uses it. Read loads the JSON object,
 * then takes the addresses and the certificate path through helpers that refuse a bad value with
 * an error naming the file and the key. The whole object is kept too, so members not checked here
 * reach their readers as they stand.
 */
#include "app/Settings.h"

#include <filesystem>

#include "desktop/net/Urls.h"
#include "engine/core/Base.h"
#include "engine/core/Files.h"

namespace fm {
namespace {

// Settings and certificates are small. A device or a pipe in their place could be read forever, or never end.
constexpr std::uint64_t kMaxFileBytes = 4 << 20;

// Always throws, so callers need no return after it.
[[noreturn]] void Refuse(const Settings& settings, const std::string& fault) {
  throw FatalError("settings file " + settings.file + ": " + fault);
}

std::string ReadText(const Settings& settings, const std::string& key) {
  const Json& value = settings.json[key];
  // A null value passes as not given, but a number such as 443 is refused rather than converted.
  if (!value.IsNull() && !value.IsText()) Refuse(settings, key + " must be a text");
  return value.AsText();
}

std::string ReadUrl(const Settings& settings, const std::string& key) {
  std::string url = ReadText(settings, key);
  // An empty address is allowed, and leaves that service unset.
  if (!url.empty() && !Urls::IsAllowed(url)) {
    Refuse(settings, key + " must be an https:// address; plain http:// is for loopback only");
  }
  return url;
}

std::string ReadPath(const Settings& settings, const std::string& key) {
  const std::string text = ReadText(settings, key);
  if (text.empty()) return text;
  // With settings in /etc/game/settings.json, "ca.pem" becomes /etc/game/ca.pem, while an absolute
  // path replaces the folder altogether.
  std::string path = std::filesystem::path(settings.file).parent_path() / text;
  // The content is read only to find a bad path now, with its key named, and is then dropped.
  if (const Files::BoundedRead content = Files::ReadWithin(path, kMaxFileBytes); !content) {
    Refuse(settings, key + " names " + path + ", which " + content.Reason());
  }
  return path;
}

}  // namespace

Settings Settings::Read(const std::string& file) {
  // The file's name is set first, because Refuse and ReadPath both use it.
  Settings settings{.file = file};
  const Files::BoundedRead content = Files::ReadWithin(file, kMaxFileBytes);
  if (!content) Refuse(settings, "it " + content.Reason());
  // Malformed JSON becomes an empty value, which the check for an object then refuses, so both
  // faults give one message.
  settings.json = Json::Parse(content.text).value_or(Json());
  if (!settings.json.IsObject()) Refuse(settings, "it must hold one JSON object");
  settings.backendUrl = ReadUrl(settings, "backendUrl");
  settings.storageUrl = ReadUrl(settings, "storageUrl");
  settings.caFile = ReadPath(settings, "caFile");
  return settings;
}

}  // namespace fm

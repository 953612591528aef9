#include "app/Settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "desktop/net/Urls.h"
#include "engine/core/Base.h"

namespace fm {
namespace {

// Settings and certificates are small. A device or a pipe in their place could be read forever, or never end.
constexpr off_t kMaxFileBytes = 4 << 20;

struct FileText {
  std::string text;
  // Says, after "it" or "which", why the file cannot be taken; empty when it can.
  std::string fault;
};

FileText ReadSmallFile(const std::string& path) {
  // Opening a pipe without O_NONBLOCK would wait for a writer.
  const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (file < 0) return {.fault = "cannot be read"};
  const std::string tooLarge = "is larger than " + std::to_string(kMaxFileBytes) + " bytes";
  FileText result;
  struct stat status {};
  if (fstat(file, &status) != 0) {
    result.fault = "cannot be read";
  } else if (!S_ISREG(status.st_mode)) {
    result.fault = "is not a regular file";
  } else if (status.st_size > kMaxFileBytes) {
    result.fault = tooLarge;
  }
  char buffer[16384];
  for (ssize_t count = 1; result.fault.empty() && count > 0;) {
    count = read(file, buffer, sizeof buffer);
    if (count < 0) result.fault = "cannot be read";
    if (count > 0) result.text.append(buffer, static_cast<std::size_t>(count));
    // It may have grown since it was looked at.
    if (std::ssize(result.text) > kMaxFileBytes) result.fault = tooLarge;
  }
  close(file);
  return result;
}

[[noreturn]] void Refuse(const Settings& settings, const std::string& fault) {
  throw FatalError("settings file " + settings.file + ": " + fault);
}

std::string ReadText(const Settings& settings, const std::string& key) {
  const Json& value = settings.json[key];
  if (!value.IsNull() && !value.IsText()) Refuse(settings, key + " must be a text");
  return value.AsText();
}

std::string ReadUrl(const Settings& settings, const std::string& key) {
  std::string url = ReadText(settings, key);
  if (!url.empty() && !Urls::IsAllowed(url)) {
    Refuse(settings, key + " must be an https:// address; plain http:// is for loopback only");
  }
  return url;
}

std::string ReadPath(const Settings& settings, const std::string& key) {
  const std::string text = ReadText(settings, key);
  if (text.empty()) return text;
  std::string path = std::filesystem::path(settings.file).parent_path() / text;
  if (const std::string fault = ReadSmallFile(path).fault; !fault.empty()) {
    Refuse(settings, key + " names " + path + ", which " + fault);
  }
  return path;
}

}  // namespace

Settings Settings::Read(const std::string& file) {
  Settings settings{.file = file};
  const FileText content = ReadSmallFile(file);
  if (!content.fault.empty()) Refuse(settings, "it " + content.fault);
  settings.json = Json::Parse(content.text).value_or(Json());
  if (!settings.json.IsObject()) Refuse(settings, "it must hold one JSON object");
  settings.backendUrl = ReadUrl(settings, "backendUrl");
  settings.storageUrl = ReadUrl(settings, "storageUrl");
  settings.caFile = ReadPath(settings, "caFile");
  return settings;
}

}  // namespace fm

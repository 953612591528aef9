// The settings file: where the backend is, and the keys and ids of the outside services.
#pragma once

#include "engine/json/Json.h"

namespace fm {

struct Settings {
  // A FatalError, which names the file and the key, when the file is missing or malformed.
  static Settings Read(const std::string& file);

  // Empty when the game was started without one.
  std::string file;
  // Empty for the sandbox backend.
  std::string backendUrl;
  std::string storageUrl;
  // In the file, a relative path starts at the file's own folder.
  std::string caFile;
  // The whole object, for the members that others read.
  Json json = Json::Object();
};

}  // namespace fm

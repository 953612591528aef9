#include "desktop/system/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "engine/core/Base.h"
#include "engine/core/Files.h"

namespace fm {

std::string DataFolder::DefaultPath() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::string(data) + "/fallowmere";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/fallowmere";
  throw FatalError("neither XDG_DATA_HOME nor HOME is set; name a data folder with --data-dir");
}

DataFolder::DataFolder(const std::string& path) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  if (error || !Files::MakeFolders(absolute)) {
    throw FatalError("the data folder " + path + " cannot be made: " + std::strerror(errno));
  }
  // The folders above it are the player's to choose, a link among them as on a home kept on another disk; only the
  // names that the game keeps inside it are never followed. So it is known by the path with every link resolved.
  path_ = std::filesystem::canonical(absolute, error);
  if (error) throw FatalError("the data folder " + path + " cannot be found: " + error.message());

  descriptor_ = open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor_ < 0) throw FatalError("the data folder " + path + " cannot be opened: " + std::strerror(errno));
  // The lock goes with the process however it ends. A file system that has no locks does not stop the game.
  if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(descriptor_);
    throw FatalError("another game is already running on the data folder " + path_);
  }
  // What a run that was ended while it wrote a file left behind, directly in it. The folders below are their owners'.
  Files::RemoveAbandonedDrafts(path_);
}

DataFolder::~DataFolder() {
  close(descriptor_);
}

}  // namespace fm

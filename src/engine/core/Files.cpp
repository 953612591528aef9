#include "engine/core/Files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace fm::Files {
namespace {

namespace fs = std::filesystem;

bool Put(const std::string& path, std::string_view content, std::ios::openmode mode) {
  std::error_code ignored;
  fs::create_directories(fs::path(path).parent_path(), ignored);
  std::ofstream file(path, std::ios::binary | mode);
  file.write(content.data(), static_cast<std::streamsize>(content.size()));
  file.close();
  return file.good();
}

}  // namespace

bool Exists(const std::string& path) {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

bool IsFolder(const std::string& path) {
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

std::optional<std::string> Read(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::string content;
  char block[16384];
  while (file.read(block, sizeof block) || file.gcount() > 0) content.append(block, file.gcount());
  if (file.bad()) return std::nullopt;
  return content;
}

bool Write(const std::string& path, std::string_view content) {
  std::error_code error;
  // Renaming would put a plain file in the place of a link, a pipe or a device such as /dev/null.
  if (const fs::file_status kind = fs::symlink_status(path, error); fs::is_symlink(kind) || fs::is_other(kind)) {
    return Put(path, content, std::ios::trunc);
  }
  const std::string draft = path + ".new";
  if (Put(draft, content, std::ios::trunc)) {
    fs::rename(draft, path, error);
    if (!error) return true;
  }
  Remove(draft);
  return false;
}

bool Append(const std::string& path, std::string_view content) {
  return Put(path, content, std::ios::app);
}

bool Remove(const std::string& path) {
  std::error_code ignored;
  return fs::remove(path, ignored);
}

std::vector<std::string> List(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    std::error_code ignored;
    if (entry->is_regular_file(ignored)) names.push_back(entry->path().filename());
  }
  std::ranges::sort(names);
  return names;
}

std::string PackagedAssets() {
  std::error_code ignored;
  return fs::read_symlink("/proc/self/exe", ignored).parent_path() / "assets";
}

}  // namespace fm::Files

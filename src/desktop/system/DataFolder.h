// The folder that holds the saved game, locked against a second game for as long as this lives.
#pragma once

#include <string>

namespace fm {

class DataFolder {
 public:
  // $XDG_DATA_HOME/fallowmere, which is usually ~/.local/share/fallowmere.
  static std::string DefaultPath();

  // Makes the folder if need be: a FatalError when that fails, or another game has it. Then removes the drafts that a
  // game ended while it wrote a file left in it.
  explicit DataFolder(const std::string& path);
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  // Absolute, with every link on the way resolved.
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  int descriptor_ = -1;
};

}  // namespace fm

// The saved games that the stress runs start from.
#pragma once

#include <string>

#include "engine/core/Enum.h"

namespace fm {

// New has no save at all, and Early a few zones with the tutorial under way. Late is a full park, and Finished one
// that is a single level short of the last milestone.
NAMED_ENUM(Stage, New, Early, Late, Finished);

// Leaves a game of that stage in the empty data folder.
void MakeStartingSave(Stage stage, const std::string& dataDir);

// One of each stage, made once and handed out as copies.
class StartingSaves {
 public:
  explicit StartingSaves(std::string folder);

  // Each stage in turn.
  static Stage StageOf(int number);
  void CopyTo(Stage stage, const std::string& dataDir) const;

 private:
  std::string FolderOf(Stage stage) const;

  std::string folder_;
};

}  // namespace fm

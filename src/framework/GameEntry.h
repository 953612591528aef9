// What the framework needs of the game's entry object, which lives for the whole run.
#pragma once

#include <string>

namespace fm {

class GameEntry {
 public:
  virtual ~GameEntry() = default;

  // Starts the game once the consent gate has let it through. It begins by calling AppManager::Bootup.
  virtual void Init() = 0;
  // "1" when the internet can be reached, "0" when it cannot.
  virtual void OnInternetAvailabilityChanged(const std::string& available) = 0;

  // The start-up routine has finished.
  bool gameReady = false;
};

}  // namespace fm

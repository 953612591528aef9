// The cover shown while the server time is awaited, and its no-internet notice. Both exist before the Screen does. A
// component on Main's `connectCanvas` node implements this. (The loader needs no interface: Main only hides and
// destroys its node.)
#pragma once

#include "engine/core/Base.h"

namespace fm {

class CommandController;

class ConnectionScreen {
 public:
  virtual ~ConnectionScreen() = default;

  // From the controller's constructor, when the texts have been loaded.
  virtual void InitNoInternetPopUp(CommandController& cc) = 0;
  // Covers the game, until CloseNoInternetPopUp.
  virtual void ShowConnecting() = 0;
  // The notice keeps `onRetry`, and runs it once when it is next closed.
  virtual void ShowNoInternetPopUp(Action onRetry) = 0;
  // Does nothing while Main's `internetAvailable` is false.
  virtual void CloseNoInternetPopUp() = 0;
  // Does nothing before the game is ready, or while a retry is kept.
  virtual void ToggleNoInternetPopUp(bool available) = 0;
};

}  // namespace fm

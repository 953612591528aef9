// All that the service handlers ask of the game above them. Main is the one real host.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "framework/GameEntry.h"

namespace fm {

class GameSupport;
class Image;
class PackageData;
class PlayerData;
struct GameConfig;
struct UserData;

class GameHost : public Component, public GameEntry {
 public:
  GameHost();
  ~GameHost() override;

  // The hub's signal that `gameConfig` is final. It comes once.
  virtual void InitGameplay() = 0;
  // Stores the user, tracking and player records.
  virtual void Save() = 0;
  virtual void ShowNoInternetPopUp() = 0;

  // None until InitGameplay has made the command controller.
  virtual PlayerData* Player() = 0;
  // The next four need a player.
  // "frenzy" or "normal".
  virtual std::string GetCurrentMode() = 0;
  // The label of the current world's configuration.
  virtual std::string CurrentWorldName() = 0;
  // The current world's package of that id, or none.
  virtual PackageData* GetPackageData(std::string_view packageId) = 0;
  virtual void GivePackageReward(PackageData& package) = 0;

  // These two are always there. A load or a new configuration overwrites them in place.
  const std::unique_ptr<UserData> userData;
  const std::unique_ptr<GameConfig> gameConfig;
  // Set before the hub's Init, which is when the handlers first look for it.
  std::unique_ptr<GameSupport> gameSupport;
  Handle<Node> videoCanvas;
  Handle<Image> videoImage;
  bool internetAvailable = false;
  // While set, nothing may be saved: the player record has not been reconciled with the server time yet.
  bool skipSave = true;
};

}  // namespace fm

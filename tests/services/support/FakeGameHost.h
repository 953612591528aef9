// A host that does the least that the hub needs of Main, and counts what it is asked.
#pragma once

#include <vector>

#include "services/GameHost.h"

namespace fm {

class WorldTables;

class FakeGameHost final : public GameHost {
 public:
  FakeGameHost();
  ~FakeGameHost() override;

  void Init() override;
  // Makes the player, or loads the stored one, and clears `skipSave`. With `readyAtOnce` the game is then ready.
  void InitGameplay() override;
  void Save() override;
  void ShowNoInternetPopUp() override { ++noInternetPopUps; }
  PlayerData* Player() override { return player_.get(); }
  std::string GetCurrentMode() override;
  std::string CurrentWorldName() override;
  PackageData* GetPackageData(std::string_view packageId) override;
  // Gives the package's crystals, and nothing else.
  void GivePackageReward(PackageData& package) override;

  void OnFrame(float seconds) override;
  // The messages that are meant for the services reach them.
  void OnMessage(std::string_view receiver, const std::string& text) override;
  void OnInternetAvailabilityChanged(const std::string& available) override;

  static constexpr const char* kPlayerKey = "fakePlayer";

  bool readyAtOnce = true;
  int gameplayStarts = 0;
  int saves = 0;
  int noInternetPopUps = 0;
  std::vector<std::string> grantedPackages;

 private:
  std::unique_ptr<WorldTables> tables_;
  std::unique_ptr<PlayerData> player_;
};

}  // namespace fm

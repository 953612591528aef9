// A player with no game round it, which remembers what the model asked for. It needs a running engine.
#pragma once

#include <tuple>

#include "model/WorldContext.h"
#include "model/player/PlayerData.h"

namespace fm {

class FakeWorldContext final : public WorldContext {
 public:
  // Group, previous index, index reached.
  using Notice = std::tuple<int, int, int>;

  explicit FakeWorldContext(WorldTables& tables) : player(tables) {}

  PlayerData& Player() override { return player; }
  double BuyBusinessPriceById(int businessId) override { return Business(businessId).BuyBusinessPrice_ByNumber(1); }
  void EnqueueMilestoneNotice(int businessId, int previous, int reached) override {
    notices.emplace_back(businessId, previous, reached);
  }
  bool HasHardResetOffer() override { return true; }
  void ShowHardResetOffer() override { ++hardResetOffers; }
  void ShowOfferingPopup(const PackageData& package) override { offeredPackages.push_back(package.PackageID); }
  int PlayTimeTotalInSeconds() override { return playTime; }

  PlayerWorldData& World() { return player.CurrentWorld(); }
  BusinessData& Business(int id) { return *World().BusinessDataById(id); }
  bool Recalculate() { return World().buffCalculator.CalculateAndApplyBoost(*this); }
  // Sets the levels of the first businesses, in order, and recalculates.
  bool SetLevels(std::initializer_list<double> levels) {
    auto business = World().businessDatas.begin();
    for (const double level : levels) (*business++)->levelNumber = level;
    return Recalculate();
  }

  PlayerData player;
  std::vector<Notice> notices;
  int hardResetOffers = 0;
  std::vector<std::string> offeredPackages;
  int playTime = 0;
};

}  // namespace fm

// A small park with round numbers, on top of the built-in configuration. Change the rows before making a player.
#pragma once

#include <map>

#include "model/config/WorldTables.h"

namespace fm {

BusinessMilestoneConfig MakeMilestone(int unlockID, double unlockCount, BuffType type, int target, double power);

class FakeWorldTables final : public WorldTables {
 public:
  // Four businesses, of which the last has no milestones; two special caretakers; three skins.
  FakeWorldTables();

  // Gives the same object for each call with the same world, so a change made through one pointer
  // is seen through the others.
  std::shared_ptr<WorldConfig> GameConfigByWorld(int worldId) override;
  // The world's number is ignored here and in the getters like it: two worlds get equal rows. The
  // rows are returned by value, so a later change to the member reaches later calls but not a
  // vector already handed out.
  std::vector<BusinessConfig> BusinessByWorld(int) override { return businesses; }
  std::vector<BusinessSkinConfig> BusinessSkinByWorld(int) override { return skins; }
  std::vector<BusinessMilestoneConfig> MilestonesByWorld(int) override { return milestones; }
  std::vector<StageConfig> StageByWorld(int) override { return stages; }
  std::vector<ClawRewardConfig> ClawRewardByWorld(int worldId) override;
  std::vector<VipRarityConfig> VipRaritiesByWorld(int) override { return vipRarities; }
  std::vector<VipExtraRollConfig> VipExtraRollByWorld(int) override { return vipExtraRolls; }
  std::vector<VipNamesConfig> VipNamesByWorld(int) override { return vipNames; }
  std::vector<SpecialVipConfig> specialVipByWorld(int) override { return specialVips; }
  std::vector<FameItemRarityConfig> FameItemRaritiesByWorld(int) override { return fameItemRarities; }
  std::vector<FameItemExtraConfig> FameItemExtraConfigsByWorld(int) override { return fameItemExtras; }

  // Goes into each WorldConfig at the first request for that world, so a test has to adjust it
  // before then.
  GameConfig config;
  std::vector<BusinessConfig> businesses;
  std::vector<BusinessSkinConfig> skins;
  std::vector<BusinessMilestoneConfig> milestones;
  std::vector<StageConfig> stages;
  std::vector<VipRarityConfig> vipRarities;
  std::vector<VipExtraRollConfig> vipExtraRolls;
  std::vector<VipNamesConfig> vipNames;
  std::vector<SpecialVipConfig> specialVips;
  std::vector<FameItemRarityConfig> fameItemRarities;
  std::vector<FameItemExtraConfig> fameItemExtras;

 private:
  // Filled on demand by GameConfigByWorld. Once set, an entry is neither replaced nor removed.
  std::map<int, std::shared_ptr<WorldConfig>> worlds_;
};

}  // namespace fm

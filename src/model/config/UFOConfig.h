// The flying item's settings. The tables call it a UFO.
#pragma once

#include "engine/json/Record.h"
#include "model/Enums.h"

namespace fm {

struct UFOConfig {
  // Worlds 1 and 2; the second is all zeros.
  static std::vector<UFOConfig> GetDefault();

  // The factor that paying ufoDoubleCrystalCost crystals gives.
  int ufoCrystalBonus = 0;
  int ufoDoubleCrystalCost = 0;
  // This many entries at the head of a pool are not shuffled.
  int ufoFirstRegularTreshold = 0;
  // Seconds between two flights.
  int ufoInterval = 0;
  int ufoRateSlot = 0;
  // A "slot" is the number of pool entries of one kind.
  int ufoRegularSlot = 0;
  // The random factor of a reward; the maximum itself is never drawn.
  int ufoRewardMax = 0;
  int ufoRewardMin = 0;
  int ufoShareCrystal = 0;
  int ufoShareMaxAppear = 0;
  int ufoShareSlot = 0;
  // The factor that an advert gives.
  int ufoVideoBonus = 0;
  int ufoVideoSlot = 0;
  std::string world;
  int worldId = 0;
  RECORD_FIELDS(ufoCrystalBonus, ufoDoubleCrystalCost, ufoFirstRegularTreshold, ufoInterval, ufoRateSlot,
                ufoRegularSlot, ufoRewardMax, ufoRewardMin, ufoShareCrystal, ufoShareMaxAppear, ufoShareSlot,
                ufoVideoBonus, ufoVideoSlot, world, worldId)
};

// One kind of flying item, and how many of it a pool holds.
struct FlyingItemConfig {
  FlyingItemQuestType flyingItemQuestType{};
  int gachaWeight = 0;
  RECORD_FIELDS(flyingItemQuestType, gachaWeight)
};

}  // namespace fm

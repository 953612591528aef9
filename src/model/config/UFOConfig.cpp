/*
 * Builds the default flying-item rows for two worlds.
 */
#include "model/config/UFOConfig.h"

namespace fm {

std::vector<UFOConfig> UFOConfig::GetDefault() {
  const UFOConfig first{
      .ufoCrystalBonus = 5,
      .ufoDoubleCrystalCost = 5,
      .ufoFirstRegularTreshold = 3,
      .ufoInterval = 20,
      .ufoRateSlot = 1,
      .ufoRegularSlot = 15,
      .ufoRewardMax = 32,
      .ufoRewardMin = 28,
      .ufoShareCrystal = 5,
      .ufoShareMaxAppear = 10,
      .ufoShareSlot = 1,
      .ufoVideoBonus = 5,
      .ufoVideoSlot = 5,
      .world = "Earth",
      .worldId = 1,
  };
  // RowsOfWorld picks rows by worldId, so even the zero row has to name it.
  return {first, {.worldId = 2}};
}

}  // namespace fm

// A fixture with a running engine and a new player in the fake tables' park.
#pragma once

#include <gtest/gtest.h>

#include "model/support/FakeWorldContext.h"
#include "model/support/FakeWorldTables.h"
#include "support/TestEngine.h"

namespace fm {

class WorldTest : public testing::Test {
 protected:
  // Puts a memento with this buff into the first empty slot.
  void GiveMemento(BuffType type, float power) {
    FameItemList& mementos = world.fameItemList;
    if (!mementos.HaveEmptySlot()) mementos.ExpandSlot(1);
    FameItemData& item = *mementos.fameItems[static_cast<std::size_t>(mementos.FindNextSlot())];
    item.buffType = type;
    item.buffPower = power;
  }

  std::shared_ptr<VipData> Hire(int businessId, RarityRank rarity = RarityRank::Common) {
    return world.vipList.RollGacha(businessId, 100, "in_game_cash", rarity);
  }

  TestEngine engine;
  FakeWorldTables tables;
  FakeWorldContext game{tables};
  PlayerData& player = game.player;
  PlayerWorldData& world = game.World();
};

}  // namespace fm

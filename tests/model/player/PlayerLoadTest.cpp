/*
 * Checks that a save is written back unchanged and that a damaged one costs as little as possible.
 * Most tests edit one member of a stored late game, load it and compare the rewritten JSON with
 * the text they expect. Text that is no save or has a member of the wrong type is refused as a
 * whole, while a value of the right type but out of range is repaired and the rest is kept.
 * Worlds, businesses and caretakers are matched to the existing ones by identity, not by position.
 */
#include "engine/core/Files.h"
#include "engine/text/Strings.h"
#include "model/support/WorldTest.h"
#include "model/text/TextUtility.h"
#include "support/TestEngine.h"

namespace fm {
namespace {

// A late game in the fake tables' park. Its members and their order are the stored layout.
std::string LateGame() {
  // Parsing and writing the file again drops its line breaks and spaces, so that it can be
  // compared with ToJson as text.
  return Json::Parse(Files::Read(FM_TESTS_DIR "/model/player/late_game_save.json", kReadBackBytes).value())->ToText();
}

// The save with the first `from` replaced.
std::string Edited(std::string_view from, std::string_view to, std::string text = LateGame()) {
  // Only the first match is replaced, so a member that occurs several times is tested at its first
  // place. To make several edits, pass the result of one as the text of the next.
  const std::size_t position = text.find(from);
  EXPECT_NE(position, text.npos) << from;
  // EXPECT_NE does not stop the test, and replace would throw at npos, so the text is returned as
  // it is.
  return position == text.npos ? text : text.replace(position, from.size(), to);
}

using PlayerLoadTest = WorldTest;

TEST_F(PlayerLoadTest, TheCheckedInSaveIsWrittenBackAsItWas) {
  ASSERT_TRUE(player.Load(LateGame()));
  EXPECT_EQ(ToJson(player), LateGame());

  EXPECT_EQ(world.vipList.ActiveVipByBusiness(1)->name, "Ada Reed");
  EXPECT_FALSE(world.vipList.ActiveVipByBusiness(1)->priceReduction);
  // The money text is ready right after loading: 123456.5 is 123.4565 thousand, rounded to three
  // places.
  EXPECT_EQ(world.currentCurrencyTupleCache.ToString(), "123.457 K");
  EXPECT_EQ(world.ownedBoosterItems[0].ClickConsumeBoosterItem(world, 1, 0).effectValue, 7 * 3600);
}

TEST_F(PlayerLoadTest, ANewAndAPlayedGameSurviveWriteReadWrite) {
  // Loads the text into a fresh player and into the one that wrote it, since state left in the old
  // player could hide a member that is not read back. A failed ASSERT leaves only this lambda, not
  // the test.
  const auto expectRoundTrip = [&] {
    const std::string text = ToJson(player);
    PlayerData restarted(tables);
    ASSERT_TRUE(restarted.Load(text));
    EXPECT_EQ(ToJson(restarted), text);
    EXPECT_EQ(restarted.CurrentWorld().lastSpinwheelReward.has_value(), world.lastSpinwheelReward.has_value());
    ASSERT_TRUE(player.Load(text));
    EXPECT_EQ(ToJson(player), text);
  };
  expectRoundTrip();
  // What a new game must store, including its empty and negative defaults.
  for (const char* member : {R"("firstTimePlayingTimestamp":-1,)", R"("currentCrystal":5000,)", R"("frenzyMode":{},)",
                             R"("tutorialState":[0,0,0,0,0,0,0,0,0,0,0],)", R"("adsToWatchLeft":12,)"}) {
    EXPECT_TRUE(Strings::Contains(ToJson(player), member)) << member;
  }

  game.SetLevels({30, 12, 5});
  for (int business : {1, 1, 2}) Hire(business);
  world.vipList.ActivateBuff(1);
  // A short step puts the skill in the middle of its run, so that a partly used timer is stored
  // too.
  world.vipList.UpdateTimers(0.1f);
  world.fameItemList.CraftFameItem(0, false);
  world.lastSpinwheelReward = world.spinWheel.OnClickSpinWheelGetReward();
  // Without a mission the second round trip would not cover one.
  ASSERT_FALSE(world.mission.noMission());
  expectRoundTrip();
}

TEST_F(PlayerLoadTest, ATextThatDoesNotFitChangesNothing) {
  const std::string before = ToJson(player);
  const std::string save = LateGame();
  // Covers an empty text, text that is not JSON, JSON that is not an object, a save cut in half
  // and two members of the wrong type.
  for (const std::string& text : {std::string(), std::string("abc"), std::string("[]"), std::string("null"),
                                  save.substr(0, save.size() / 2), Edited(R"("openSlot":4)", R"("openSlot":"four")"),
                                  Edited(R"("isCurrentOfferShown":true)", R"("isCurrentOfferShown":[])")}) {
    EXPECT_FALSE(player.Load(text)) << text.substr(0, 40);
    EXPECT_EQ(ToJson(player), before);
    // The format is kept outside the player, so comparing the JSON alone would not notice a
    // refused save that had already changed it.
    EXPECT_EQ(TextUtility::lastCurrencyFormat(), CurrencyFormat::CFNilionABC);
  }
}

TEST_F(PlayerLoadTest, AValueOutOfRangeFallsBackAndTheRestIsKept) {
  // A row gives the member's text in the save, the bad value put in its place and the value
  // written back. Short lists are filled up: [0,1,1] gets zeros until it has 11 entries. The hire
  // count is cut to 2000000000, which leaves room to count on without overflow. A lifetime sum
  // below the era's money rises to it, 5 to 2500000. A caretaker cannot hold business 2, because
  // another already does.
  const struct {
    const char *name, *good, *bad, *repaired;
  } cases[] = {
      {"currentWorldIdx", "0", "7", "0"},
      {"currentWorldIdx", "0", "-1", "0"},
      {"unlockedWorldCount", "1", "3", "1"},
      {"worldId", "1", "9", "1"},
      {"currencyFormat", "3", "0", "5"},
      {"language", R"("EN")", R"("../x")", R"("EN")"},
      {"adsMultiplierBooster", "2", "0", "1"},
      {"tutorialState", "[0,1,1,1,1,1,1,0,0,0,0]", "[0,1,1]", "[0,1,1,0,0,0,0,0,0,0,0]"},
      {"vipHireOrderCount", "31", "2147483647", "2000000000"},
      {"onState", "true", "false", "true"},
      {"multiplierType", "25", "7", "0"},
      {"currentMoney", "123456.5", "-1", "0.0"},
      {"lifetimeWorldMoney", "98765432.5", "5", "2500000.0"},
      {"sacrificedWorldFamePoint", "455.0", "9999", "1500.0"},
      {"permanentSpeedMultiplier", "1.5", "0", "1.0"},
      {"levelNumber", "5.0", "-5", "0.0"},
      {"currentIndex", "3", "6", "0"},
      {"currentIndex", "3", "-1", "0"},
      {"activeSkinId", "1", "2", "0"},
      {"maxUnlockedSkinId", "1", "99", "2"},
      {"allBusinessMilestoneReached", "-1", "40", "-1"},
      {"openSlot", "4", "9999", "4"},
      {"openSlot", "4", "-2", "4"},
      {"openSlot", "4", "1", "3"},
      {"realGachaNumber", "2", "-7", "0"},
      {"skeletonSlotCount", "11", "-1", "11"},
      {"skinIndex", "[3,1,2,4,4,4,4,2,1,3,5]", "[3,99,-1]", "[3,1,1,1,1,1,1,1,1,1,1]"},
      {"specialSkin", "3", "77", "1"},
      {"rarity", "10", "11", "0"},
      {"currentState", "2", "9", "0"},
      {"isManagerOf", "1", "77", "-1"},
      {"isManagerOf", "1", "2", "-1"},
      {"ID", "2", "1", "2"},
      {"nextRewardType", "2", "9", "0"},
      {"lastSpinwheelReward", R"({"clawMachineRewardType":3,"rewardValue":15.0})",
       R"({"clawMachineRewardType":44,"rewardValue":15.0})", R"({"clawMachineRewardType":0,"rewardValue":0.0})"},
  };
  for (const auto& c : cases) {
    const auto member = [&](const char* value) { return Format("\"{0}\":{1}", c.name, value); };
    SCOPED_TRACE(member(c.bad));
    // A new player for each row, so that no repair carries over to the next.
    PlayerData loaded(tables);
    ASSERT_TRUE(loaded.Load(Edited(member(c.good), member(c.bad))));
    // The whole save is compared, so a repair that disturbs any other member fails as well.
    std::string expected = Edited(member(c.good), member(c.repaired));
    // Losing the post to an earlier caretaker also ends the running skill.
    if (member(c.bad) == R"("isManagerOf":2)") {
      expected = Edited(R"("currentState":1,"timer":12.5)", R"("currentState":2,"timer":0.0)", expected);
    }
    EXPECT_EQ(ToJson(loaded), expected);
  }
}

TEST_F(PlayerLoadTest, OneBadCharacterOrNumberCostsOnlyItself) {
  // \xe9 alone is not valid UTF-8. The literal is split after it because the letters e and d would
  // otherwise be read as more hex digits.
  std::string text = Edited(R"("name":"Ada Reed")",
                            "\"name\":\"Ada R\xe9"
                            "ed\"");
  // In a raw string the escape reaches the JSON parser, which finds half of a surrogate pair. It
  // becomes U+FFFD, like the bad byte above.
  text = Edited(R"("name":"Tom Reed")", R"("name":"Tom \ud800Reed")", text);
  text = Edited(R"("currentMoney":123456.5)", R"("currentMoney":-NaN)", text);
  ASSERT_TRUE(player.Load(text));
  EXPECT_EQ(world.vipList.ActiveVipByBusiness(1)->name, "Ada R\uFFFDed");
  EXPECT_EQ(world.vipList.owned.size(), 4u);
  EXPECT_TRUE(Strings::Contains(ToJson(player), "\"name\":\"Tom \uFFFDReed\""));
  EXPECT_EQ(world.currentMoney, 0);
  // The broken number turns into 0 without touching its neighbour.
  EXPECT_EQ(world.eraMoney, 2500000);
}

TEST_F(PlayerLoadTest, WhatNamesSomethingUnknownIsDropped) {
  // Six edits on one text, each giving a different kind of entry an identifier that no table
  // knows.
  std::string text = Edited(R"("businessId":3)", R"("businessId":77)");
  text = Edited(R"("poolQueue":[0,0,0,1)", R"("poolQueue":[0,0,0,9)", text);
  text = Edited(R"("buffType":4)", R"("buffType":99)", text);
  text = Edited(R"("buffEffect":13,"buffTarget":1)", R"("buffEffect":99,"buffTarget":1)", text);
  text = Edited(R"("premiumBoosterType":8)", R"("premiumBoosterType":99)", text);
  text = Edited(R"("boosterItemType":0)", R"("boosterItemType":99)", text);
  ASSERT_TRUE(player.Load(text));

  EXPECT_EQ(world.flyingItem.poolQueue.size(), 21u);
  // An unknown buff empties the memento's slot but keeps the slot itself, so the others do not
  // move up.
  EXPECT_TRUE(FameItemList::CheckNull(*world.fameItemList.fameItems[1]));
  EXPECT_FALSE(world.vipList.ActiveVipByBusiness(1)->speedUpProfit);
  // A caretaker with an unknown effect or booster type loses only that part and stays in the list.
  EXPECT_EQ(world.vipList.owned.size(), 4u);
  // The caretaker of this type is still there although its stored type was unreadable.
  EXPECT_EQ(world.vipList.getVipData_ByBooster(BoosterType::Caretaker2)->name, "Vet");
  EXPECT_TRUE(world.ownedBoosterItems.empty());

  // A new mission takes the place of the broken one, whose reward is not paid.
  game.Recalculate();
  EXPECT_FALSE(world.mission.noMission());
  EXPECT_EQ(world.mission.lastRewardType, MissionReward::MRNothing);
}

TEST_F(PlayerLoadTest, BusinessesAreMatchedToTheTableById) {
  // Business 1 has left the table, 5 is new, and the order has changed.
  tables.businesses = {tables.businesses[2], {1, 5, 4, 10, 1.1, 1, 1}, tables.businesses[1]};
  FakeWorldContext changed(tables);
  // The save does not know business 5, so loading must set this level back to 0.
  changed.Business(5).levelNumber = 9;
  ASSERT_TRUE(changed.player.Load(LateGame()));

  std::vector<std::pair<int, double>> levels;
  for (const auto& business : changed.World().businessDatas) levels.emplace_back(business->id, business->levelNumber);
  EXPECT_EQ(levels, (decltype(levels){{3, 5}, {5, 0}, {2, 12}}));
  EXPECT_EQ(changed.Business(2).Revenue(), 12 * 60);
  // The post at a business that is gone is cleared, while the caretaker stays.
  EXPECT_EQ(changed.World().vipList.GetVipData_ById(1)->isManagerOf, -1);
  EXPECT_EQ(changed.World().vipList.ActiveVipByBusiness(2)->name, "Ranger");
}

TEST_F(PlayerLoadTest, TheStoredWorldListNeitherAddsNorRemovesAWorld) {
  // An empty list leaves the existing world in place, as the same object.
  ASSERT_TRUE(player.Load(R"({"currentCrystal":7,"playerWorlds":[]})"));
  EXPECT_EQ(player.currentCrystal, 7);
  EXPECT_EQ(&player.CurrentWorld(), &world);

  // World 2 is not in the tables and is skipped. The entry for world 1 is found by its id although
  // it comes second, and the index 1 falls back to the only world.
  ASSERT_TRUE(player.Load(
      R"({"currentWorldIdx":1,"playerWorlds":[{"worldId":2,"currentMoney":2},{"worldId":1,"currentMoney":1}]})"));
  EXPECT_EQ(player.playerWorlds.size(), 1u);
  EXPECT_EQ(player.CurrentWorld().currentMoney, 1);
  // An entry without a caretaker list leaves the two starting caretakers.
  EXPECT_EQ(world.vipList.owned.size(), 2u);
}

TEST_F(PlayerLoadTest, HeldCaretakersStayTheSameOnes) {
  const auto vet = world.vipList.getVipData_ByBooster(BoosterType::Caretaker2);
  // The changed order proves that loading finds a caretaker by what it is and not by its position.
  std::swap(world.vipList.owned[0], world.vipList.owned[1]);
  ASSERT_TRUE(player.Load(LateGame()));
  EXPECT_EQ(vet->name, "Vet");
  // Compares the pointer: others may hold it across a load, so the object must be updated in
  // place.
  EXPECT_EQ(world.vipList.getVipData_ByBooster(BoosterType::Caretaker2), vet);

  // An empty stored list does not remove a special caretaker either.
  ASSERT_TRUE(player.Load(R"({"playerWorlds":[{"vipList":{"owned":[]}}]})"));
  EXPECT_EQ(world.vipList.getVipData_ByBooster(BoosterType::Caretaker2), vet);
}

TEST_F(PlayerLoadTest, ABoughtSpecialCaretakerOutlivesItsRow) {
  // With no rows left, a special caretaker can only come from the save. The bought one stays and
  // the other is dropped.
  tables.specialVips.clear();
  PlayerData loaded(tables);
  ASSERT_TRUE(loaded.Load(LateGame()));
  const VipList& caretakers = loaded.CurrentWorld().vipList;
  EXPECT_TRUE(caretakers.getVipData_ByBooster(BoosterType::Caretaker1));
  EXPECT_FALSE(caretakers.getVipData_ByBooster(BoosterType::Caretaker2));
  EXPECT_EQ(caretakers.numberOfVip(), 2);
}

TEST_F(PlayerLoadTest, LoadingOnResumeKeepsTheBuffsAndRepeatsNoNotice) {
  game.SetLevels({30, 12});
  const double earning = world.TotalEarningEstimated();
  // Saving and loading into the same player is what a resume does.
  ASSERT_TRUE(player.Load(ToJson(player)));
  // Compared before any Recalculate, so loading itself must apply the buffs again.
  EXPECT_EQ(world.TotalEarningEstimated(), earning);
  // Milestones that were reached before must not count as new ones.
  EXPECT_FALSE(game.Recalculate());
  EXPECT_TRUE(game.notices.empty());
}

}  // namespace
}  // namespace fm

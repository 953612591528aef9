// The features that run on adverts: the claw machine, the flying item, the advert multiplier and the frenzy.
#include <algorithm>
#include "control/commands/CommandFlyingItem.h"
#include "control/commands/CommandFrenzyMode.h"
#include "control/commands/CommandSpinWheel.h"
#include "control/commands/CommandVideoJukebox.h"
#include "control/support/TestGame.h"
#include "model/text/TranslationData.h"

namespace fm {
namespace {

// Rig leaves a single prize in the pool, so the draw is certain, and ends the cooldown; the list
// of possible rewards has to be rebuilt after the pool changes. Play tells whether the click led
// to an advert, not whether it was watched, so Play(false) is true on a ready machine.
class ClawMachineTest : public GameTest {
 protected:
  void Rig(ClawMachineRewardType type) {
    SpinWheel& machine = World().spinWheel;
    machine.poolConfigs = {{type, 1, {5}}};
    machine.CreateNewPossibleRewardArray();
    machine.ZeroCooldown();
  }
  bool Play(bool advertPlays = true) {
    return game.WithAdvert([&] { CommandSpinWheel::ClickSpinWheel(Cc()); }, advertPlays);
  }
};

TEST_F(ClawMachineTest, APlayNeedsAReadyMachineAndAnAdvert) {
  Start();
  EXPECT_FALSE(Play()) << "cooling down";
  Rig(ClawMachineRewardType::CMCrystal);
  // An unfinished advert gives no prize and costs no turn: the next play works without another
  // ZeroCooldown, and only that one is counted.
  EXPECT_TRUE(Play(false));
  EXPECT_EQ(CommandSpinWheel::PrintSpinWheelReward(Cc()), TranslationData::X().ClawMachinePopup_NoReward);
  EXPECT_EQ(CommandSpinWheel::PrintSpinWheelRewardDescr(Cc()), "");

  EXPECT_TRUE(Play());
  EXPECT_EQ(Player().totalPlayCraneToy, 1);
  // With the cooldown gone, the prize not yet shown is the only reason left to refuse.
  World().spinWheel.ZeroCooldown();
  EXPECT_FALSE(Play()) << "the prize has not been shown";

  const std::string prize = World().lastSpinwheelReward->PrintReward();
  CommandSpinWheel::ShowSpinWheelRewardPopUp(Cc());
  EXPECT_EQ(Shown().Take(), Texts{"ShowSpinWheelRewardPopUp " + prize});
  EXPECT_TRUE(World().spinWheel.CanSpin());
}

TEST_F(ClawMachineTest, TheAdvertBoosterMultipliesOnlyCurrencies) {
  using enum ClawMachineRewardType;
  Start();
  SetLevel(1, 1);
  Player().adsMultiplierBooster = 2;
  const auto caretakers = [&](RarityRank rarity) {
    return std::ranges::count(World().vipList.owned, rarity, [](const auto& vip) { return vip->rarity; });
  };
  // Each prize is rigged with the value 5. Crystals and coupons are doubled to 10, cash is 5 times
  // the next level's price of 8, doubled to 80, and the permanent boosts stay at 5. A caretaker
  // counts as 1.
  const struct {
    ClawMachineRewardType type;
    std::function<double()> held;
    double gain;
  } cases[] = {
      {CMCrystal, [&] { return GainedFrom(CrystalSource::SpinWheelReward); }, 10},
      {CMInGameCash, [&] { return World().currentMoney; }, 5 * 8 * 2},
      {CMPermaProfit, [&] { return Zone(1).profitBoostCache; }, 5},
      {CMPermaSpeed, [&] { return Zone(1).profitSpeedCache; }, 5},
      {CMCoupon, [&] { return World().CurrentFamePoint(); }, 10},
      {CMRareCaretaker, [&] { return caretakers(RarityRank::Rare); }, 1},
      {CMEpicCaretaker, [&] { return caretakers(RarityRank::Epic); }, 1},
  };
  for (const auto& [type, held, gain] : cases) {
    Rig(type);
    // Taken anew for each prize, because the earlier ones remain in the park.
    const double before = held();
    CommandSpinWheel::GiveRewardSpinWheel(Cc());
    EXPECT_DOUBLE_EQ(held() - before, gain) << EnumName(type);
  }
  // Two caretakers were won, yet zone 1 must not start collecting by itself.
  EXPECT_FALSE(Zone(1).isAutoCollected);
}

using FlyingItemTest = GameTest;

TEST_F(FlyingItemTest, EachButtonPaysForItsOwnKindOfItem) {
  using namespace CommandFlyingItem;
  using enum FlyingItemQuestType;
  Start();
  SetLevel(1, 1);
  Player().adsMultiplierBooster = 2;
  FlyingItem& item = World().flyingItem;

  const Action collect = [&] { ClickFlyingItemRewardAcceptCloseButton(Cc()); };
  const Action pay = [&] { ClickFlyingItemRewardCrystalPay(Cc()); };
  const Action share = [&] { ClickFlyingItemRewardShare(Cc()); };
  const Action watch = [&] { ClickFlyingItemRewardWatchVideo(Cc()); };
  // An advert that the service reports event by event.
  const auto Advert = [&](const Action& tap, std::initializer_list<AdEventKind> events) {
    // The service reports a loaded advert before the tap; the events after the tap decide the
    // payout.
    game.ads->Send(AdsType::RewardedVideo, AdEventKind::Loaded);
    tap();
    for (const AdEventKind kind : events) game.ads->Send(AdsType::RewardedVideo, kind);
  };
  for (const Action& button : {collect, pay, share}) button();
  ClickFlyingItem(Cc());
  EXPECT_EQ(Shown().Take(), Texts{}) << "nothing flies yet";
  EXPECT_EQ(Player().currentCrystal, 5000);

  // A plain item is worth twice the next level's 8, times the random 10.
  const struct {
    FlyingItemQuestType kind;
    Action button;
    double money;
    std::int64_t crystals, crystalsAfter;
  } cases[] = {
      {MoneyNoAd, collect, 160, 5, 5},
      {MoneyNoAd, pay, 800, 5, 0},
      {MoneyNoAd, pay, 0, 4, 4},
      {MoneyNoAd, share, 0, 5, 5},
      {MoneyNoAd, [&] { game.WithAdvert(watch); }, 0, 5, 5},
      {MoneyWithAd, collect, 160, 5, 5},
      {MoneyWithAd, [&] { game.WithAdvert(watch); }, 1600, 5, 5},
      {MoneyWithAd, [&] { game.WithAdvert(watch, false); }, 160, 5, 5},
      {MoneyWithAd,
       [&] {
         Advert(watch, {AdEventKind::Shown, AdEventKind::Closed});
       },
       160, 5, 5},
      {MoneyWithAd,
       [&] {
         Advert(watch, {AdEventKind::FailedToPlay, AdEventKind::Closed});
       },
       160, 5, 5},
      {MoneyWithAd,
       [&] {
         Advert(watch, {AdEventKind::Shown, AdEventKind::Rewarded, AdEventKind::Closed, AdEventKind::Closed});
       },
       1600, 5, 5},
      {CrystalShare, share, 0, 5, 10},
      {CrystalShare, collect, 0, 5, 5},
  };
  // Money payouts build on 160, which is 2 * 8 * 10. Five crystals raise it to 800 and a rewarded
  // advert to 1600. An advert that fails or closes without a reward falls back to 160, paid once
  // although FailedToPlay is followed by Closed, and a second Closed does not pay 1600 again. A
  // button of the wrong kind, or too few crystals, changes nothing.
  for (const auto& [kind, button, money, crystals, crystalsAfter] : cases) {
    SCOPED_TRACE(EnumName(kind));
    World().currentMoney = 0;
    Player().currentCrystal = crystals;
    // Overwrites the kind that is due, and together with the fixed random value makes the payout
    // predictable.
    item.poolQueue[item.currentIndex] = kind;
    item.randomValue = 10;
    item.currentTimer = 20;
    ClickFlyingItem(Cc());
    button();
    EXPECT_DOUBLE_EQ(World().currentMoney, money);
    EXPECT_EQ(Player().currentCrystal, crystalsAfter);
  }
  // One pop-up for each of the 13 rows; the earlier click without an item added none.
  EXPECT_EQ(Shown().Count("ShowFlyingItemRewardPopUp"), 13);
}

class AdvertMultiplierTest : public GameTest {
 protected:
  bool Watch(bool plays = true) {
    return game.WithAdvert([&] { CommandVideoJukebox::ClickWatchVideoJukebox(Cc()); }, plays);
  }
  // The action runs inside the tap, after the click, so it takes place while the advert is still
  // pending.
  bool Extend(const Action& meanwhile = [] {}) {
    return game.WithAdvert([&] {
      CommandVideoJukebox::ClickExtendVideoJukebox(Cc());
      meanwhile();
    });
  }
};

TEST_F(AdvertMultiplierTest, AdvertsStartAndProlongItWithinTheAllowance) {
  Config().adsConfig.adMultiplierMax = 2;
  Start();
  SetLevel(1, 1);
  EXPECT_NEAR(CommandVideoJukebox::GetVideoJukeboxCooldownTimerSliderValue(Cc()), 1, 1e-4);
  EXPECT_FALSE(Extend());
  // The click leads to an advert, but one that is not watched leaves the allowance of 2 untouched.
  EXPECT_TRUE(Watch(false));
  EXPECT_EQ(Player().adsToWatchLeft, 2);

  EXPECT_TRUE(Watch());
  EXPECT_EQ(Zone(1).profitBoostCache, 2);
  EXPECT_FALSE(Watch()) << "running";
  EXPECT_TRUE(Extend());
  // 3600 from the first advert and 3600 from the second.
  EXPECT_EQ(Player().videoJukebox.remainingTimer, 7200);
  EXPECT_FALSE(Extend()) << "the allowance is used up";
}

TEST_F(AdvertMultiplierTest, OneThatRunsOutDuringTheAdvertStartsAgain) {
  Start();
  SetLevel(1, 1);
  Watch();
  // The clock passes the whole 3600 before the reward arrives, so the reward starts a fresh 3600
  // instead of adding to what was left.
  Extend([&] { Cc().DoUpdate(3601); });
  EXPECT_EQ(Player().videoJukebox.remainingTimer, 3600);
  EXPECT_EQ(Zone(1).profitBoostCache, 2);
  Cc().DoUpdate(3601);
  EXPECT_EQ(Zone(1).profitBoostCache, 1);
}

using FrenzyTest = GameTest;

TEST_F(FrenzyTest, StartsInItsWindowAndIsExtendedOnce) {
  using namespace CommandFrenzyMode;
  Start();
  SetLevel(1, 1);
  const std::int64_t now = Player().GetLocalServerTime();
  const Action start = [&] { ClickFrenzyModeWatchVideo(Cc()); };
  const Action extend = [&] { ClickFrenzyModeAgainWatchVideo(Cc()); };

  CheatFrenzyAvail(Cc(), now + 10, now + 100);
  EXPECT_FALSE(game.WithAdvert(start));
  CheatFrenzyAvail(Cc(), now, now + 100);
  EXPECT_TRUE(game.WithAdvert(start, false));
  EXPECT_EQ(Shown().Take(), Texts{"HideFrenzyModePopUp"});

  game.WithAdvert(start);
  EXPECT_EQ(Shown().Take(), (Texts{"ShowConfetti True", "HideFrenzyModePopUp"}));
  EXPECT_EQ(Cc().GetCurrentMode(), "frenzy");
  // Speed and profit are both quadrupled, so the 1 of a normal park becomes 4 * 4 = 16.
  EXPECT_EQ(World().TotalEarningEstimated(), 16);
  CheatFrenzyRemain(Cc(), 7);
  EXPECT_EQ(Player().frenzyMode.frenzyModeEndedAt(), now + 7);

  StopFrenzyMode(Cc());
  EXPECT_EQ(Shown().Take(), (Texts{"ShowFrenzyAgainPopUp", "ShowConfetti False"}));
  EXPECT_EQ(World().TotalEarningEstimated(), 1);

  game.WithAdvert(extend);
  EXPECT_EQ(Player().frenzyMode.frenzyModeEndedAt(), now + 60);
  EXPECT_EQ(World().frenzyModeCount, 2);
  // Discards what the extension showed, so that the next check sees only the stop.
  Shown().Take();
  StopFrenzyMode(Cc());
  // The second stop makes no further offer, and another extension does not even reach an advert.
  EXPECT_EQ(Shown().Take(), Texts{"ShowConfetti False"});
  EXPECT_FALSE(game.WithAdvert(extend));
}

}  // namespace
}  // namespace fm

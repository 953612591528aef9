/*
 * Drives the controller step by step, without real time, and checks what its calls do to the
 * player, the world, the listeners and the recorded screen. Tests adjust the configuration before
 * Start, act through the controller or the commands, and then read World(), Player() and Shown().
 * Taking the recorded events or screen calls also empties the record, so each check sees only what
 * came after the one before.
 */
#include "control/commands/CommandBusiness.h"
#include "control/commands/CommandVideoJukebox.h"
#include "control/commands/CommandVip.h"
#include "control/support/TestGame.h"
#include "support/Allocations.h"

namespace fm {
namespace {

class CommandControllerTest : public GameTest {
 protected:
  void Step(int count) {
    for (int i = 0; i < count; ++i) Cc().DoUpdate(Engine::kFixedStep);
  }
};

TEST_F(CommandControllerTest, MoneyArrivesEveryStepAndItsEventIsThrottled) {
  // The interval is so short that the zone pays in every step.
  Config().businessConfigs[0].interval = 0.01;
  Start();
  // Idle for long enough that the first money is announced at once.
  Step(5);
  RunFirstZone();
  Step(1);
  int events = 0;
  Cc().OnMoneyChanged.AddListener([&] { ++events; });

  for (int step = 1; step <= 9; ++step) {
    const double before = World().currentMoney;
    Step(1);
    EXPECT_GT(World().currentMoney, before);
    // The integer division puts the events at steps 4 and 8: none up to step 3, one up to 7, two
    // at 8 and 9.
    EXPECT_EQ(events, step / 4) << step;
  }

  // The last step's money has not been announced. One event makes up for that, half a second after the one before.
  Zone(1).levelNumber = 0;
  // The last event came at step 8. After the ninth step and these 23, 24 steps have passed and the
  // money still waits; two more carry it past the half second.
  Step(23);
  EXPECT_EQ(events, 2);
  Step(2);
  EXPECT_EQ(events, 3);
  Step(100);
  EXPECT_EQ(events, 3);
}

TEST_F(CommandControllerTest, TheTickDrivesEveryTimerUnlessTheWorldIsStopped) {
  Start();
  RunFirstZone();
  SetLevel(2, 1);
  CommandVip::ActivateSelectedVipSkill(Cc(), 1);
  CommandVideoJukebox::GiveRewardVideoJukebox(Cc());
  // The start has ticked some of these already, and the check on the stopped world needs an empty
  // record.
  Shown().ticks.clear();

  Cc().StopWorld(true);
  // Comparing the whole player as JSON catches any timer that still moves, not only those named
  // here.
  const std::string frozen = ToJson(Player());
  Step(100);
  EXPECT_EQ(ToJson(Player()), frozen);
  EXPECT_TRUE(Shown().ticks.empty());

  Cc().StopWorld(false);
  Step(1);
  // The rows tick once for each of the four configured zones, bought or not.
  EXPECT_EQ(Shown().ticks["UpdateBusinessRowIfShown"], 4);
  EXPECT_EQ(Shown().ticks["UpdateFeedButton"], 1) << "only zone 2 is fed by hand";
  EXPECT_EQ(Shown().ticks["UpdateFlyingItem"], 1);
  EXPECT_EQ(Shown().ticks["UpdateCaretakerPopUp"], 0);
  // The pop up is ticked only while it is shown.
  Shown().caretakerPopUpShown = true;
  Step(1);
  EXPECT_EQ(Shown().ticks["UpdateCaretakerPopUp"], 1);

  // The skill's 3 and the advert's 2 multiply to 6. The 601 seconds outlast the skill alone and
  // leave 2; another 3000 end the advert as well and leave 1.
  EXPECT_EQ(Zone(1).profitBoostCache, 6);
  Cc().DoUpdate(601);
  EXPECT_EQ(Zone(1).profitBoostCache, 2) << "the skill has ended";
  EXPECT_TRUE(World().flyingItem.isFlying);
  EXPECT_TRUE(World().spinWheel.CanSpin());
  Cc().DoUpdate(3000);
  EXPECT_EQ(Zone(1).profitBoostCache, 1) << "the advert multiplier has ended";
}

TEST_F(CommandControllerTest, AFixedStepAllocatesNothing) {
  Start();
  RunFirstZone();
  SetLevel(2, 1);
  CommandVip::ActivateSelectedVipSkill(Cc(), 1);
  // So rich that what the zones pay does not show.
  Cc().TriggerMoneyChanged(1e9);
  // Steps before the count let buffers and caches reach their size, so that only the steady state
  // is measured.
  Step(100);

  const double before = World().currentMoney;
  EXPECT_EQ(CountAllocations([&] { Step(200); }), 0);
  // Steps that did nothing would allocate nothing either, so the money must have grown meanwhile.
  EXPECT_GT(World().currentMoney, before);
}

TEST_F(CommandControllerTest, OnlyIncomeCountsTowardsTheTotals) {
  Start();
  Cc().TriggerMoneyChanged(1500);
  // Spending lowers the balance and leaves the totals at 1500. Fame that is given up, 4 of 10
  // below, is also added to a total of its own.
  Cc().TriggerMoneyChanged(-300);
  EXPECT_EQ(World().currentMoney, 1200);
  EXPECT_EQ(World().currentCurrencyTupleCache.ToString(), CurrencyText(1200));
  for (const double total :
       {Player().lifetimeMoney, World().lifetimeWorldMoney, World().sessionMoney, World().eraMoney}) {
    EXPECT_EQ(total, 1500);
  }

  Cc().TriggerFamePointChanged(10);
  Cc().TriggerFamePointChanged(-4);
  EXPECT_EQ(World().CurrentFamePoint(), 6);
  EXPECT_EQ(Player().lifetimeFamePoint, 10);
  EXPECT_EQ(Player().lifetimeSacrificedFamePoint, 4);
}

TEST_F(CommandControllerTest, CrystalsAreWholeAndBookedByTheirSource) {
  Start();
  // The balance moves by the whole part only: 0.9 adds nothing to 5000, and -2.5 then takes 2 and
  // leaves 4998. The lifetime total and the world's sums keep the fractions.
  Cc().TriggerCrystalChanged(CrystalSource::StageReward, 0.9, true);
  EXPECT_EQ(Player().currentCrystal, 5000);
  EXPECT_DOUBLE_EQ(Player().lifetimeCrystal, 5000.9);
  Cc().TriggerCrystalChanged(CrystalSource::PurchaseBooster, -2.5);
  EXPECT_EQ(Player().currentCrystal, 4998);
  EXPECT_EQ(Player().spentCrystal, 2);
  EXPECT_EQ(TakeEvents(), (Texts{"player.getCrystal", "player.spendCrystal"}));

  Cc().TriggerCrystalChanged(CrystalSource::DEBUG, 3);
  Cc().TriggerCrystalChanged(CrystalSource::DEBUG, 4);
  EXPECT_EQ(GainedFrom(CrystalSource::DEBUG), 7);
  // Crystals from this source are booked as bought, 3 + 4 = 7, but send no event and do not raise
  // the order count, which stays at the one stage reward.
  EXPECT_EQ(TakeEvents(), Texts{});
  EXPECT_EQ(Player().crystalGainOrderCount, 1);
  EXPECT_EQ(World().crystalMission, 0.9);
  EXPECT_EQ(World().crystalUse, -2.5);
  EXPECT_EQ(World().crystalBought, 7);

  // Such a value does not fit the integer, and converting it directly would be undefined, so the
  // balance stops at its largest value.
  Cc().TriggerCrystalChanged(CrystalSource::DEBUG, 1e300);
  EXPECT_EQ(Player().currentCrystal, std::numeric_limits<std::int64_t>::max());
}

TEST_F(CommandControllerTest, AMissionPaysWhenItsRewardLands) {
  Start();
  SetLevel(1, 3);
  int missionEvents = 0;
  Cc().OnMissionChanged.AddListener([&] { ++missionEvents; });
  // The reward is set before the level, because reaching the mission's end completes it and hands
  // out what is set at that moment.
  const auto complete = [&](MissionReward type, double value) {
    World().mission.nextRewardType = type;
    World().mission.nextRewardValue = value;
    SetLevel(1, World().mission.missionEnd());
  };

  complete(MissionReward::MRGold, 5);
  complete(MissionReward::MRCrystal, 7);
  complete(MissionReward::MRNothing, 9);
  EXPECT_EQ(missionEvents, 3);
  // The mission without a reward raises its event too, but puts nothing on the screen: three
  // events, two rewards.
  ASSERT_EQ(Shown().rewards.size(), 2u);
  // 5 minutes of 60 seconds at 5 a second make 1500. It is only on its way here; the balance
  // changes when the screen credits it.
  EXPECT_EQ(Shown().rewards[0].amount, 1500) << "five minutes at 5 a second";
  EXPECT_EQ(World().currentMoney, 0);

  Shown().CreditPendingRewards();
  EXPECT_EQ(World().currentMoney, 1500);
  EXPECT_EQ(GainedFrom(CrystalSource::StageReward), 7);
}

TEST_F(CommandControllerTest, TheBuyMultiplierCyclesAndMaxFollowsTheMoney) {
  using enum MultiplierType;
  Start();
  int events = 0;
  Cc().OnMultiplierChanged.AddListener([&] { ++events; });
  for (const MultiplierType expected : {Ten, TwentyFive, Hundred, Max, One}) {
    Cc().ClickChangeMultiplier();
    EXPECT_EQ(Cc().cMultiplierType(), expected);
    // The click raises the event itself, so the count starts again before the money changes. Only
    // under Max does the amount to buy depend on the money.
    events = 0;
    Cc().TriggerMoneyChanged(1);
    EXPECT_EQ(events, expected == Max ? 1 : 0);
  }
  // 7 is no known multiplier. The click on it is not counted, so the total stays at the five
  // clicks of the loop.
  Cc().cMultiplierType() = MultiplierType{7};
  Cc().ClickChangeMultiplier();
  EXPECT_EQ(Player().userToggleBuyBusiness, 5);
}

TEST_F(CommandControllerTest, ChoicesTakeEffectOrAreRefused) {
  Start();
  Cc().TriggerMoneyChanged(2e6);
  std::string shownMoney;
  // The listener reads the text during the event, so the cached money must be in the new format
  // before the event is raised.
  Cc().OnLanguageChanged.AddListener([&] { shownMoney = World().currentCurrencyTupleCache.ToString(); });
  Cc().ClickChangeCurrencyFormat(CurrencyFormat::CFScientific);
  EXPECT_EQ(shownMoney, "2.000 e6");
  EXPECT_NO_THROW(Cc().ClickChangeLanguage("../conf/business1"));

  int worldEvents = 0;
  Cc().OnWorldChanged.AddListener([&] { ++worldEvents; });
  Cc().ClickChangeActiveWorld(2);
  EXPECT_EQ(worldEvents, 0);
  Cc().ClickChangeActiveWorld(1);
  EXPECT_EQ(worldEvents, 1);

  World().maxUnlockedSkinId = 1;
  // Only skin 1 lies in the unlocked range; 2 is above it and -1 below. The refused ones do not
  // raise the order count.
  for (const int skin : {1, 2, -1}) Cc().ClickChangeBusinessSkin(skin);
  EXPECT_EQ(World().activeSkinId, 1);
  EXPECT_EQ(Player().changeSkinOrderCount, 1);

  // The accepted value comes first, so the refused 3 would show if it replaced the 2.
  for (const int booster : {2, 3}) Cc().TriggerAdMultiplierBooster(booster);
  EXPECT_EQ(Player().adsMultiplierBooster, 2);
}

TEST_F(CommandControllerTest, TheLastMilestoneOffersAHardResetThatPaysCrystals) {
  Start();
  SetLevel(1, 10);
  EXPECT_EQ(Shown().Count("EnqueueMilestoneBuff 1 -1 0"), 1);

  game.Quit();
  // Without the small test configuration the second start plays on the packaged tables.
  game.server->config.reset();
  Start();
  // The levels are written directly, past the commands, so the milestones are noticed only by the
  // recalculation below.
  for (const auto& business : World().businessDatas) business->levelNumber = 1e6;
  Cc().TriggerFamePointChanged(50);
  Cc().TriggerMoneyChanged(1e12);
  Cc().RecalculateMilestoneAndVipBuffs();
  EXPECT_EQ(Shown().Count("ShowHardResetPopUp"), 1);
  Shown().Take();

  Cc().ClickHardReset();
  EXPECT_EQ(World().TotalBusinessOwned(), 0);
  EXPECT_EQ(World().CurrentFamePoint(), 0);
  EXPECT_EQ(World().currentCurrencyTupleCache.ToString(), CurrencyText(0));
  EXPECT_EQ(GainedFrom(CrystalSource::HardReset), World().wc->extraConfig.hardResetCost);
  // The list is compared in order, from clearing the reward animation to hiding the pop up last.
  EXPECT_EQ(Shown().Take(),
            (Texts{"ClearRewardAnimation", "HardResetFameItemPanel", "ResetBusinessRows", "ResetFlyingItem",
                   "ResetSpinWheelPage", "ResetVideoJukeboxPage", "ResetPrestigePanel",
                   "ResetPrestigeConfirmationPopUp", "ScrollBusinessViewToBottom", "HideHardResetPopUp"}));
}

}  // namespace
}  // namespace fm

/*
 * Works the caretaker pop up of a zone: hiring, swapping, boosting, dismissing, filtering and
 * buying special caretakers. The short helpers add the pop up's name to a path, while Hire goes
 * around the pop up and calls the command directly, which lets a test reach a given number of
 * caretakers quickly. What the pop up shows is then held against World().vipList, which both
 * routes change. Cards list the caretakers who are off duty, newest first, so an index such as
 * Caretaker Selector[1] depends on the hires and sales before it.
 */
#include "presentation/caretakers/CaretakerPopup.h"

#include <algorithm>

#include "control/commands/CommandVip.h"
#include "framework/KEP.h"
#include "model/text/TextUtility.h"
#include "presentation/SpawnManager.h"
#include "presentation/caretakers/SellCaretakerPopup.h"
#include "presentation/support/PlayTest.h"
#include "services/ads/AdsManager.h"

namespace fm {
namespace {

using Vip = std::shared_ptr<VipData>;

class CaretakerPopupTest : public PlayTest {
 protected:
  void SetUp() override {
    Start();
    OpenZones(3);
  }

  VipList& Vips() { return World().vipList; }
  // Null while the first zone has no caretaker, which Open relies on to choose the button.
  Vip OnDuty() { return Vips().ActiveVipByBusiness(1); }
  void Open() {
    game->Tap(OnDuty() ? "Business Widget 0/caretakerExistButton" : "Business Widget 0/caretakerHireButton");
  }
  void Tap(const std::string& path) { game->Tap("Caretaker Popup/" + path); }
  bool Shown(const std::string& path) { return game->Shown("Caretaker Popup/" + path); }
  std::string Text(const std::string& path) { return game->Text("Caretaker Popup/" + path); }
  // Asks the button without pressing it, so it says nothing about money or about what a tap would
  // do. The path must lead to a node with a Button.
  bool CanPress(const std::string& path) {
    return game->Require("Caretaker Popup/" + path).GetComponent<Button>()->IsInteractable();
  }
  // The first one goes on duty in the first zone.
  std::vector<Vip> Hire(int count) {
    // Kept in order of hiring, so hired[0] is the one on duty if the zone was empty, and the cards
    // run the other way.
    std::vector<Vip> hired;
    while (count-- > 0) hired.push_back(CommandVip::GachaVip(cc(), 1, true));
    return hired;
  }
  // The money that the tap brings in, with the park standing still.
  double Gain(const std::function<void()>& tap) {
    // Stopped only around the tap, because earnings would otherwise count as gain. A purchase
    // gives a negative result.
    cc().StopWorld(true);
    const double before = World().currentMoney;
    tap();
    cc().StopWorld(false);
    return World().currentMoney - before;
  }
};

TEST_F(CaretakerPopupTest, HiresSwapsAndBoosts) {
  Open();
  Shot("caretakers_empty");
  EXPECT_TRUE(Shown("noCaretakerAssignedLabel"));
  EXPECT_FALSE(Shown("zoneIcon"));
  EXPECT_FALSE(CanPress("GachaButton"));

  const double cost = World().GetGachaCost();
  // Far more than one hire costs, so the two later hires are covered as well.
  GiveMoney(cost * 1000);
  EXPECT_DOUBLE_EQ(Gain([&] { Tap("GachaButton"); }), -cost);
  const Vip first = OnDuty();
  ASSERT_TRUE(first);
  EXPECT_EQ(Text("AssignedSelector/NameText"), first->name);
  // The first hire went straight on duty, which leaves no card in the list.
  EXPECT_FALSE(Shown("Caretaker Selector"));

  Tap("GachaButton");
  const Vip second = Vips().owned.back();
  Tap("GachaButton");
  EXPECT_EQ(Text("caretakerCount"), "3/50");
  // The third hire is at [0] and has pushed the second to [1].
  EXPECT_EQ(Text("Caretaker Selector[1]/NameText"), second->name);

  Tap("ActivateButton");
  EXPECT_EQ(first->currentState, VipStates::SkillActive);
  EXPECT_FALSE(CanPress("ActivateButton"));
  game->Wait(10);
  Shot("caretakers_boosted");

  Tap("Caretaker Selector[1]/SwitchOrBoostButton");
  EXPECT_EQ(OnDuty(), second);
  EXPECT_TRUE(CanPress("ActivateButton"));
  EXPECT_FALSE(Shown("AssignedSelector/SkillTimerSlider"));
  // The two trade places: the one relieved takes over the card of the one who replaced him. His
  // boost ends in a rest, while the newcomer's is ready to use.
  EXPECT_EQ(Text("Caretaker Selector[1]/NameText"), first->name);
  EXPECT_TRUE(Text("Caretaker Selector[1]/SkillTimerText").starts_with("Resting"));
  Shot("caretakers_swapped");
}

TEST_F(CaretakerPopupTest, DismissesForAShareOrAfterAVideoForTheWholeFee) {
  const std::vector<Vip> hired = Hire(4);
  // 90 seconds, to be read as 1m 30s.
  hired[3]->buffDuration = 90;
  Open();
  Tap("Caretaker Selector/SellButton");
  Shot("caretakers_dismiss");
  EXPECT_EQ(game->Text("Sell Caretaker Popup/skillDuration"), "Lasts 1m 30s");
  EXPECT_EQ(game->Text("Sell Caretaker Popup/CancelButtonText"), "Cancel");
  game->Tap("Sell Caretaker Popup/CancelButton");
  EXPECT_EQ(Vips().numberOfVip(), 4);

  // With hired[0] on duty, the cards are hired[3], hired[2] and hired[1], so [2] is hired[1].
  Tap("Caretaker Selector[2]/SellButton");
  EXPECT_DOUBLE_EQ(Gain([&] { game->Tap("Sell Caretaker Popup/SkipButton"); }),
                   hired[1]->price * World().wc->extraConfig.vipSellRatioWithoutAds);
  EXPECT_FALSE(Vips().GetVipData_ById(hired[1]->ID));

  // hired[1] was the last card, so its sale has not moved the others and [1] is still hired[2].
  Tap("Caretaker Selector[1]/SellButton");
  const double refund = Gain([&] {
    game->Tap("Sell Caretaker Popup/WatchButton");
    WatchVideo();
  });
  // The gain is the difference of two balances, so rounding is allowed for in proportion to the
  // price.
  EXPECT_NEAR(refund, hired[2]->price, hired[2]->price * 1e-9);

  // Both sales have moved the last one up the list.
  Tap("Caretaker Selector/SwitchOrBoostButton");
  EXPECT_EQ(OnDuty(), hired[3]);
  EXPECT_EQ(Text("caretakerCount"), "2/50");
}

TEST_F(CaretakerPopupTest, AnAdvertHireIsFreeAndCostsMoneyOnceTheAdvertHasFailed) {
  const int every = World().wc->extraConfig.caretakerVideoMod;
  // Every hire that makes the count a multiple of this number is offered for a video. If it were
  // 5, four hires would leave the fifth to the advert.
  Hire(every - 1);
  Open();
  EXPECT_TRUE(Shown("watchVideoIcon"));
  Shot("caretakers_advert");
  const double gain = Gain([&] {
    Tap("GachaButton");
    WatchVideo();
  });
  EXPECT_EQ(gain, 0);
  EXPECT_EQ(Vips().numberOfVip(), every);
  EXPECT_FALSE(Shown("watchVideoIcon"));

  // Brings the count to one short of the next multiple, where an advert is due again.
  Hire(every - 1);
  // The sandbox cannot play the advert that it is made to promise here.
  KEP::Ads()->rewardedVideo.available = true;
  Tap("GachaButton");
  // The advert failed, so nobody was hired. The button falls back to a price, which cannot be paid
  // as no money was given.
  EXPECT_EQ(Vips().numberOfVip(), 2 * every - 1);
  EXPECT_TRUE(Text("PriceTag").starts_with("$"));
  EXPECT_FALSE(CanPress("GachaButton"));
}

TEST_F(CaretakerPopupTest, FiltersALongListAndStopsHiringWhenItIsFull) {
  // One below the number from which the filter appears, so the first hire in the loop has to bring
  // it up.
  Hire(CaretakerPopup::kFilterFrom - 1);
  GiveMoney(World().GetGachaCost() * 1e6);
  Open();
  EXPECT_FALSE(Shown("filterButtonsHolder"));
  for (int hire = 0; hire < 5; ++hire) {
    Tap("GachaButton");
    EXPECT_TRUE(Shown("filterButtonsHolder"));
    // Each new hire must come first in the list, also while the filter buttons are there.
    EXPECT_EQ(Text("Caretaker Selector/NameText"), Vips().owned.back()->name);
  }

  Hire(Vips().capacity - Vips().numberOfVip());
  // There is money for a hire, so only the full list can be what blocks the button.
  GiveMoney(World().GetGachaCost() * 2);
  EXPECT_FALSE(CanPress("GachaButton"));
  Tap("filterButtons[2]");
  // Repeats the filter's rule on the model: not premium, not on duty, and with a price reduction.
  // Indexes start at 0, so 7 matches would mean that [6] is shown and [7] is not.
  const auto discounters = std::ranges::count_if(
      Vips().owned, [](const Vip& vip) { return !vip->premium && vip->isManagerOf < 0 && vip->priceReduction; });
  EXPECT_TRUE(Shown(Format("Caretaker Selector[{0}]", discounters - 1)));
  EXPECT_FALSE(Shown(Format("Caretaker Selector[{0}]", discounters)));
  Shot("caretakers_full");

  Tap("Caretaker Selector/SellButton");
  Shot("caretakers_dismiss_rich");
  game->Tap("Sell Caretaker Popup/SkipButton");
  // One dismissal frees a place, and hiring is possible again.
  EXPECT_TRUE(CanPress("GachaButton"));
}

TEST_F(CaretakerPopupTest, TheArrowsSkipUnboughtZonesAndWrap) {
  Open();
  // Only zones 1 to 3 are open. Going back from 1 wraps to 3, then leads to 2, and forward goes to
  // 3 and wraps to 1.
  for (const auto& [arrow, zone] : {std::pair{"prevBusinessButton", 3},
                                    {"prevBusinessButton", 2},
                                    {"nextBusinessButton", 3},
                                    {"nextBusinessButton", 1}}) {
    Tap(arrow);
    EXPECT_EQ(Text("Title"), TextUtility::BusinessNames(World().BusinessDataById(zone)) + " caretaker");
  }
}

TEST_F(CaretakerPopupTest, ASpecialCaretakerIsBoughtAssignedAndHandsTheFigureBackToTheRow) {
  const Vip special = Vips().getVipData_ByBooster(BoosterType::Caretaker5);
  // Sets the balance to one crystal below the price. At a price of 500 and a balance of 20 it adds
  // 479 to reach 499, and the single crystal given later makes up the rest.
  cc().TriggerCrystalChanged(CrystalSource::Package, special->premiumPrice - 1.0 - cc().player.currentCrystal);
  Open();
  Tap("unfilteredButtons[1]");
  EXPECT_FALSE(Shown("GachaButton"));
  EXPECT_FALSE(CanPress("special Caretaker Selector/BuyButton"));
  cc().TriggerCrystalChanged(CrystalSource::Package, 1);
  Shot("caretakers_special");

  Tap("special Caretaker Selector/BuyButton");
  game->Tap("Booster Confirmation Pop Up/BuyButton");
  EXPECT_TRUE(special->isPurchased);
  // The figure is looked for in three places in turn: on the card, in the slot of the one on duty,
  // and on the zone's row once the pop up is closed.
  EXPECT_TRUE(Shown("special Caretaker Selector/VipLegendaryBotanist"));
  Tap("special Caretaker Selector/SwitchOrBoostButton");
  EXPECT_EQ(OnDuty(), special);
  EXPECT_TRUE(Shown("AssignedSelector/VipLegendaryBotanist"));
  Shot("caretakers_special_on_duty");

  Tap("CloseButton");
  EXPECT_TRUE(game->Shown("Business Widget 0/VipLegendaryBotanist"));
}

TEST_F(CaretakerPopupTest, PremiumCaretakersWithoutASharedFigureCanBeAssigned) {
  const Vip prize = CommandVip::GachaVipRigged(cc(), RarityRank::Epic, true);
  // A separate copy of an existing caretaker, put in the same list, so the changes below do not
  // touch the one it was copied from.
  const Vip unknown = Vips().owned.emplace_back(std::make_shared<VipData>(*Vips().owned.front()));
  unknown->premiumBoosterType = BoosterType::VipCooldown1;
  unknown->isPurchased = true;
  Open();
  Tap("unfilteredButtons[1]");
  // The copy was added last and takes the first card, which puts the prize at [1].
  Tap("special Caretaker Selector[1]/SwitchOrBoostButton");
  EXPECT_EQ(OnDuty(), prize);
  Tap("special Caretaker Selector/SwitchOrBoostButton");
  EXPECT_EQ(OnDuty(), unknown);
  Tap("CloseButton");
}

TEST_F(CaretakerPopupTest, AResumeThatDropsACaretakerLeavesNoCardOrSaleAimedAtAnother) {
  const std::vector<Vip> hired = Hire(4);
  // Sold before the pause, so this sale is kept and three caretakers remain after the reload.
  CommandVip::SellVip(cc(), hired[1]->ID, false);
  Open();
  Tap("ActivateButton");
  game->Pause();
  // Known only to the running game, so the reload takes them away again.
  Hire(1);
  // Opens the sale of the very caretaker that the reload is about to drop. It must close instead
  // of staying open for someone who is gone.
  Spawner().sellCaretakerPopup->Show(Vips().owned.back());
  game->Wait(5);
  game->Resume();
  game->Ready();
  game->Wait(1);

  EXPECT_FALSE(game->Shown("Sell Caretaker Popup"));
  EXPECT_EQ(Text("caretakerCount"), "3/50");
  EXPECT_FALSE(CanPress("ActivateButton"));
  // One of the three is on duty, so only cards [0] and [1] may be left.
  EXPECT_FALSE(Shown("Caretaker Selector[2]"));
  Tap("Caretaker Selector/SwitchOrBoostButton");
  // Compares IDs, as pointers taken before the reload need not be those in the list now. The first
  // card must act on hired[3], not on the caretaker it showed before.
  EXPECT_EQ(OnDuty()->ID, hired[3]->ID);
}

}  // namespace
}  // namespace fm

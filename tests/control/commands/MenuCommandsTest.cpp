// The pages, the inbox and the settings.
#include "control/commands/CommandMail.h"
#include "control/commands/CommandPage.h"
#include "control/commands/CommandSettings.h"
#include "control/support/TestGame.h"
#include "framework/KEP.h"
#include "framework/media/AudioManager.h"

namespace fm {
namespace {

using PageTest = GameTest;

// The shown event must come last. If a closing step followed it, a listener would end up believing
// that the shop is closed.
TEST_F(PageTest, TheShopHearsThatItIsShownAfterEverythingHasClosed) {
  Start();
  CommandPage::ClickPowerUpShopPage(Cc());
  EXPECT_EQ(Shown().Take(),
            (Texts{"TogglePage BPBPowerUpBoosterShop", "CloseBusinessMilestonesPopUp", "ClosePrestigeConfirmationPopUp",
                   "ClosePrestigeAdConfirmationPopUp", "RaiseShopPageClosed", "HideBottomPages", "ResetBottomButtons",
                   "RaiseShopPageShown"}));
  CommandPage::ClickPowerUpShopPage(Cc());
  EXPECT_EQ(Shown().Count("RaiseShopPageClosed"), 2);
  // Both clicks count as taps, but the first opens the page and the second closes it, so there is
  // one opening and one exit.
  EXPECT_EQ(World().boosterIconTap, 2);
  EXPECT_EQ(World().boosterPagePopUp, 1);
  EXPECT_EQ(World().boosterExit, 1);
}

TEST_F(PageTest, APageThatGivesWayToAnotherCountsNoExit) {
  Start();
  CommandPage::ClickSpinWheelPage(Cc());
  CommandPage::ClickVideoJukeboxPage(Cc());
  CommandPage::ClickVideoJukeboxPage(Cc());
  EXPECT_EQ(World().craneToyPopUp, 1);
  // The jukebox page took its place, and only a page closed by its own button counts an exit.
  EXPECT_EQ(World().craneToyExit, 0);
  EXPECT_EQ(World().jukeboxPageCount, 1);

  Shown().Take();
  // One below and one above the valid buttons; both must be ignored.
  for (const int order : {-1, 5}) CommandPage::BottomHudToggle(Cc(), BottomPanelButtonOrder{order});
  EXPECT_EQ(Shown().Take(), Texts{});
}

using MailTest = GameTest;

TEST_F(MailTest, EveryRewardIsTakenOnce) {
  using namespace CommandMail;
  Start();
  auto& mails = Player().mailManager.mails;
  for (const double money : {1, 20, 300}) mails.push_back({.rewardType = MissionReward::MRGold, .rewardValue = money});
  // The inbox starts with two mails, so the three added here sit at 2, 3 and 4, and this opens the
  // one worth 300.
  ClickMailOpen(Cc(), 4);
  int changes = 0;
  Cc().OnMailChanged.AddListener([&] { ++changes; });

  ClickMailTakeAll(Cc());
  EXPECT_EQ(GainedFrom(CrystalSource::InboxClaimAll), 100);
  // 1 + 20 from the unopened mails. The 100 crystals come from the two that were there already.
  EXPECT_EQ(World().currentMoney, 21) << "the opened mail is left to its own button";
  ClickMailClaim(Cc(), 4);
  EXPECT_EQ(changes, 2);

  ClickMailTakeAll(Cc());
  // Covers every mail again and one index beyond each end. Nothing is paid, and listeners hear of
  // no change.
  for (int index = -1; index <= 5; ++index) ClickMailClaim(Cc(), index);
  EXPECT_EQ(World().currentMoney, 321);
  EXPECT_EQ(Player().currentCrystal, 5100);
  EXPECT_EQ(changes, 2);

  ClickMailDelete(Cc(), 4);
  EXPECT_EQ(mails.size(), 4u);
  EXPECT_EQ(changes, 3);
}

using SettingsTest = GameTest;

TEST_F(SettingsTest, SwitchesOutlastARestart) {
  Start();
  CommandSettings::ClickTurnOnOffMusic(Cc());
  CommandSettings::ClickTurnOnOffSound(Cc());
  // The second click turns sound on again, so one switch is seen to go both ways while music stays
  // off.
  CommandSettings::ClickTurnOnOffSound(Cc());
  CommandSettings::ClickTurnOnOffBatterySaver(Cc());
  CommandSettings::ClickTurnOnOffNotification(Cc());
  game.Quit();
  Start();
  EXPECT_FALSE(KEP::Audio()->IsAudioEnabled(AudioType::BGM));
  EXPECT_TRUE(KEP::Audio()->IsAudioEnabled(AudioType::SFX));
  EXPECT_TRUE(Player().batterySaver);
  EXPECT_FALSE(Player().notification);
}

}  // namespace
}  // namespace fm

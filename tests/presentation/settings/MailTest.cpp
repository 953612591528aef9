/*
 * Plays through the mail page: rows are opened, rewards claimed, links followed and mails deleted,
 * with each result checked in the texts, the balances and the mail list itself. The fixture starts
 * the game in its constructor, so every test begins with the same two mails, a reward of 100
 * crystals and a longer one with a link. Tests edit the player's list before opening the page to
 * set up other cases.
 */
#include "engine/text/Format.h"
#include "model/text/TranslationData.h"
#include "presentation/support/PlayTest.h"
#include "support/FakePlatform.h"

namespace fm {
namespace {

class MailTest : public PlayTest {
 protected:
  MailTest() {
    // This has to be set before Start(), which builds the game from the options. The device is
    // shared with the game so that a test can read which links were launched.
    options.customise = [this](Platform& platform) { platform.device = device; };
    Start();
  }

  // A reference to the player's own list, so changes made through it are changes to the game's
  // state.
  std::vector<MailData>& Mails() const { return cc().player.mailManager.mails; }
  std::string Row(int index) const { return Format("Mail Page/content/MailRowSelector{0}", index); }
  void Open(int index) { game->Tap(Row(index) + "/openButton"); }

  std::shared_ptr<FakeDevice> device = std::make_shared<FakeDevice>();
  const TranslationData& texts() const { return TranslationData::X(); }
};

TEST_F(MailTest, ARewardIsClaimedOnceALinkOpensAndBothAreDeleted) {
  const auto crystals = cc().player.currentCrystal;
  // Copied, because the mail is deleted before the test ends.
  const std::string link = Mails()[1].link;
  game->Tap("Top HUD/mailButton");
  EXPECT_EQ(game->Text(Row(1) + "/mailContentPreviewText"), "Important Long Notif...");
  EXPECT_FALSE(game->Shown(Row(0) + "/takenBackground"));
  Shot("mail_list");

  Open(0);
  EXPECT_EQ(game->Text("oneMailPanel/shortRewardText"), "100 crystals");
  EXPECT_FALSE(game->Shown("oneMailPanel/deleteButton"));
  Shot("mail_reward");
  game->Tap("oneMailPanel/claimDeleteButton");
  // Once the reward is claimed, this mail has no link button to tap.
  EXPECT_THROW(game->Tap("oneMailPanel/claimedLinkButton"), DriveError);
  EXPECT_EQ(cc().player.currentCrystal, crystals + 100);
  Shot("mail_claimed");
  game->Tap("oneMailPanel/backButton");
  EXPECT_EQ(game->Text(Row(0) + "/takenLabel"), texts().TAKEN);
  Open(0);
  game->Tap("oneMailPanel/deleteButton");
  EXPECT_FALSE(game->Shown(Row(1)));

  // The first row is the other mail's now.
  Open(0);
  EXPECT_EQ(game->Text("oneMailPanel/mailTitleText"), "Important Long Notification");
  game->Tap("oneMailPanel/claimedLinkButton");
  EXPECT_EQ(device->launched, std::vector{link});
  game->Tap("oneMailPanel/deleteButton");
  EXPECT_TRUE(Mails().empty());
  EXPECT_FALSE(game->Shown(Row(0)));
  EXPECT_FALSE(game->Shown("oneMailPanel"));
  Shot("mail_empty");
}

TEST_F(MailTest, TakeAllPaysTheUnopenedMailsOnly) {
  const MailData money{.title = "Takings", .rewardType = MissionReward::MRGold, .rewardValue = 2500};
  // Six copies behind the two original mails fill the indices 2 to 7. Index 2 is marked as opened,
  // so Take All pays five of the six, 5 * 2500 = 12500, besides the 100 crystals.
  Mails().insert(Mails().end(), 6, money);
  Mails()[2].isOpened = true;
  const auto crystals = cc().player.currentCrystal;

  game->Tap("Top HUD/mailButton");
  game->Tap("Mail Page/takeAllButton");
  EXPECT_EQ(cc().player.currentCrystal, crystals + 100);
  EXPECT_EQ(World().currentMoney, 5 * 2500);
  // The opened mail reads as read and not as taken, since its reward is still there. Claiming it
  // by hand brings the sixth 2500.
  EXPECT_EQ(game->Text(Row(2) + "/takenLabel"), texts().READ);
  EXPECT_EQ(game->Text(Row(7) + "/takenLabel"), texts().TAKEN);
  EXPECT_THROW(game->Tap("Mail Page/takeAllButton"), DriveError);
  Shot("mail_full");

  Open(2);
  Shot("mail_money");
  game->Tap("oneMailPanel/claimDeleteButton");
  EXPECT_EQ(World().currentMoney, 6 * 2500);
}

TEST_F(MailTest, APlainMailHasOnlyDeleteHoweverLongItIs) {
  Mails()[1].link.clear();
  // Each pass doubles the text, so three passes make it eight times as long.
  for (int i = 0; i < 3; ++i) Mails()[1].content += Mails()[1].content;
  game->Tap("Top HUD/mailButton");
  Open(1);
  EXPECT_FALSE(game->Shown("oneMailPanel/claimedLinkButton"));
  EXPECT_EQ(game->Text("oneMailPanel/claimDeleteButtonText"), texts().DELETE);
  Shot("mail_plain");
  game->Tap("oneMailPanel/claimDeleteButton");
  ASSERT_EQ(Mails().size(), 1u);
  EXPECT_TRUE(Mails()[0].HasUnclaimedReward());
}

}  // namespace
}  // namespace fm

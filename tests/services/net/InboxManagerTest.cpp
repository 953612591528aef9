/*
 * Checks that a gift is paid out once and that what the player does with a message still reaches
 * the backend after failures and a restart. An action goes into a queue that is flushed to the
 * preferences, and leaves it when the backend's answer names it. A sync sends the queue first and
 * fetches the messages after that. The tests answer requests by path and compare the queue as
 * stored.
 */
#include "services/net/InboxManager.h"

#include "engine/text/Strings.h"
#include "framework/KEP.h"
#include "services/support/FakeBackend.h"

namespace fm {
namespace {

constexpr const char* kMessages = R"({"inbox":[
    {"info_id":1,"reward_1":"250,GEM","reward_2":"2,TIMEWARP"},
    {"info_id":2,"reward_1":"40,GEM"},
    {"info_id":3,"reward_1":"9000,GEM","is_claimed":true},
    {"info_id":4}]})";

struct Inbox : testing::Test {
  std::string Stored() const { return game.prefs->flushed.at("PendingInboxKey"); }

  FakeBackend game;
};

TEST(InboxItem, PassesOverWhatCannotBeRead) {
  InboxItem item{.valid_from = "2026-01-15 12:00:00", .valid_to = "2026-13-45 99:00:00"};
  for (const char* reward : {"", "GEM", "250,gem", "1.5,GEM", "99999999999,GEM", ",MONEY"}) item.ParseGift(reward);
  EXPECT_FALSE(item.gift.value().hasGift);
  // A later amount of the same kind replaces the first, so this gives 300 and not 400; the
  // unreadable one leaves it at that.
  for (const char* reward : {"100,MONEY", "300,MONEY,extra", "many,MONEY"}) item.ParseGift(reward);
  EXPECT_TRUE(item.gift->hasGift);
  EXPECT_EQ(item.gift->money, 300);
  EXPECT_EQ(item.ValidFrom(), TestEngine::kStartTime);
  EXPECT_EQ(item.ValidTo(), std::nullopt);
}

TEST_F(Inbox, AGiftIsGivenOnce) {
  InboxManager& inbox = *KEP::Inbox();
  game.Answer("/inbox/?list", kMessages);
  inbox.SyncInbox();

  EXPECT_EQ(inbox.Claim(1).timewarp, 2);
  EXPECT_EQ(inbox.Claim(1).gem, 0);
  EXPECT_EQ(inbox.Claim(3).gem, 0);
  EXPECT_EQ(inbox.Claim(99).gem, 0);
  // A claim is stored as action 1 but sent as action 0, so the answer below with action 0 clears
  // it.
  EXPECT_EQ(Stored(), R"({"items":[{"id":1,"action":1}]})");
  game.Answer("/inbox/?save", R"({"info_id":1,"action":0})");
  EXPECT_EQ(Stored(), R"({"items":[]})");

  // This fetch left before the claim, and knows nothing of it.
  game.Answer("/inbox/?list", kMessages);
  // The 40 come from message 2 alone; message 1 must not pay again.
  EXPECT_EQ(inbox.ClaimAll().gem, 40);
  EXPECT_EQ(inbox.ClaimAll().gem, 0);
  EXPECT_EQ(game.Waiting("/inbox/?multisave").size(), 1u);
}

TEST_F(Inbox, UnreportedActionsGoOutWithTheNextSyncAndThenLeaveTheQueue) {
  game.Answer("/inbox/?list", kMessages);
  KEP::Inbox()->Claim(1);
  KEP::Inbox()->Delete(2);
  KEP::Inbox()->Check(4);
  KEP::Inbox()->ReadAll();
  EXPECT_TRUE(KEP::Inbox()->inboxItems.empty());
  // Three ids with two actions cannot be paired, so nothing leaves the queue, and the batch
  // further down still carries four actions.
  game.Answer("/inbox/?multisave", R"({"info_id":[1,3,4],"action":[2,2]})");

  game.Restart();
  game.Answer("/inbox/?multisave", "", 500);
  // The report failed, so the fetch that would follow it is held back.
  EXPECT_TRUE(game.Waiting("/inbox/?list").empty());

  KEP::Inbox()->SyncInbox();
  KEP::Inbox()->SyncInbox();
  ASSERT_EQ(game.Waiting("/inbox/?multisave").size(), 1u);
  const std::string batch = R"("info_id":[1,2,4,4],"action":[0,1,3,2]})";
  EXPECT_TRUE(game.Answer("/inbox/?multisave", "{" + batch).ends_with(batch));
  EXPECT_EQ(Stored(), R"({"items":[]})");
  game.Answer("/inbox/?list", kMessages);
  EXPECT_FALSE(KEP::Inbox()->processing);
  EXPECT_EQ(KEP::Inbox()->inboxItems.size(), 4u);
}

}  // namespace
}  // namespace fm

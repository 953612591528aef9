/*
 * Follows purchases from the tap in the practice store to the granted package, checking that each
 * is given once and confirmed only when the grant is stored. A purchase passes through two
 * records: the store's ledger lists it as unconfirmed, and the preferences hold the crystals and
 * the purchase count. Tests hold it up with the host's flags, failed flushes or restarts, then
 * compare `Gained` with `Unconfirmed`. Time must pass through `game.Wait`, as nothing is granted
 * at the tap itself.
 */
#include "services/store/IAPHandler.h"

#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "engine/scene/Node.h"
#include "framework/KEP.h"
#include "model/config/GameConfig.h"
#include "model/player/PlayerData.h"
#include "sandbox/SandboxDialog.h"
#include "services/analytics/TrackingHandler.h"
#include "services/support/ScriptedGame.h"
#include "support/TestEngine.h"

namespace fm {
namespace {

// What the first crystal pack holds.
constexpr int kCrystals = 500;

class StoreTest : public testing::Test {
 protected:
  IAPHandler& Handler() { return *game.Hub().iapHandler; }
  // A failed assertion here leaves only this helper; the calling test goes on.
  void Buy(IAPType type = IAPType::CrystalPack1) {
    Handler().PurchaseIAP(type);
    ASSERT_TRUE(SandboxDialog::Current());
    game.Tap(SandboxDialog::Current()->confirmButton->GetNode());
  }
  std::string LedgerFile() { return game.dataFolder.Path() + "/sandbox/store.json"; }
  // Before the first purchase there may be no file; an empty object then parses and counts as no
  // unconfirmed purchases.
  std::string Ledger() { return Files::Read(LedgerFile(), kReadBackBytes).value_or("{}"); }
  std::size_t Unconfirmed() { return (*Json::Parse(Ledger()))["unconfirmed"].Items().size(); }
  std::int64_t Gained() { return game.Player().currentCrystal - startingCrystals; }
  // Changing the host's rows is not enough: the handler builds its products and slots in the call
  // that follows.
  void ChangeCatalogue(const std::function<void(std::vector<IAPConfig>&)>& change) {
    change(game.host->gameConfig->iapConfigs);
    Handler().InitWithOnlineConfig(*game.host->gameConfig);
  }

  ScriptedGame game;
  // Read once, after `game` is built, and kept over restarts, so `Gained` sums up all runs of a
  // test.
  const std::int64_t startingCrystals = game.Player().currentCrystal;
};

TEST_F(StoreTest, PurchaseIsGrantedReportedAndConfirmed) {
  // Each slot registers a normal and a sale id, so 24 products are 12 slots.
  EXPECT_EQ(Handler().iapProducts.size(), 24u);
  EXPECT_EQ(Handler().iapItems[1]->GetCurrentPrice(), "$3.99");
  // Drops the events of the start, so that only those of the purchase are compared.
  game.engagement->events.Take();

  Buy();
  game.Wait(1.1f);
  EXPECT_EQ(Gained(), kCrystals);
  EXPECT_EQ(Unconfirmed(), 0u);
  EXPECT_FALSE(Handler().IsProcessingIAP());
  EXPECT_EQ(game.engagement->events.Take(),
            (Texts{"player.firstBuyIAP", "player.buyIAP", "IAP.vosk_crystal_pack_1a_normal",
                   "(purchase vosk_crystal_pack_1a_normal 1.99 USD 500 Crystal)", "(user)"}));

  ChangeCatalogue([](auto& rows) { rows[0].isDiscount = true; });
  Buy();
  game.Wait(1.1f);
  EXPECT_EQ(Gained(), 2 * kCrystals);
  // The event for a first purchase is gone, and the sale has its own id, price and order number 2.
  EXPECT_EQ(game.engagement->events.Take().front(), "player.buyIAP");
  TextMap& payload = game.engagement->events.payloads["IAP.vosk_crystal_pack_1a_normal_sale"];
  EXPECT_EQ(Format("{0} {1} {2}", payload["price"], payload["currency"], payload["IAPOrder"]), "$0.99 USD 2");
}

// A crash leaves the preferences and the store's ledger as they were at some moment. This collects every such moment of
// a purchase, and starts the game again from each.
TEST_F(StoreTest, PurchaseInterruptedAtAnyStepIsGrantedExactlyOnce) {
  std::vector<std::pair<FakePreferences::Values, std::string>> moments;
  // Takes both records together, as a crash would leave them at the same moment.
  const auto remember = [&] { moments.emplace_back(game.prefs->flushed, Ledger()); };
  Buy();
  remember();
  game.prefs->onFlush = remember;
  game.Wait(1.1f);
  // Must be cleared before the replays: their flushes would add to `moments` while the loop walks
  // through it.
  game.prefs->onFlush = {};
  remember();
  // One before, one after, and at least one flush between them; with fewer, no half-finished
  // purchase would be tried.
  ASSERT_GE(moments.size(), 3u);

  for (const auto& [preferences, ledger] : moments) {
    SCOPED_TRACE(ledger);
    game.prefs->flushed = preferences;
    Files::Write(LedgerFile(), ledger);
    // The first run completes the purchase, the second shows that the completion was stored and
    // nothing is granted again.
    for (int run = 0; run < 2; ++run) {
      game.Restart();
      game.Wait(2.1f);
      EXPECT_EQ(Gained(), kCrystals);
      EXPECT_EQ(game.Hub().trackingHandler->trackingData.iapOrder, 1);
      EXPECT_EQ(Unconfirmed(), 0u);
    }
  }
}

TEST_F(StoreTest, GrantIsNotConfirmedUntilAFlushSucceeds) {
  game.prefs->failFlushes = true;
  Buy();
  game.Wait(3.1f);
  // The crystals are there in memory, but the ledger keeps the purchase open. Confirming now would
  // lose it if the game stopped before a flush.
  EXPECT_EQ(Gained(), kCrystals);
  EXPECT_EQ(Unconfirmed(), 1u);

  game.prefs->failFlushes = false;
  game.Wait(1.1f);
  EXPECT_EQ(Unconfirmed(), 0u);
  game.Restart();
  game.Wait(2.1f);
  EXPECT_EQ(Gained(), kCrystals);
}

TEST_F(StoreTest, PurchaseWaitsWhileTheGameCannotTakeIt) {
  // Each flag with the value that blocks: `skipSave` blocks when set, the other two when cleared.
  const std::pair<bool*, bool> obstacles[] = {
      {&game.host->skipSave, true}, {&game.host->gameReady, false}, {&game.host->internetAvailable, false}};
  std::int64_t expected = 0;
  for (const auto& [flag, blocking] : obstacles) {
    // Not through `Buy`: the obstacle must come between the request and the tap, since without
    // internet the purchase would be refused at once.
    Handler().PurchaseIAP(IAPType::CrystalPack1);
    *flag = blocking;
    game.Tap(SandboxDialog::Current()->confirmButton->GetNode());
    game.Wait(2.1f);
    EXPECT_EQ(Gained(), expected);
    EXPECT_EQ(Unconfirmed(), 1u);

    *flag = !blocking;
    game.Wait(1.1f);
    EXPECT_EQ(Gained(), expected += kCrystals);
    EXPECT_EQ(Unconfirmed(), 0u);
  }
}

TEST_F(StoreTest, TwoWaitingPurchasesOfOneProductAreBothGranted) {
  game.host->skipSave = true;
  Buy();
  Buy();
  // Starting gameplay clears `skipSave`, so the restart alone lets both through. They share a
  // product id, so it cannot be what tells them apart.
  game.Restart();
  game.Wait(2.1f);
  EXPECT_EQ(Gained(), 2 * kCrystals);
  EXPECT_EQ(Unconfirmed(), 0u);
}

TEST_F(StoreTest, PurchaseWithoutAPackageOrASlotStaysUnconfirmed) {
  game.host->skipSave = true;
  Buy(IAPType::CrystalPack1);
  Buy(IAPType::CrystalPack2);
  // The first purchase finds its slot but no package, the second finds no slot. Both stay in the
  // ledger and neither raises the order count.
  Handler().iapItems[0]->config.packageId = "no such package";
  Handler().iapItems[1].reset();
  game.host->skipSave = false;
  game.Wait(2.1f);
  EXPECT_EQ(Gained(), 0);
  EXPECT_EQ(Unconfirmed(), 2u);
  EXPECT_EQ(game.Hub().trackingHandler->trackingData.iapOrder, 0);

  game.Restart();
  game.Wait(2.1f);
  // The restart rebuilds the slots from the untouched catalogue, so both are granted: 500 + 1050.
  EXPECT_EQ(Gained(), kCrystals + 1050);
}

TEST_F(StoreTest, ExactProductIdWinsOverOneThatItContains) {
  // The first row's id is now part of "vosk_crystal_pack_2a_normal", so taking the first row that
  // matches in part would grant the wrong package.
  ChangeCatalogue([](auto& rows) { rows[0].defaultId = "vosk_crystal_pack_2"; });
  Buy(IAPType::CrystalPack2);
  game.Wait(1.1f);
  EXPECT_EQ(game.host->grantedPackages, Texts{"vosk_crystal_pack_2a_normal"});

  // A sale that has ended by the time of the grant is still matched by the normal id inside its own.
  ChangeCatalogue([](auto& rows) { rows[2].isDiscount = true; });
  game.host->skipSave = true;
  Buy(IAPType::CrystalPack3);
  // The waiting purchase carries the old sale id, which no row has any more.
  ChangeCatalogue([](auto& rows) { rows[2].discountId = "another_sale"; });
  game.host->skipSave = false;
  game.Wait(1.1f);
  EXPECT_EQ(game.host->grantedPackages.back(), "vosk_crystal_pack_3a_normal");
}

TEST_F(StoreTest, EveryFilledSlotIsRegisteredAndUnknownRowsArePassedOver) {
  GameConfig config;
  // The rows are copied into the list before the assignment replaces them, so reading from the
  // same vector is fine.
  config.iapConfigs = {config.iapConfigs[0], config.iapConfigs[11], config.iapConfigs[1], config.iapConfigs[2]};
  config.iapConfigs[2].iapType = "CrystalPack99";
  config.iapConfigs[3].iapType = "IAPTypeCount";

  IAPHandler handler;
  handler.Init(*game.host);
  handler.InitWithOnlineConfig(config);
  Texts ids;
  for (const IAPProduct& product : handler.iapProducts) ids.push_back(product.name);
  EXPECT_EQ(ids, (Texts{"vosk_crystal_pack_1a_normal", "vosk_crystal_pack_1a_normal_sale", "vosk_package_5",
                        "vosk_package_5_sale"}));
  // The row of this type was renamed above, so its slot is empty and no dialog opens.
  handler.PurchaseIAP(IAPType::CrystalPack2);
  EXPECT_FALSE(SandboxDialog::Current());
}

TEST_F(StoreTest, RefusedAndCancelledPurchasesGiveNothing) {
  game.host->internetAvailable = false;
  Handler().PurchaseIAP(IAPType::CrystalPack1);
  EXPECT_EQ(game.host->noInternetPopUps, 1);
  EXPECT_FALSE(SandboxDialog::Current());

  game.host->internetAvailable = true;
  Handler().PurchaseIAP(IAPType::CrystalPack1);
  // Asked while the first is still open. One tap on cancel below ends all processing, so this one
  // started nothing of its own.
  Handler().PurchaseIAP(IAPType::CrystalPack2);
  EXPECT_TRUE(Handler().IsProcessingIAP());
  EXPECT_NE(SandboxDialog::Current()->bodyText->GetText().find("No money is charged"), std::string::npos);
  game.Tap(SandboxDialog::Current()->cancelButton->GetNode());
  game.Wait(1.1f);
  EXPECT_FALSE(SandboxDialog::Current() || Handler().IsProcessingIAP());
  EXPECT_EQ(Gained(), 0);
  EXPECT_EQ(Unconfirmed(), 0u);
}

}  // namespace
}  // namespace fm

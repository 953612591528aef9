/*
 * Buys crystals through the sandbox store and answers the package offers, checking that the
 * balance moves by exactly what was granted or paid. Opening a purchase brings up the sandbox
 * dialog, AnswerStore presses one of its buttons and waits, and the balance is read after that.
 * Offers come in phases, and answering one moves the player on to the next, so the steps of the
 * offer test depend on their order.
 */
#include "control/Main.h"
#include "control/commands/CommandPackage.h"
#include "engine/text/Format.h"
#include "presentation/support/PlayTest.h"
#include "services/hub/GameSupport.h"
#include "services/store/IAPHandler.h"

namespace fm {
namespace {

class CrystalStoreTest : public PlayTest {
 protected:
  void SetUp() override { Start(); }

  // A reference to the store's own item, so a test can change its price or package while the game
  // runs.
  IAPDataItem& Slot(std::size_t slot) { return *cc().main.gameSupport->iapHandler->iapItems.at(slot); }
  std::int64_t Crystals() { return cc().player.currentCrystal; }
  void OpenStore() { game->Tap("Top HUD/crystalButton"); }
  void AnswerStore(const std::string& button) {
    game->Tap("Sandbox Dialog/" + button);
    // The store's answer arrives some time after the tap.
    game->Wait(3);
  }
  // The phase is checked first, since the offer that opens is the one of the current phase. The
  // package returned for it gives the caller the amounts to expect.
  const PackageData& ShowOffer(OfferingPhase expected) {
    EXPECT_EQ(cc().player.packageOffering.currentOfferingPhase, expected);
    CommandPackage::CheckUserPackageOffer(cc());
    game->Wait(0.5);
    Shot(Format("offer_{0}", expected));
    return *CommandPackage::GetPackageData(cc(), expected);
  }
};

TEST_F(CrystalStoreTest, APackIsGrantedOnceAndIsThereAfterARestart) {
  const std::int64_t before = Crystals();
  const std::int64_t amount = CommandPackage::GetPackageData(cc(), Slot(1).config.packageId)->GetTotalCrystalReward();
  OpenStore();
  Shot("store");
  EXPECT_TRUE(game->Shown("Buy Crystal Panel/practiceNote"));
  EXPECT_EQ(game->Text("Buy Crystal Selector[1]/crystalAmmount"), Format("Buy {0} crystals", amount));
  game->Tap("Buy Crystal Selector[1]/buyButton");
  const std::string pack = game->Text("Buy Crystal Selector[1]/packName");
  EXPECT_EQ(pack, "Handful of Crystals");
  EXPECT_TRUE(game->Text("Sandbox Dialog/bodyText").starts_with(pack + " for $")) << "named as in the store";
  Shot("store-confirmation");
  AnswerStore("cancelButton");
  EXPECT_EQ(Crystals(), before);

  game->Tap("Buy Crystal Selector[1]/buyButton");
  AnswerStore("confirmButton");
  EXPECT_EQ(game->Text("Buy Crystal Panel/crystalDisplay"), ToText(before + amount));
  Restart();
  // These seconds give a purchase delivered a second time the chance to show up in the balance.
  game->Wait(3);
  EXPECT_EQ(Crystals(), before + amount);
}

TEST_F(CrystalStoreTest, ReopeningShowsThePresentPricesAndNoRowWithoutItsPackage) {
  OpenStore();
  EXPECT_TRUE(game->Shown("Buy Crystal Selector[5]"));
  game->Tap("Buy Crystal Panel/closeButton");
  EXPECT_FALSE(game->Shown("Buy Crystal Panel"));

  // Six rows were shown before. Without a package the first slot gets no row, so the second slot
  // moves up with its new price and the sixth row is gone.
  Slot(0).config.packageId = "withdrawn";
  Slot(1).normalPrice = "4,49 €";
  OpenStore();
  EXPECT_EQ(game->Text("Buy Crystal Selector/crystalPrice"), "4,49 €");
  EXPECT_FALSE(game->Shown("Buy Crystal Selector[5]"));
}

TEST_F(CrystalStoreTest, OffersArePaidInCrystalsOrThroughTheStoreOrRefused) {
  cc().TriggerCrystalChanged(CrystalSource::Package, 1000);
  std::int64_t expected = Crystals();

  const PackageData& forCrystals = ShowOffer(OfferingPhase::PackageOfferFirstTimeBooster);
  game->Tap("Offering Pop Up/yesButton");
  // The first offer is paid in crystals, so its price is taken off the reward. The second is paid
  // through the store and adds its full reward.
  expected += forCrystals.GetTotalCrystalReward() - forCrystals.PriceValue;
  EXPECT_EQ(Crystals(), expected);

  const PackageData& forMoney = ShowOffer(OfferingPhase::PackageOfferFirstTimeIAP);
  game->Tap("Offering Pop Up/yesButton");
  AnswerStore("confirmButton");
  expected += forMoney.GetTotalCrystalReward();

  ShowOffer(OfferingPhase::IAPOffer1);
  game->Tap("Offering Pop Up/cancelButton");
  EXPECT_FALSE(game->Shown("Offering Pop Up"));
  // A refusal also moves on to the next phase, but leaves the balance alone.
  EXPECT_EQ(cc().player.packageOffering.currentOfferingPhase, OfferingPhase::IAPOffer2);
  EXPECT_EQ(Crystals(), expected);
}

}  // namespace
}  // namespace fm

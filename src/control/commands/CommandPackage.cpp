/*
 * Finds the current world's packages, takes payment for them and hands out their rewards.
 * ClaimPackage either starts a store purchase and stops there, or takes the crystals and goes
 * straight on to GivePackageReward. That method gives each listed reward, then tells the player's
 * PackageOffering, which keeps track of the offers and of the one-time rewards already claimed.
 */
#include "control/commands/CommandPackage.h"

#include <algorithm>

#include "control/CommandController.h"
#include "control/Main.h"
#include "control/Screen.h"
#include "control/commands/CommandVip.h"
#include "services/hub/GameSupport.h"
#include "services/store/IAPHandler.h"

namespace fm::CommandPackage {

namespace {

// The field serves as the projection of the search, so one template covers both the ID and the
// phase. The result points into the world's vector, and is valid only as long as the vector does
// not move its elements.
template <class Value, class Field>
PackageData* FindPackage(CommandController& cc, const Value& value, Field PackageData::*field) {
  std::vector<PackageData>& packages = cc.World().packageDataArray;
  const auto match = std::ranges::find(packages, value, field);
  return match != packages.end() ? &*match : nullptr;
}

bool IsStoreOffer(const PackageData& pd) {
  return pd.IsPackageIsIAPOffering() || pd.OfferingID == OfferingPhase::PackageOfferFirstTimeIAP;
}

// The store also sells the packages that are no offer: the crystal packs.
CrystalSource SourceOf(const PackageData& pd) {
  return IsStoreOffer(pd) || pd.OfferingID == OfferingPhase::NotAnOffer ? CrystalSource::IAP : CrystalSource::Package;
}

// The booster item exists only to work out what the warp is worth. Its effectValue is then paid as
// ordinary money.
void WarpTime(CommandController& cc, std::int64_t hours) {
  PlayerWorldData& world = cc.World();
  const BoosterItemConfig warp(BoosterItemType::TimeWarp, static_cast<double>(hours));
  cc.TriggerMoneyChanged(
      warp.ClickConsumeBoosterItem(world, world.TotalEarningEstimated(), world.lifetimeWorldMoney).effectValue);
}

// The one-time flag holds back only the flying item and spin wheel bonuses. Every other reward is
// given again each time the package is granted.
void Give(CommandController& cc, const OfferRewardData& reward, CrystalSource source, bool withOneTimeRewards) {
  using enum OfferRewardType;
  const auto percent = static_cast<float>(reward.RewardValue);
  switch (reward.Type) {
    case RewardGem: cc.TriggerCrystalChanged(source, static_cast<double>(reward.GetTotalRewardValue())); break;
    case RewardTimeWarp: WarpTime(cc, reward.RewardValue); break;
    case AutoRefresh: CommandVip::ResetVipCooldown(cc); break;
    // Permanent profit and speed take a fraction, so a RewardValue of 50 adds 0.5. The two bonus
    // multipliers below add the 50 itself.
    case PermanentProfitMultiplier: cc.TriggerAddPermaProfit(percent / 100); break;
    case PermanentSpeedMultiplier: cc.TriggerAddPermaSpeed(percent / 100); break;
    case FlyingItemBonus:
      if (withOneTimeRewards) cc.World().flyingItem.permanentBonusMultiplier += percent;
      break;
    case SpinWheelBonus:
      if (withOneTimeRewards) cc.World().spinWheel.permanentBonusMultiplier += percent;
      break;
    // Packages may list these, but they give nothing.
    case RewardCaretaker:
    case AdWatchBoost:
    case SpecialVisitor: break;
  }
}

}  // namespace

PackageData* GetPackageData(CommandController& cc, std::string_view packageID) {
  return FindPackage(cc, packageID, &PackageData::PackageID);
}

PackageData* GetPackageData(CommandController& cc, OfferingPhase offeringPhase) {
  return FindPackage(cc, offeringPhase, &PackageData::OfferingID);
}

// An ID that the current world does not know does nothing.
void ClaimPackage(CommandController& cc, std::string_view packageID) {
  if (const PackageData* pd = GetPackageData(cc, packageID)) ClaimPackage(cc, *pd);
}

void ClaimPackage(CommandController& cc, const PackageData& pd) {
  if (IsStoreOffer(pd)) {
    IAPHandler& store = *cc.main.gameSupport->iapHandler;
    // A package for which the store has no item starts no purchase.
    if (const IAPDataItem* item = store.GetIAPDataWithPackageID(pd.PackageID))
      store.PurchaseIAP(item->GetIapTypeEnum());
    return;
  }
  // A price of 0 skips the crystals and gives the rewards at once. If the crystals are short, the
  // method returns with nothing taken or given.
  if (pd.PriceValue > 0) {
    if (!cc.HasCrystals(pd.PriceValue)) return;
    cc.TriggerCrystalChanged(CrystalSource::Package, -pd.PriceValue);
  }
  GivePackageReward(cc, pd);
}

void GivePackageReward(CommandController& cc, const PackageData& pd) {
  PackageOffering& offering = cc.player.packageOffering;
  // Settled once before the loop and recorded only after it, so a package that lists both one-time
  // bonuses gives both the first time and neither later.
  const bool withOneTimeRewards =
      pd.ContainOneTimeOnlyReward() && !offering.IsPackageRewardOneTimeOnlyClaimed(pd.PackageID);
  for (const OfferRewardData& reward : pd.RewardList) Give(cc, reward, SourceOf(pd), withOneTimeRewards);

  if (withOneTimeRewards) offering.ClaimPackageWithOneTimeOnlyReward(pd.PackageID);
  offering.OfferAccepted(pd);
}

void CheckUserPackageOffer(CommandController& cc) {
  cc.player.packageOffering.CheckAnyPackageOffering(cc);
}

void ShowOfferingPopup(CommandController& cc, const PackageData& pd) {
  cc.player.packageOffering.isCurrentOfferShown = true;
  cc.spawnManager->ShowOfferingPopUp(pd);
}

// Does not call OfferAccepted itself, since that comes with the rewards. An offer whose purchase
// has only been started, or whose crystals are short, is therefore not yet accepted.
void TriggerPackageOfferAccepted(CommandController& cc, const PackageData& pd) {
  ClaimPackage(cc, pd);
}

void TriggerPackageOfferRefused(CommandController& cc, const PackageData& pd) {
  cc.player.packageOffering.OfferDeclined(pd);
}

}  // namespace fm::CommandPackage

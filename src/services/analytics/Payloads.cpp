/*
 * Writes facts about the game into a text map, with a function for each group of keys. The
 * functions keep no state and assign by key, so a key already in the map is overwritten while
 * other entries stay. That matters because TrackingHandler passes in the map held by a tracking
 * item, which still has the values of the previous send. For an engagement event it writes the
 * game state first and then the event's own group, so the groups must not share a key unless the
 * later value is meant to win.
 */
#include "services/analytics/Payloads.h"

#include "engine/text/Format.h"
#include "model/player/PlayerData.h"
#include "model/text/CurrencyTuple.h"
#include "model/text/EnumTranslator.h"
#include "model/text/TextUtility.h"
#include "model/user/TrackingData.h"

namespace fm::Payloads {

namespace {

std::string HoursText(int seconds) {
  return FormatNumber(seconds / 3600.0, "0.000");
}

}  // namespace

void FillGameState(TextMap& payload, const PlayerData& player, const TrackingData& trackingData,
                   const std::string& world, const std::string& mode) {
  const PlayerWorldData& current = player.CurrentWorld();
  payload["currentWorld"] = world;
  payload["currentCrystal"] = ToText(player.currentCrystal);
  payload["currentMilestone"] = ToText(current.sumMilestoneReached);
  payload["currentCash"] = CurrencyText(current.currentMoney);
  // Adds the current count to the stored lifetime count. The first operand is widened before the
  // addition, so the sum is made in 64 bits: 2,000,000,000 plus 500,000,000 gives 2,500,000,000,
  // which a 32-bit int can't hold.
  payload["lifetimeMilestone"] =
      ToText(std::int64_t{current.sumMilestoneReachedLifetime} + current.sumMilestoneReached);
  payload["maxMilestoneAchieve"] = ToText(current.sumMilestoneReachedMax);
  payload["lifetimeRevenue"] = CurrencyText(current.lifetimeWorldMoney);
  payload["totalBusiness"] = ToText(current.TotalBusinessOwned());
  payload["playTimeActive"] = HoursText(trackingData.playTimeActiveInSeconds);
  payload["playTimeTotal"] = HoursText(trackingData.playTimeTotalInSeconds);
  // Only read here. The caller must count up first if the number is to include the event being
  // built.
  payload["sendTrackEventOrder"] = ToText(player.sendBasicPayloadTrackEventOrderCount);
  payload["mode"] = mode;
  payload["totalRenewVosk"] = ToText(current.totalWorldRebirth);
  payload["currentCoupon"] = CurrencyText(current.CurrentFamePoint());
}

void FillPayloadSpendCrystal(TextMap& payload, const std::string& source, double amount, int order) {
  payload["spendCrystalName"] = source;
  payload["spendCrystalAmount"] = ToText(amount);
  payload["spendCrystalOrder"] = ToText(order);
}

void FillPayloadGainCrystal(TextMap& payload, const std::string& source, double amount, int order) {
  payload["getCrystalSource"] = source;
  payload["getCrystalAmount"] = ToText(amount);
  payload["getCrystalOrder"] = ToText(order);
}

// Used alone for a business purchase and together with the caretaker keys for a hire, so its keys
// must stay distinct from those.
void FillPayloadBusiness(TextMap& payload, const BusinessData& business) {
  payload["businessID"] = ToText(business.id);
  payload["businessName"] = TextUtility::BusinessNames(&business);
  payload["businessLevel"] = ToText(business.levelNumber);
}

void FillPayloadRenewVosk(TextMap& payload, double fameGained, bool withAds, int count, bool withCrystal) {
  payload["renewCouponGain"] = CurrencyText(fameGained);
  // The map holds text, so a flag is written as "1" or "0".
  payload["renewClaimVideo"] = withAds ? "1" : "0";
  payload["renewOrder"] = ToText(count);
  payload["renewCrystal"] = withCrystal ? "1" : "0";
}

// Hiring, assigning and dismissing share these keys, and the event name alone tells them apart.
void FillPayloadCaretaker(TextMap& payload, const VipData& vip, int hireOrder, int assignOrder) {
  payload["caretakerID"] = ToText(vip.ID);
  payload["caretakerName"] = vip.name;
  payload["caretakerRarity"] = ToText(vip.rarity);
  payload["caretakerHireOrder"] = ToText(hireOrder);
  payload["caretakerAssignOrder"] = ToText(assignOrder);
  payload["caretakerHireCurrency"] = vip.hireCurrency;
}

// Serves both crafting and rerolling, so "mementoCraftOrder" and "couponSpend" hold the reroll's
// figures when a reroll is reported.
void FillPayloadCraftMemento(TextMap& payload, const FameItemData& memento, int order, double spend) {
  payload["mementoID"] = ToText(memento.id);
  payload["mementoName"] = memento.name;
  payload["mementoRarity"] = ToText(memento.rarityRank);
  payload["mementoCraftOrder"] = ToText(order);
  payload["couponSpend"] = CurrencyText(spend);
}

void FillPayloadGetZone(TextMap& payload, int zoneId, int zoneOrder) {
  payload["zoneID"] = ToText(zoneId);
  payload["zoneOrder"] = ToText(zoneOrder);
}

void FillPayloadWatchVideo(TextMap& payload, VideoAdsSource source, int order) {
  payload["watchVideoSource"] = EnumTranslator::XTrackingPurpose(source);
  payload["watchVideoOrder"] = ToText(order);
}

void FillPayloadCraneToy(TextMap& payload, ClawMachineRewardType rewardType, int order) {
  payload["rewardType"] = EnumTranslator::XTrackingPurpose(rewardType);
  payload["craneToyOrder"] = ToText(order);
}

// Entering the store and both ways of leaving it use this one key.
void FillPayloadStore(TextMap& payload, const std::string& source) {
  payload["sourceUI"] = source;
}

void FillPayloadInbox(TextMap& payload, int id) {
  payload["inboxID"] = ToText(id);
}

void FillPayloadShareEvent(TextMap& payload, const std::string& source, const std::string& media, int order) {
  payload["shareSource"] = source;
  payload["shareMedia"] = media;
  payload["shareOrder"] = ToText(order);
}

}  // namespace fm::Payloads

// The keys that each analytics event adds to its payload. An `order` counts how often the player has done that thing.
#pragma once

#include "engine/core/OrderedMap.h"
#include "model/Enums.h"

namespace fm {

class BusinessData;
class FameItemData;
class PlayerData;
class VipData;
struct TrackingData;

namespace Payloads {

// The state of the game. `world` and `mode` are the current world's label and the controller's mode.
void FillGameState(TextMap& payload, const PlayerData& player, const TrackingData& trackingData,
                   const std::string& world, const std::string& mode);

void FillPayloadSpendCrystal(TextMap& payload, const std::string& source, double amount, int order);
void FillPayloadGainCrystal(TextMap& payload, const std::string& source, double amount, int order);
void FillPayloadBusiness(TextMap& payload, const BusinessData& business);
void FillPayloadRenewVosk(TextMap& payload, double fameGained, bool withAds, int count, bool withCrystal);
void FillPayloadCaretaker(TextMap& payload, const VipData& vip, int hireOrder, int assignOrder);
void FillPayloadCraftMemento(TextMap& payload, const FameItemData& memento, int order, double spend);
void FillPayloadGetZone(TextMap& payload, int zoneId, int zoneOrder);
void FillPayloadWatchVideo(TextMap& payload, VideoAdsSource source, int order);
void FillPayloadCraneToy(TextMap& payload, ClawMachineRewardType rewardType, int order);
void FillPayloadStore(TextMap& payload, const std::string& source);
void FillPayloadInbox(TextMap& payload, int id);
void FillPayloadShareEvent(TextMap& payload, const std::string& source, const std::string& media, int order);

}  // namespace Payloads

}  // namespace fm

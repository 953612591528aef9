// The enums that several features or layers share. Saves and tables hold their numbers, so those never change.
#pragma once

#include "engine/core/Enum.h"

namespace fm {

NAMED_ENUM(BuffType, Invalid, IncreaseMoneyFromFlyingItem, IncreaseProfitAllBusiness, IncreaseSpeedAllBusiness,
           ReduceUpgradeCostAllBusiness, IncreaseOfflineEarning, IncreaseFamePointOnPrestige, ReduceCooldownAllVip,
           ReduceSpinwheelCooldown, IncreaseProfitOneBusiness = 12, IncreaseSpeedOneBusiness,
           ReduceUpgradeCostOneBusiness, IncreaseSpeedAndProfitAllBusiness, IncreaseRareVip = 21, IncreaseEpicVip,
           IncreaseRareFameItem, IncreaseEpicFameItem);

// Buffs that a calculation leaves out.
NAMED_ENUM(OfflineBuffSource, None, FromVip, FromVideoJukebox);

NAMED_ENUM(RarityRank, Common, Rare = 10, Epic = 20, Legendary = 30);

NAMED_ENUM(VipStates, SkillReady, SkillActive, SkillCooldown);

// How many levels a tap on a buy button buys.
NAMED_ENUM(MultiplierType, One, Ten = 10, TwentyFive = 25, Hundred = 100, Max = 9999);

NAMED_ENUM(BoosterItemType, TimeWarp, VipCooldown, Caretaker, AdWatchBoost, PermanentEarningMultiplier,
           PermanentSpeedMultiplier);

// The members that begin with "BoosterType" only mark where a group starts and ends.
NAMED_ENUM(BoosterType, BoosterTypeTimeWarp, TimeWarp1, TimeWarp2, TimeWarp3, TimeWarp4, BoosterTypeTimeWarpCount,
           BoosterTypeCaretaker, Caretaker1, Caretaker2, Caretaker3, Caretaker4, Caretaker5, BoosterTypeCaretakerCount,
           VipCooldown1, AdWatchBoost1, BoosterTypePermanentEarningMultiplier, PermanentEarningMultiplier1,
           PermanentEarningMultiplier2, PermanentEarningMultiplier3, BoosterTypePermanentEarningMultiplierCount,
           PermanentSpeedMultiplier1, Total);

NAMED_ENUM(BoosterItemActionType, ActionAdd, ActionConsume);

NAMED_ENUM(CurrencyFormat, CFNilionScale = 1, CFThousands, CFABC, CFScientific, CFNilionABC);

// Where crystals came from, or what they were spent on.
NAMED_ENUM(CrystalSource, DEBUG, PurchaseBooster, StageReward, PurchaseFameItemSlot, PrestigeWithCrystal,
           FlyingItemShareReward, FlyingItemRewardMultiplierWithCrystal, SpinWheelReward, InboxClaimItem, InboxClaimAll,
           Package, IAP, PurchaseVip, HardReset);

NAMED_ENUM(MissionReward, MRNothing, MRGold, MRCrystal);

// A coupon is a fame point.
NAMED_ENUM(ClawMachineRewardType, CMCrystal, CMPermaProfit, CMPermaSpeed, CMCoupon, CMInGameCash, CMRareCaretaker,
           CMEpicCaretaker);

NAMED_ENUM(FlyingItemQuestType, MoneyNoAd, MoneyWithAd, CrystalShare, RateApp);

NAMED_ENUM(TutorialPoint, Tutorial1_MissionGuide = 1, Tutorial2_BuyCaretaker, Tutorial3_CaretakerBuff,
           Tutorial4_UseTimeWrap, Tutorial5_PrestigeGuide, Tutorial6_CraftResearchItem, Tutorial7_RenovateAgain,
           Tutorial8_BonusFirstRenovate, Tutorial9_PermaProfitMultiplier, Tutorial10_PermaSpeedMultiplier,
           Tutorials_Max);

NAMED_ENUM(BottomPanelButtonOrder, BPBNothing = -1, BPBSpinwheelCrane, BPBMileStatInfo, BPBFamePrestigeMemento,
           BPBPowerUpBoosterShop, BPBVideoJukebox);

// OfferTypeBooster, BoosterOfferCount and OfferTypeIAP only mark groups; IAPOfferCount is the end of the sequence.
NAMED_ENUM(OfferingPhase, NotAnOffer = -1, PackageOfferFirstTimeBooster, PackageOfferFirstTimeIAP, OfferTypeBooster,
           BoosterOffer1, BoosterOffer2, BoosterOffer3, BoosterOffer4, BoosterOffer5, BoosterOfferCount, OfferTypeIAP,
           IAPOffer1, IAPOffer2, IAPOffer3, IAPOffer4, IAPOffer5, IAPOfferCount);

NAMED_ENUM(OfferRewardType, RewardGem, RewardTimeWarp, RewardCaretaker, AutoRefresh, PermanentProfitMultiplier,
           PermanentSpeedMultiplier, AdWatchBoost, SpecialVisitor, FlyingItemBonus, SpinWheelBonus);

// The slots of the store.
NAMED_ENUM(IAPType, CrystalPack1, CrystalPack2, CrystalPack3, CrystalPack4, CrystalPack5, CrystalPack6,
           OfferPackFirstTime, OfferPack1, OfferPack2, OfferPack3, OfferPack4, OfferPack5, IAPTypeCount);

// What a rewarded video is watched for.
NAMED_ENUM(VideoAdsSource, NONE, SpinWheel, JukeBox, JukeBoxExtend, OfflineEarning, FlyingItem, GachaCaretaker,
           PrestigeExtra, RerollMemento, FrenzyMode, SellCaretaker, FrenzyModeAgain);

// The analytics events. 18 is reserved, and the members that begin with "TrackingType" only mark ranges.
NAMED_ENUM(TrackingType, GameplayReady, FirstSession, FirstBuyIAP, BuyIAP, SpendCrystal, SwrveSpendCrystal,
           SwrveGainCrystal, SwrveBuyBusiness, SwrvePlayerChangeZone, SwrvePlayerTriggerTutorial, RewardedVideoRequest,
           RewardedVideoSuccess, RewardedVideoFailed, RewardedVideoFailedToPlay, RewardedVideoShown,
           RewardedVideoClicked, Retained, AppsflyerRichEvent, TrackingTypeTutorial = 19, Tutorial1, Tutorial2,
           Tutorial3, Tutorial4, TrackingTypeTutorialCount, TrackingTypeVirtualCoin, TimeWarp1, TimeWarp2, TimeWarp3,
           TimeWarp4, Caretaker1, Caretaker2, Caretaker3, Caretaker4, Caretaker5, AdWatchBoost,
           PermanentEarningMultiplier1, PermanentEarningMultiplier2, PermanentEarningMultiplier3,
           PermanentSpeedMultiplier, FameItemSlot, PrestigeWithCrystal, FlyingItemRewardMultiplier, VipCooldown,
           VirtualCoin1, VirtualCoin2, TrackingTypeVirtualCoinCount, RenewVosk, Tutorial, WatchVideo,
           SwrvePlayerRenewVosk, SwrvePlayerCraftMemento, SwrvePlayerRerollMemento, SwrvePlayerHireCaretaker,
           SwrvePlayerAssignCaretaker, SwrvePlayerDismissCaretaker, SwrvePlayerPlayCraneToy, SwrvePlayerStoreEnter,
           SwrvePlayerStoreExitNoPurchase, SwrvePlayerStoreExitPurchase, SwrvePlayerWatchVideo, TrackAppsflyerYesNo,
           TrackingTypeCount);

}  // namespace fm

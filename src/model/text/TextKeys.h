// The key of every text that the player reads. A new key goes here and into each file of assets/copy.
#pragma once

// clang-format off
#define FM_TEXT_KEYS \
  /* Language and numbers */ \
  LANGUAGE_NAME, ILLIONS, DURATIONS, \
  /* Loading and tutorial */ \
  First_Loading_Label, Next_Loading_Labels, Tutorial_Button, \
  /* Main screen */ \
  Zone_All, Zone_Names, Main_Zone_Button_Open, Main_Zone_Button_Upgrade, Main_Zone_Button_Feed, \
  Main_Zone_Button_Feed_HumanZone, Main_Caretaker_Button_Boost, Main_MenuIcon_ClawMachine, Main_MenuIcon_Info, \
  Main_MenuIcon_Renew, Main_MenuIcon_Booster, Main_MenuIcon_Multiplier, Zone_Price_Free, \
  /* Mementos */ \
  Memento_Increase_Money_Flying_Animals, Memento_Increase_Earning_AllZone, Memento_Increase_EarningSpeed_AllZone, \
  Memento_Reduce_UpgradeCost_AllZone, Memento_Increase_OfflineEarning, Memento_Increase_StarPoint, \
  Memento_Reduce_Caretaker_Cooldown, Memento_Reduce_FortuneGoRound_Cooldown, Memento_Increase_CaretakerHire_Chance, \
  Window_Fame_Header, Window_Memento_Slot_Next, Window_Memento_Select_Ad_Header, \
  Window_Memento_Header, Window_Memento_Desc, Window_Memento_Button_Draw, Window_Memento_Button_Redraw, \
  Window_Memento_Button_Redraw_Ad, Window_Memento_Select_Header, Window_Memento_Select_Button_Stay, \
  Window_Memento_Select_Button_Replace, Window_Memento_Slot_Empty, Window_Memento_Select_Button_Redraw, \
  Window_Memento_Select_Ad_Button_Keep, Window_Memento_Select_Ad_Button_Redraw_Top, \
  Window_Memento_Select_Ad_Button_Redraw_Bottom, Window_Memento_Warning_Header, Window_Memento_Warning_Desc, \
  Window_Memento_Warning_Button_No, Window_Memento_Warning_Button_Yes, INCREASE_RARE_FAMEITEM, \
  INCREASE_EPIC_FAMEITEM, \
  /* Caretakers */ \
  Caretaker_Rarity_Common, Caretaker_Rarity_Rare, Caretaker_Rarity_Epic, Caretaker_Rarity_Legendary, \
  Caretaker_Skill_SpeedUp, Caretaker_Skill_Multiply, Caretaker_Skill_Discount, Window_Caretaker_Title, \
  Window_Caretaker_NoCaretaker, Window_Caretaker_Active_Header, Window_Caretaker_TabTitle_Unassigned, \
  Window_Caretaker_TabTitle_SpecialCaretaker, Window_Caretaker_Total_Hired, Caretaker_Button_ActivateSkill, \
  Window_Caretaker_TabTitle_Speed, Window_Caretaker_TabTitle_Profit, Window_Caretaker_TabTitle_Discount, \
  Window_Caretaker_EmptyList, \
  Caretaker_Active_Duration, Caretaker_Cooldown_Duration, Caretaker_Button_Swap, Caretaker_Button_Sell, \
  Caretaker_Dismiss_Warning_Title, Caretaker_Dismiss_Warning_Desc, Caretaker_Dismiss_Warning_Desc2, \
  Caretaker_Dismiss_Warning_Button, Caretaker_Dismiss_Warning_Button_Ad, Caretaker_Button_Hire, \
  Caretaker_Dismiss_Warning_Button_Cancel, Caretaker_Dismiss_Warning_Header, \
  Caretaker_Button_Hire_WatchAd, VIP_HIRED, VIP_FIRED, \
  /* Statistics and milestones */ \
  REVENUE_ALL_ERA, TOTAL_UPGRADES_THIS_ERA, PLAYTIME, Window_Summary_Header, Window_Summary_PlayerName, \
  Window_Summary_CurrentCash, Window_Summary_AfterLastRenovEarning, Window_Summary_LifetimeEarning, \
  Window_Summary_TotalRenovation, Window_Summary_StarClaimed, Window_Summary_StarUsed, Window_Summary_TotalBadges, \
  Window_Badge_Header, Window_Badge_Desc, Window_Badge_BadgeReached, Window_Badge_BadgeName_AllZone, \
  Window_Badge_BadgeName_Zone, Window_Badge_Detail_Header, Window_Badge_Detail_Desc, Window_Badge_Detail_BadgeName, \
  Window_Badge_Detail_BadgeDesc, \
  /* Renovation */ \
  Window_Renovate_Header, Window_Renovate_Desc, Window_Renovate_Button, Window_Renovate_CurrentPoint, \
  Window_Renovate_BonusPerPoint, Window_Renovate_TotalCurrentFameBonus, Window_Renovate_StarPointAfter, \
  Window_Renovate_YouWillReceive, Window_Renovate_Detail_Title, Window_Renovate_Detail_ProfitSpeed, \
  Window_Renovate_Detail_DescReceive, Window_Renovate_Detail_QuickRenovate, Window_Renovate_Detail_Button_Upper, \
  Window_Renovate_Detail_Button_Lower, Window_Renovate_Detail_QuickRenovate_Confirm_Title, \
  Window_Renovate_Detail_QuickRenovate_Confirm_Desc, Window_Renovate_Detail_QuickRenovate_Confirm_Button_No, \
  Window_Renovate_Detail_QuickRenovate_Confirm_Button_Yes, Window_Renovate_Warning_Desc, \
  Window_Renovate_Warning_Header, \
  Window_Renovate_Warning_Button, Window_Renovate_MoreCoupons_Ad_Title, Window_Renovate_MoreCoupons_Ad_Desc, \
  Window_Renovate_MoreCoupons_Ad_Yes, Window_Renovate_MoreCoupons_Ad_No, \
  /* Boosters and store */ \
  Window_Booster_Header, Booster_MoneyBag_Name, Booster_MoneyBag_Desc, Booster_TimeWarp_Name, Booster_TimeWarp_Desc, \
  Booster_SkillRefresh_Name, Booster_SkillRefresh_Desc, Booster_ProfitMultiplier_Name, \
  Booster_ProfitMultiplier_Desc, Booster_SpeedMultiplier_Name, Booster_SpeedMultiplier_Desc, Booster_AdBoost_Name, \
  Booster_AdBoost_Desc, Booster_Name_Earning_Boost, Booster_Desc_Earning_Boost, Window_Booster_Use_Desc1, \
  Window_Booster_Use_Desc2, Window_Booster_Use_Button_No, Window_Booster_Use_Button_Yes, \
  Window_Booster_Use_Success_Notice_Desc, Window_Booster_Use_Success_Notice_Button, Window_Booster_Total_Multiplier, \
  Window_Booster_Total_Speed, Window_Booster_TabName_TimeWarp, Window_Booster_TabName_SpecialCaretaker, \
  Window_Booster_TabName_PermanentMultiplier, Window_Booster_TabName_Misc, Booster_SpecialOffer_Ribbon, \
  Window_Booster_Use_Desc2_Caretaker, Window_Booster_Owned, Window_Booster_Notice_AllHired, \
  Window_Booster_Notice_NoEarning, \
  Booster_SpecialOffer_Desc, Booster_SpecialOffer_PriceNavigator, Window_Store_Header, Window_Store_FreeGift_Desc, \
  Window_Store_FreeGift_Button, Window_Store_RestorePurchase, IAPName_CrystalPack_1A_NormalAndAlternate, \
  IAPName_CrystalPack_2A_NormalAndAlternate, IAPName_CrystalPack_3A_NormalAndAlternate, \
  IAPName_CrystalPack_4A_NormalAndAlternate, IAPName_CrystalPack_5A_NormalAndAlternate, \
  IbAPName_CrystalPack_6A_NormalAndAlternate, IAPName_CrystalPack_1B_NormalAndAlternate, \
  IAPName_CrystalPack_2B_NormalAndAlternate, IAPName_CrystalPack_3B_NormalAndAlternate, \
  IAPName_CrystalPack_4B_NormalAndAlternate, IAPName_CrystalPack_5B_NormalAndAlternate, \
  IAPName_CrystalPack_6B_NormalAndAlternate, \
  /* Offline earnings */ \
  OfflineEarning_Header, OfflineEarning_Desc_1, OfflineEarning_Desc_2, OfflineEarning_Button, \
  OfflineEarning_Button_Ad, OfflineEarning_Button_SpendCrystal, OfflineEarning_SpendCrystal_Warning_Title, \
  OfflineEarning_SpendCrystal_Warning_Desc, OfflineEarning_SpendCrystal_Warning_Button_No, \
  OfflineEarning_SpendCrystal_Warning_Button_Yes, \
  /* Advert multiplier */ \
  MultiplierAd_Value, MultiplierAd_Title_Available, MultiplierAd_Title_Active, MultiplierAd_Desc, \
  MultiplierAd_Desc_Locked, MultiplierAd_Desc_Active, MultiplierAd_Button, MultiplierAd_Button_Locked, \
  MultiplierAd_Button_Extend, MultiplierAd_BottomText, VideoJukebox_MulPower, VideoJukebox_Multiplier, \
  VideoJukebox_Active, VideoJukebox_CanAds, VideoJukebox_MakeItRain, VideoJukebox_NextMultiplierIn, \
  VideoJukebox_Title, \
  /* Frenzy */ \
  Warning_Frenzy_Title, Warning_Frenzy_Desc, Warning_Frenzy_Button, Warning_Frenzy_Button_Active, \
  Warning_Frenzy_Button_Active_TimeLeft, Warning_Frenzy_NotAvailable_Desc, Warning_Frenzy_NotAvailable_Button, \
  Warning_Frenzy_Extend_Header, Warning_Frenzy_Extend_Desc, Warning_Frenzy_Extend_Button_No, \
  Warning_Frenzy_Extend_Button_Yes, Warning_Frenzy_Missed_Title, Warning_Frenzy_Missed_Desc, \
  Warning_Frenzy_Missed_Button, Warning_Frenzy_Late_Title, Warning_Frenzy_Late_Desc, Warning_Frenzy_Late_Button, \
  HUD_Frenzy_BottomText, FrenzyMode_ConfirmDialog_No, FrenzyMode_ConfirmDialog_Title, \
  FrenzyMode_IncreaseSpeedAndProfitAllBusiness, \
  /* Claw machine */ \
  ClawMachine_Button_Ad, ClawMachine_Button_Ad_Locked, ClawMachine_Button_Ad_Ready, ClawMachine_Button_Ad_Disabled, \
  ClawMachine_Button_Round_Go, ClawMachine_Button_Round_Catch, ClawMachine_Warning_Desc, ClawMachine_Warning_Button, \
  ClawMachine_Reward_Crystal, ClawMachine_Reward_Crystal_Desc, ClawMachine_Reward_PermaProfit, \
  ClawMachine_Reward_PermaProfit_Desc, ClawMachine_Reward_PermaSpeed, ClawMachine_Reward_PermaSpeed_Desc, \
  ClawMachine_Reward_Coupon, ClawMachine_Reward_Coupon_Desc, ClawMachine_Reward_InGameCash, \
  ClawMachine_Reward_InGameCash_Desc, ClawMachine_Reward_RareCaretaker, ClawMachine_Reward_RareCaretaker_Desc, \
  ClawMachine_Reward_EpicCaretaker, ClawMachine_Reward_EpicCaretaker_Desc, ClawMachinePopup_NoReward, \
  /* Flying item */ \
  Warning_FlyingItems_OnTap_Desc, Warning_FlyingItems_OnTap_Button_Watch, FlyingItemRewardPopup_Congratz, \
  FlyingItemRewardPopup_TopText, FlyingItemRewardPopup_CollectButton, FlyingItemRewardPopup_GetMoreWithCrystal, \
  FlyingItemRewardPopup_GetMoreByWatchAd, FlyingItemRewardPopup_ShareButton, FlyingItemRewardPopup_ShareCrystal, \
  /* Missions */ \
  Stage_Mission_Desc, Stage_Mission_Locked, Stage_Mission_Title, \
  /* Inbox and leaderboard */ \
  GLOBAL_LEADERBOARD, INBOX, OPEN, READ, TAKEN, OPEN_LINK, CLAIM, DELETE, \
  /* Local notifications */ \
  STR_PN_3H, STR_PN_12H, STR_PN_24H, STR_PN_72H, STR_PN_168H, STR_PN_30DAYS, STR_PN_FRENZYMODE, \
  /* Dialogs */ \
  CloseGame_Warning_Header, CloseGame_Warning_Desc, CloseGame_Warning_No, CloseGame_Warning_Yes, \
  Warning_Connection_Lost_Header, Warning_Connection_Lost_Desc, Warning_Connection_Lost_Button, \
  General_Warning_SpendGem_Title, General_Warning_SpendGem_Desc, General_Warning_SpendGem_Button_Yes, \
  General_Warning_SpendGem_Button_No, Congratz_Dialog_Title, Congratz_Dialog_Detail, Congratz_Dialog_Button_Yes, \
  Congratz_Dialog_Button_Get, Congratz_Dialog_Button_No, Warning_Gems_Insufficient_Title, \
  Warning_Gems_Insufficient_Desc, Warning_Gems_Insufficient_Button
// clang-format on

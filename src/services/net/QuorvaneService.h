// The backend's services and where each one answers.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/Enum.h"

namespace fm {

NAMED_ENUM(QuorvaneServiceType, GetTime, GetCloudSaveList, UpdateCloudSavePreview, GetReferralLink, UpdateReferral,
           GetReferralCount, ResetReferralCount, GetInbox, UpdateInbox, UpdateMultiInbox, ClaimPromoCode,
           GetLeaderboard, UpdateLeaderboard, GetDailyEvent, UpdateDailyEvent, GetIAPConfig, GetOnlineConfig,
           UpdateGDPRAnalytics, UpdateGDPRFacebook, LogError, QuorvaneServiceTypeCount);

struct QuorvaneServiceItem {
  // The path below the base URL.
  std::string_view name;
};

// The base URL ends in this.
inline constexpr std::string_view kQuorvaneBasePath = "/vosk";

// In the order of QuorvaneServiceType.
inline constexpr std::array<QuorvaneServiceItem, static_cast<int>(QuorvaneServiceType::QuorvaneServiceTypeCount)>
    quorvaneServiceItems{{
        {"/cloudsave/?gettime"},    {"/cloudsave/?list"},  {"/cloudsave/?save"},  {"/referral/?shorten"},
        {"/referral/?save"},        {"/referral/?count"},  {"/referral/?reset"},  {"/inbox/?list"},
        {"/inbox/?save"},           {"/inbox/?multisave"}, {"/inbox/?promocode"}, {"/leaderboard/?list"},
        {"/leaderboard/?save"},     {"/liveops/?list"},    {"/liveops/?reward"},  {"/liveops/?iap"},
        {"/liveops/?onlineconfig"}, {"/gdpr/?analytics"},  {"/gdpr/?facebook"},   {"/logreport/?submit"},
    }};

}  // namespace fm

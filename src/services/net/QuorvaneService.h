// The backend's services and where each one answers.
#pragma once

#include <array>
#include <cstddef>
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
  // The most its answer may hold, in bytes, from what the service carries; a larger answer is a failure.
  std::size_t maxAnswerBytes;
};

// The base URL ends in this.
inline constexpr std::string_view kQuorvaneBasePath = "/vosk";

// A time or a status is a few hundred bytes. A list holds some hundreds of rows of a few hundred bytes. A configuration
// with every record and both worlds' tables whole is some 36 kB written compactly, and more when indented.
inline constexpr std::size_t kTimeAnswerBytes = 4 << 10;
inline constexpr std::size_t kStatusAnswerBytes = 16 << 10;
inline constexpr std::size_t kListAnswerBytes = 256 << 10;
inline constexpr std::size_t kConfigAnswerBytes = 128 << 10;

// In the order of QuorvaneServiceType.
inline constexpr std::array<QuorvaneServiceItem, static_cast<int>(QuorvaneServiceType::QuorvaneServiceTypeCount)>
    quorvaneServiceItems{{
        {"/cloudsave/?gettime", kTimeAnswerBytes},      {"/cloudsave/?list", kListAnswerBytes},
        {"/cloudsave/?save", kStatusAnswerBytes},       {"/referral/?shorten", kStatusAnswerBytes},
        {"/referral/?save", kStatusAnswerBytes},        {"/referral/?count", kStatusAnswerBytes},
        {"/referral/?reset", kStatusAnswerBytes},       {"/inbox/?list", kListAnswerBytes},
        {"/inbox/?save", kStatusAnswerBytes},           {"/inbox/?multisave", kListAnswerBytes},
        {"/inbox/?promocode", kStatusAnswerBytes},      {"/leaderboard/?list", kListAnswerBytes},
        {"/leaderboard/?save", kStatusAnswerBytes},     {"/liveops/?list", kStatusAnswerBytes},
        {"/liveops/?reward", kStatusAnswerBytes},       {"/liveops/?iap", kListAnswerBytes},
        {"/liveops/?onlineconfig", kConfigAnswerBytes}, {"/gdpr/?analytics", kStatusAnswerBytes},
        {"/gdpr/?facebook", kStatusAnswerBytes},        {"/logreport/?submit", kStatusAnswerBytes},
    }};

}  // namespace fm

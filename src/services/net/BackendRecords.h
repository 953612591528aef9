// The bodies of the backend's requests and answers. docs/backend.md says which service takes which.
#pragma once

#include "engine/core/Enum.h"
#include "engine/json/Record.h"
#include "model/config/GameConfig.h"
#include "model/user/BackendItems.h"
#include "services/net/InboxItem.h"

namespace fm {

// Cloud save.

struct GetTimeResponse {
  std::string time;
  // Whole seconds since 1970. Kept as it came, so that a fraction or a number out of range can be refused.
  Json timestamp;
  RECORD_FIELDS(time, timestamp)
};

struct GetCloudSaveListRequest {
  std::string document_id;
  RECORD_FIELDS(document_id)
};

struct GetCloudSaveListResponse {
  std::vector<CloudSaveItem> list;
  RECORD_FIELDS(list)
};

class UpdateCloudSavePreviewRequest {
 public:
  // The key ties the preview to its upload, and never goes over the wire.
  void SetKey(std::string key) { key_ = std::move(key); }
  const std::string& GetKey() const { return key_; }

  std::string document_id, version_id, data;
  RECORD_FIELDS(document_id, version_id, data)

 private:
  std::string key_;
};

// The answer of a service that only says how a change went. An `error` of 0 means that it went well.
struct ChangeResponse {
  int affected_row = 0;
  int error = 0;
  std::string message;
  RECORD_FIELDS(affected_row, error, message)
};

using UpdateCloudSavePreviewResponse = ChangeResponse;

// Referrals.

struct GetReferralLinkRequest {
  std::string device_id, world;
  RECORD_FIELDS(device_id, world)
};

struct GetReferralLinkResponse {
  int shorten_id = 0;
  std::string user_id, world, device_id;
  std::string shorten_url_1, shorten_url_2, shorten_url_3, shorten_url_4;
  int error = 0;
  std::string message;
  RECORD_FIELDS(shorten_id, user_id, world, device_id, shorten_url_1, shorten_url_2, shorten_url_3, shorten_url_4,
                error, message)
};

struct UpdateReferralRequest {
  std::string user_id, shorten_id, url_type;
  RECORD_FIELDS(user_id, shorten_id, url_type)
};

struct UpdateReferralResponse {
  std::string user_id, referrer, device_id, url_type;
  int affected_row = 0;
  int error = 0;
  std::string message;
  RECORD_FIELDS(user_id, referrer, device_id, url_type, affected_row, error, message)
};

struct GetReferralCountRequest {
  std::string user_id;
  int count_install = 0;
  RECORD_FIELDS(user_id, count_install)
};

struct GetReferralCountResponse {
  std::string user_id;
  int count_install = 0;
  int error = 0;
  std::string message;
  RECORD_FIELDS(user_id, count_install, error, message)
};

struct ResetReferralCountRequest {
  std::string user_id;
  RECORD_FIELDS(user_id)
};

using ResetReferralCountResponse = ChangeResponse;

// The inbox.

struct GetInboxRequest {
  std::string device_id, facebook_id, os, language;
  int limit = 0;
  RECORD_FIELDS(device_id, facebook_id, os, language, limit)
};

struct GetInboxResponse {
  std::string device_id, facebook_id, os;
  std::vector<InboxItem> inbox;
  RECORD_FIELDS(device_id, facebook_id, os, inbox)
};

struct UpdateInboxRequest {
  std::string device_id, facebook_id;
  int info_id = 0;
  int action = 0;
  RECORD_FIELDS(device_id, facebook_id, info_id, action)
};

struct UpdateInboxResponse {
  std::string device_id;
  int info_id = 0;
  int action = 0;
  int affected_row = 0;
  int error = 0;
  std::string message;
  RECORD_FIELDS(device_id, info_id, action, affected_row, error, message)
};

struct UpdateMultiInboxRequest {
  std::string device_id, facebook_id;
  // Parallel lists.
  std::vector<int> info_id, action;
  RECORD_FIELDS(device_id, facebook_id, info_id, action)
};

struct UpdateMultiInboxResponse {
  std::string device_id, facebook_id;
  std::vector<int> info_id, action;
  int affected_row = 0;
  int error = 0;
  std::string message;
  RECORD_FIELDS(device_id, facebook_id, info_id, action, affected_row, error, message)
};

struct ClaimPromoCodeRequest {
  std::string user_id, promocode, os;
  RECORD_FIELDS(user_id, promocode, os)
};

// Its `error` is a ClaimPromoCodeResponseCode.
using ClaimPromoCodeResponse = ChangeResponse;

NAMED_ENUM(ClaimPromoCodeResponseCode, Success, UserIdEmpty, PromoCodeEmpty, AlreadyClaimed, ReachedLimit,
           InvalidPromoCode);

// Leaderboards.

struct GetLeaderboardRequest {
  std::string facebook_id, country;
  int limit = 0;
  int renew_cache = 0;
  RECORD_FIELDS(facebook_id, country, limit, renew_cache)
};

struct GetLeaderboardResponse {
  std::string facebook_id, country;
  int limit = 0;
  std::vector<LeaderboardItem> global, region, friend_;
  RECORD_FIELDS(facebook_id, country, limit, global, region, friend_)
};

struct UpdateLeaderboardRequest {
  std::string facebook_id, country;
  double score = 0;
  std::string display_name;
  RECORD_FIELDS(facebook_id, country, score, display_name)
};

struct UpdateLeaderboardResponse {
  std::string facebook_id, country;
  double score = 0;
  std::string display_name;
  int affected_row = 0;
  int error = 0;
  std::string message;
  RECORD_FIELDS(facebook_id, country, score, display_name, affected_row, error, message)
};

// Live operations.

struct GetDailyEventRequest {
  std::string version, device_id, swrve_id, os, language;
  RECORD_FIELDS(version, device_id, swrve_id, os, language)
};

struct GetDailyEventResponse {
  DailyEventItem data;
  int error = 0;
  RECORD_FIELDS(data, error)
};

struct UpdateDailyEventRequest {
  int event_id = 0;
  std::int64_t event_value = 0;
  std::string device_id, swrve_id, os;
  RECORD_FIELDS(event_id, event_value, device_id, swrve_id, os)
};

struct UpdateDailyEventResponse {
  int eventId = 0;
  int error = 0;
  RECORD_FIELDS(eventId, error)
};

struct GetOnlineConfigRequest {
  std::string version, device_id, swrve_id, os;
  RECORD_FIELDS(version, device_id, swrve_id, os)
};

struct GetOnlineConfigResponse {
  // Read with GameConfig::ReadOverBuiltIn, so that what the answer leaves out keeps its built-in value.
  std::optional<GameConfig> config;
  std::vector<std::string> segment;
  std::string segmentClass;
  RECORD_FIELDS(config, segment, segmentClass)
};

// The answer, when it holds a configuration that the game can be played with and its JSON tree costs at most
// `maxTreeBytes`.
std::optional<GetOnlineConfigResponse> ReadOnlineConfigAnswer(std::string_view text,
                                                              std::size_t maxTreeBytes = SIZE_MAX);

using GetIAPConfigRequest = GetOnlineConfigRequest;

struct GetIAPConfigResponse {
  std::vector<IAPConfig> iap;
  RECORD_FIELDS(iap)
};

// Consent.

struct UpdateGDPRAnalyticsRequest {
  bool analytics_enabled = false;
  std::string swrve_id, helpshift_id;
  RECORD_FIELDS(analytics_enabled, swrve_id, helpshift_id)
};

struct UpdateGDPRFacebookRequest {
  bool facebook_enabled = false;
  std::string fb_id;
  RECORD_FIELDS(facebook_enabled, fb_id)
};

// Both are answered with any object at all.
using UpdateGDPRAnalyticsResponse = Json;
using UpdateGDPRFacebookResponse = Json;

// Error reports.

struct LogErrorRequest {
  std::string user_id, version, error_name, stack_trace, os;
  RECORD_FIELDS(user_id, version, error_name, stack_trace, os)
};

struct LogErrorResponse {
  // A text in this answer alone.
  std::string error;
  std::string message;
  RECORD_FIELDS(error, message)
};

}  // namespace fm

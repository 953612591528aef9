/*
 * Serves the game's backend calls inside the process. Send passes the request to Answer, which
 * picks a route by the end of the URL. Serve then parses the body into the service's request
 * record, runs the service and turns its response into JSON. Services hold no state between calls:
 * each one that needs the BackendStore loads it, and those that change it must save it through
 * Keep. Failures become HTTP statuses: 404 for no route, 400 for an unreadable body and 500 for a
 * ServerError.
 */
#include "sandbox/SandboxBackend.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Numeric.h"
#include "engine/platform/Clock.h"
#include "engine/resources/Resources.h"
#include "engine/text/Dates.h"
#include "engine/text/Format.h"
#include "sandbox/BackendStore.h"
#include "services/net/BackendRecords.h"
#include "services/net/InboxManager.h"
#include "services/net/QuorvaneService.h"

namespace fm {
namespace {

// Thrown by a service that cannot do its work.
struct ServerError {};

std::int64_t Now() {
  return Engine::Get().GetClock().UtcSeconds();
}

void Keep(const BackendStore& store) {
  // A service calls this before it builds its success answer, so a failed save reaches the game as
  // status 500 and not as a change that was kept.
  if (!store.Save()) throw ServerError();
}

template <class Row>
std::vector<Row> FirstRows(std::vector<Row> rows, int limit) {
  // A limit of 0 or less gives no rows. Without the clamp, -1 would turn into a huge size in the
  // cast. std::ssize keeps the comparison signed, so that a negative limit counts as smaller than
  // an empty list.
  if (std::ssize(rows) > limit) rows.resize(static_cast<std::size_t>(std::max(limit, 0)));
  return rows;
}

Json OnlineConfig() {
  const auto asset = Engine::Get().GetResources().Load<TextAsset>("sandbox/online_config");
  std::optional<Json> config = asset ? Json::Parse(asset->text) : std::nullopt;
  // A missing resource and one that is not valid JSON end alike, as a server error.
  if (!config) throw ServerError();
  return std::move(*config);
}

GetTimeResponse GetTime(const Json&) {
  // The game takes a time of 0 for no answer, and a virtual clock may start there.
  const std::int64_t now = std::max<std::int64_t>(Now(), 1);
  return {.time = Dates::SortableText(now), .timestamp = now};
}

GetCloudSaveListResponse GetCloudSaveList(const GetCloudSaveListRequest& request) {
  std::vector<CloudSaveItem> rows = BackendStore::Load().previews;
  std::erase_if(rows, [&](const CloudSaveItem& row) { return row.document_id != request.document_id; });
  return {rows};
}

ChangeResponse UpdateCloudSavePreview(const UpdateCloudSavePreviewRequest& request) {
  BackendStore store = BackendStore::Load();
  // Each update adds a row, even for a document that already has one. The id is the list's length
  // plus one, so the fourth row gets 4; ids stay unique only as long as rows are not removed.
  store.previews.push_back({.cloudsave_id = static_cast<int>(store.previews.size()) + 1,
                            .document_id = request.document_id,
                            .version_id = request.version_id,
                            .data = request.data,
                            .last_update = Dates::SortableText(Now())});
  Keep(store);
  return {.affected_row = 1};
}

GetReferralLinkResponse GetReferralLink(const GetReferralLinkRequest& request) {
  // The domain ending is reserved and never resolves, so following such a link leads nowhere. The
  // four links differ only in the type after the comma.
  const auto link = [](int type) { return Format("https://sandbox.invalid/referral/1,{0}", type); };
  return {.shorten_id = 1,
          .user_id = "sandbox-user",
          .world = request.world,
          .device_id = request.device_id,
          .shorten_url_1 = link(1),
          .shorten_url_2 = link(2),
          .shorten_url_3 = link(3),
          .shorten_url_4 = link(4)};
}

// There is only one player here, so every referral counts for them.
UpdateReferralResponse UpdateReferral(const UpdateReferralRequest& request) {
  BackendStore store = BackendStore::Load();
  // Saturates, so the count stops at its largest value instead of overflowing.
  store.referralInstalls = SaturatingAdd(store.referralInstalls, 1);
  Keep(store);
  return {.user_id = request.user_id, .referrer = request.shorten_id, .url_type = request.url_type, .affected_row = 1};
}

GetReferralCountResponse GetReferralCount(const GetReferralCountRequest& request) {
  // A positive count in the request is echoed and the stored one ignored: with 2 stored, a request
  // with 5 is answered 5, and one with 0 is answered 2.
  const int count = request.count_install > 0 ? request.count_install : BackendStore::Load().referralInstalls;
  return {.user_id = request.user_id, .count_install = count};
}

ChangeResponse ResetReferralCount(const ResetReferralCountRequest&) {
  BackendStore store = BackendStore::Load();
  store.referralInstalls = 0;
  Keep(store);
  return {.affected_row = 1};
}

GetInboxResponse GetInbox(const GetInboxRequest& request) {
  return {
      .device_id = request.device_id, .os = request.os, .inbox = FirstRows(BackendStore::Load().inbox, request.limit)};
}

// Answers whether there was such a message.
bool ApplyInboxAction(std::vector<InboxItem>& inbox, int id, int serverAction) {
  const auto item = std::ranges::find(inbox, id, &InboxItem::info_id);
  if (item == inbox.end()) return false;
  const auto is = [&](PendingInboxAction action) { return serverAction == InboxManager::GetActionAsInt(action); };
  // The flags are only ever set, never cleared, so repeating an action is harmless. An action that
  // matches none of the four changes nothing, yet still counts as applied because the message
  // exists.
  item->is_claimed |= is(PendingInboxAction::Claim);
  item->is_read |= is(PendingInboxAction::Read);
  item->is_checked |= is(PendingInboxAction::Check);
  // Must come after the flags, since erasing invalidates item.
  if (is(PendingInboxAction::Delete)) inbox.erase(item);
  return true;
}

UpdateMultiInboxResponse UpdateMultiInbox(const UpdateMultiInboxRequest& request) {
  BackendStore store = BackendStore::Load();
  int changed = 0;
  // Ids and actions pair up by position, and the shorter list sets the end: three ids with two
  // actions change at most two messages.
  for (std::size_t i = 0; i < std::min(request.info_id.size(), request.action.size()); ++i) {
    changed += ApplyInboxAction(store.inbox, request.info_id[i], request.action[i]);
  }
  // When no id was found, nothing has changed and the file is left alone.
  if (changed > 0) Keep(store);
  return {
      .device_id = request.device_id, .info_id = request.info_id, .action = request.action, .affected_row = changed};
}

UpdateInboxResponse UpdateInbox(const UpdateInboxRequest& request) {
  // A single update is a batch of one, so both services follow the same rules. A ServerError from
  // the inner call passes through.
  const int changed = UpdateMultiInbox({.info_id = {request.info_id}, .action = {request.action}}).affected_row;
  return {
      .device_id = request.device_id, .info_id = request.info_id, .action = request.action, .affected_row = changed};
}

ChangeResponse ClaimPromoCode(const ClaimPromoCodeRequest& request) {
  using Code = ClaimPromoCodeResponseCode;
  // A refusal is still a normal response with status 200; the game reads the reason from the error
  // and message fields. affected_row is 1 for Success and 0 otherwise.
  const auto answer = [](Code code) {
    return ChangeResponse{
        .affected_row = code == Code::Success, .error = static_cast<int>(code), .message = EnumName(code)};
  };
  BackendStore store = BackendStore::Load();
  if (request.user_id.empty()) return answer(Code::UserIdEmpty);
  if (request.promocode.empty()) return answer(Code::PromoCodeEmpty);
  // Tested before validity, so a code that was claimed and later withdrawn from the list still
  // answers AlreadyClaimed.
  if (std::ranges::count(store.claimedPromoCodes, request.promocode) > 0) return answer(Code::AlreadyClaimed);
  if (std::ranges::count(store.promoCodes, request.promocode) == 0) return answer(Code::InvalidPromoCode);
  store.claimedPromoCodes.push_back(request.promocode);
  Keep(store);
  return answer(Code::Success);
}

GetLeaderboardResponse GetLeaderboard(const GetLeaderboardRequest& request) {
  const std::vector<LeaderboardItem> all = BackendStore::Load().leaderboard;
  // Ranks are positions in the filtered list, which relies on UpdateLeaderboard keeping the rows
  // highest first. With 900 from one country and 700 and 500 from another, the 700 is second
  // globally but first in its region. Ranks are given before the cut to the limit.
  const auto ranked = [&](auto belongs) {
    std::vector<LeaderboardItem> rows;
    std::ranges::copy_if(all, std::back_inserter(rows), belongs);
    int ranking = 0;
    for (LeaderboardItem& row : rows) row.ranking = ++ranking;
    return FirstRows(std::move(rows), request.limit);
  };
  return {.facebook_id = request.facebook_id,
          .country = request.country,
          .limit = request.limit,
          .global = ranked([](const LeaderboardItem&) { return true; }),
          .region = ranked([&](const LeaderboardItem& row) { return row.country == request.country; }),
          .friend_ = ranked([&](const LeaderboardItem& row) { return row.facebook_id == request.facebook_id; })};
}

UpdateLeaderboardResponse UpdateLeaderboard(const UpdateLeaderboardRequest& request) {
  BackendStore store = BackendStore::Load();
  // The player's old row goes first, so each id has one row. The new score counts even when it is
  // lower than the old one.
  std::erase_if(store.leaderboard, [&](const LeaderboardItem& row) { return row.facebook_id == request.facebook_id; });
  const auto place =
      std::ranges::find_if(store.leaderboard, [&](const LeaderboardItem& row) { return row.score < request.score; });
  store.leaderboard.insert(place, {.facebook_id = request.facebook_id,
                                   .world = 1,
                                   .country = request.country,
                                   .score = request.score,
                                   .display_name = request.display_name,
                                   .last_update = Dates::SortableText(Now())});
  Keep(store);
  return {.facebook_id = request.facebook_id,
          .country = request.country,
          .score = request.score,
          .display_name = request.display_name,
          .affected_row = 1};
}

GetDailyEventResponse GetDailyEvent(const GetDailyEventRequest&) {
  return {.data = {.eventId = 1, .world = 1, .typedName = "Sandbox event", .timestamp = Now()}};
}

UpdateDailyEventResponse UpdateDailyEvent(const UpdateDailyEventRequest& request) {
  // Nothing is stored; the event id is only echoed.
  return {.eventId = request.event_id};
}

GetIAPConfigResponse GetIAPConfig(const GetIAPConfigRequest&) {
  const std::optional<GameConfig> config = GameConfig::ReadOverBuiltIn(OnlineConfig());
  // A configuration that parses as JSON but cannot be read as a GameConfig is a server error too.
  if (!config) throw ServerError();
  return {config->iapConfigs};
}

Json GetOnlineConfig(const GetOnlineConfigRequest&) {
  Json answer = Json::Object();
  answer.Set("config", OnlineConfig());
  answer.Set("segment", Json::Array());
  answer.Set("segmentClass", "sandbox");
  return answer;
}

// With nothing collected, there is nothing for a change of consent to change.
Json UpdateGDPRAnalytics(const UpdateGDPRAnalyticsRequest&) {
  return Json::Object();
}

Json UpdateGDPRFacebook(const UpdateGDPRFacebookRequest&) {
  return Json::Object();
}

LogErrorResponse LogError(const LogErrorRequest&) {
  return {.error = "0", .message = "The sandbox keeps no error reports"};
}

// Both record types are deduced from the service's signature, so a new service needs no parsing
// code of its own. A bad body is refused before the service runs and so changes nothing. Only
// ServerError is caught here; any other exception reaches the caller of Send.
template <class Response, class Request>
HttpState Serve(Response (*service)(const Request&), const std::string& body) {
  const std::optional<Request> request = FromJson<Request>(body);
  if (!request) return {.status = 400};
  try {
    return {.status = 200, .body = ToJson(service(*request))};
  } catch (const ServerError&) {
    return {.status = 500};
  }
}

// Taking the service as a template argument gives every route the same plain signature, which lets
// services with different records share one array.
template <auto service>
HttpState Route(const std::string& body) {
  return Serve(service, body);
}

// In the order of QuorvaneServiceType.
constexpr std::array kRoutes = {
    Route<GetTime>,           Route<GetCloudSaveList>,    Route<UpdateCloudSavePreview>, Route<GetReferralLink>,
    Route<UpdateReferral>,    Route<GetReferralCount>,    Route<ResetReferralCount>,     Route<GetInbox>,
    Route<UpdateInbox>,       Route<UpdateMultiInbox>,    Route<ClaimPromoCode>,         Route<GetLeaderboard>,
    Route<UpdateLeaderboard>, Route<GetDailyEvent>,       Route<UpdateDailyEvent>,       Route<GetIAPConfig>,
    Route<GetOnlineConfig>,   Route<UpdateGDPRAnalytics>, Route<UpdateGDPRFacebook>,     Route<LogError>,
};
// Catches a missing or surplus route, but not two in the wrong order, which would answer each
// other's requests.
static_assert(kRoutes.size() == quorvaneServiceItems.size());

HttpState Answer(const HttpRequest& request) {
  for (std::size_t i = 0; i < kRoutes.size(); ++i) {
    // Only the end of the URL counts, so any host and path may come before it. The first match
    // wins, so a service's name must not be the ending of a later one's.
    if (request.url.ends_with(quorvaneServiceItems[i].name)) return kRoutes[i](request.body);
  }
  return {.status = 404};
}

// A transfer that is complete from the start: the first Poll already reports it done with full
// progress. The reference Poll returns is valid only while the transfer lives.
class FinishedTransfer final : public HttpTransfer {
 public:
  explicit FinishedTransfer(HttpState state) : state_(std::move(state)) {
    state_.done = true;
    state_.uploadProgress = state_.downloadProgress = 1;
  }

  const HttpState& Poll() override { return state_; }

 private:
  HttpState state_;
};

}  // namespace

std::unique_ptr<HttpTransfer> SandboxBackend::Send(HttpRequest request) {
  // The service runs here, before the transfer is returned, so dropping the transfer does not undo
  // or cancel its changes.
  return std::make_unique<FinishedTransfer>(Answer(request));
}

void SandboxBackend::Pump() {
  if (network_) network_->Pump();
}

}  // namespace fm

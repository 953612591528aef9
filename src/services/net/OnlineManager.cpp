/*
 * Sends the game's requests to the backend and hands typed answers to callbacks. Each operation
 * fills a request record, turns it into JSON and passes it to CallAPIWithType, which goes through
 * CallAPI to the web request manager; the answer's text comes back through ReadAnswer. A request
 * that fails and an answer that cannot be read look the same to a callback: false, with empty or
 * default values. Init must come first, as it sets the address, the headers and the timeout that
 * the requests use.
 */
#include "services/net/OnlineManager.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/platform/Device.h"
#include "engine/platform/ObjectStorage.h"
#include "engine/scene/Node.h"
#include "engine/text/Strings.h"
#include "framework/KEP.h"
#include "framework/config/AppConfig.h"
#include "services/net/BackendRecords.h"
#include "services/net/WebRequestManager.h"

namespace fm {
namespace {

using Service = QuorvaneServiceType;

constexpr const char* kStorageRegion = "us-east-1";
constexpr int kLastOSWithoutWebView = 20;
// A phone's log cuts longer lines off.
constexpr int kLoggedCharacters = 16320;
// What an answer's JSON tree may cost, for each byte that the answer may hold. Rows of a configuration cost some 15
// times their text, with their records; a text dense with small values over 50 times, and is refused on the way.
constexpr std::size_t kTreeBytesPerAnswerByte = 16;

const QuorvaneServiceItem& ItemOf(Service type) {
  // The enum's value is the index into the table, so both must keep the same order; `at` throws
  // for a value beyond the table's end.
  return quorvaneServiceItems.at(static_cast<std::size_t>(type));
}

std::size_t MaxTreeBytes(Service type) {
  // The limit grows with the service's own: one that may answer with 1,000 bytes gets a tree of at
  // most 16,000.
  return ItemOf(type).maxAnswerBytes * kTreeBytesPerAnswerByte;
}

const std::string& DeviceId() {
  return Engine::Get().Info().uniqueId;
}

void LogAnswer(const std::string& url, const std::string& text) {
  if constexpr (!kDebugBuild) return;
  // A text of 40,000 characters gives three entries, starting at 0, 16320 and 32640. An empty text
  // gives none.
  for (int start = 0, length = Strings::Length(text); start < length; start += kLoggedCharacters) {
    KEP::Log(KEPLogType::MgrOnline, "Call API {0} response {1}", url, Strings::Slice(text, start, kLoggedCharacters));
  }
}

bool IsPlayable(const GameConfig& config) {
  const std::optional<std::string> fault = config.WhyUnplayable();
  // The reason is logged here because the caller only learns that no answer could be read.
  if (fault) KEP::Log(KEPLogType::MgrOnline, "The online configuration is refused: {0}", *fault);
  return !fault;
}

// Moves a member out of an object; null when there is none.
Json TakeMember(Json& object, std::string_view key) {
  const std::vector<std::string>& keys = object.Keys();
  const auto at = std::ranges::find(keys, key);
  if (at == keys.end()) return {};
  // Keys and items are parallel, so the key's position finds the value. It has to be moved out
  // before Erase, which destroys the member.
  Json value = std::move(object.Items()[static_cast<std::size_t>(at - keys.begin())]);
  object.Erase(key);
  return value;
}

// A new Response, or none when the answer is no object or does not fit one. Some answers are read as bare JSON.
template <class Response>
std::optional<Response> ReadRecord(std::string_view text, std::size_t maxTreeBytes) {
  const std::optional<Json> json = Json::Parse(text, maxTreeBytes);
  std::optional<Response> response(std::in_place);
  // Reading may have filled some fields before it failed. The reset throws such a half-read record
  // away, so that a caller gets a complete reading or none.
  if (!json || !json->IsObject() || !ReadJsonValue(*json, *response)) response.reset();
  return response;
}

}  // namespace

std::optional<GetOnlineConfigResponse> ReadOnlineConfigAnswer(std::string_view text, std::size_t maxTreeBytes) {
  std::optional<Json> json = Json::Parse(text, maxTreeBytes);
  if (!json || !json->IsObject()) return std::nullopt;
  // The configuration is read over the built-in one row by row, and the rest as in any answer.
  const Json config = TakeMember(*json, "config");
  std::optional<GetOnlineConfigResponse> answer(std::in_place);
  // Since "config" has been taken out, this reads only the remaining members and leaves
  // `answer->config` unset. A configuration that is absent or null refuses the whole answer, even
  // if the segments could be read.
  if (!ReadJsonValue(*json, *answer) || config.IsNull()) return std::nullopt;
  answer->config = GameConfig::ReadOverBuiltIn(config);
  // The order matters: IsPlayable may only be given a configuration that was read. An unplayable
  // one is dropped here, so an answer that is returned always holds a configuration.
  if (!answer->config || !IsPlayable(*answer->config)) return std::nullopt;
  return answer;
}

OnlineManager* KEP::Online() {
  return &OnlineManager::Instance();
}

OnlineManager& OnlineManager::Instance() {
  return RunLocal<OnlineManager>();
}

void OnlineManager::Init(Node& parent, std::string bucketName, std::string keyPrefix, std::string baseUrl,
                         float timeout, int osVersion) {
  const AppConfig& config = AppConfig::Instance();
  quorvaneEndpoint = std::move(baseUrl);
  requestTimeout = timeout;
  // These headers go out with each request that CallAPI makes.
  serverRequestHeader = {{"x-api-key", config.GetQuorvaneAPIKey()}, {"Content-Type", "application/json"}};

  s3BucketName = std::move(bucketName);
  s3Endpoint = std::move(keyPrefix);
  // The manager only borrows this pointer, which is null on a platform without storage; no
  // credentials are set then.
  s3Client = Engine::Get().GetPlatform().storage.get();
  if (s3Client) s3Client->SetCredentials({config.GetAWSAccessKey(), config.GetAWSSecretKey(), kStorageRegion});

  // The comparison is strict: version 20 gets no web view, and 21 is the first that does.
  webViewAllowed = osVersion > kLastOSWithoutWebView;
  if (webViewAllowed) webViewParent = parent;
  initialized = true;
}

std::string OnlineManager::UrlOf(Service type) const {
  // The two parts are joined as they are, without a separator, so the base address has to bring
  // its own where one is needed.
  return quorvaneEndpoint + std::string(ItemOf(type).name);
}

void OnlineManager::CallAPI(Service type, std::string request, std::function<void(const std::string&)> onSuccess,
                            Action onFail) {
  // The request goes to the full address, while the log gets the form that WithoutLogin returns.
  // Keep the two apart, so that login details in the address stay out of the log.
  const std::string url = UrlOf(type);
  auto onText = [shown = RequestWrapper::WithoutLogin(url), onSuccess = std::move(onSuccess)](const std::string& text) {
    LogAnswer(shown, text);
    onSuccess(text);
  };
  // The service's own size limit goes along with the request, and MaxTreeBytes derives the limit
  // for parsing from the same table entry.
  KEP::Web()->GetAPIContent(url, std::move(request), serverRequestHeader, requestTimeout, std::move(onText),
                            std::move(onFail), ItemOf(type).maxAnswerBytes);
}

// Runs a reader and turns its exceptions into a logged "no answer", so that a bad text reaches the
// caller as an ordinary failure. A reader that simply returns none is not logged here.
template <class Response, class Reader>
std::optional<Response> OnlineManager::ReadAnswer(Service type, const std::string& text, Reader read) const {
  const auto unread = [type](std::string_view fault) {
    WriteLog(LogLevel::Exception, Format("The answer of {0} could not be read: {1}", ItemOf(type).name, fault));
  };
  try {
    // The hook runs inside the try, so an exception from it counts as a failed reading too.
    if (onReadingAnswer) onReadingAnswer();
    return read(text, MaxTreeBytes(type));
  } catch (const FatalError&) {
    // Handlers are tried in order. This one must stay ahead of the general ones, which would
    // otherwise swallow a fatal error and let the game run on.
    throw;
  } catch (const std::exception& error) {
    unread(error.what());
  } catch (...) {
    unread("an exception of an unknown kind");
  }
  return std::nullopt;
}

template <class Response, class Handler>
void OnlineManager::CallAPIWithType(Service type, std::string request, Handler onAnswer) {
  // Services without a reader of their own use ReadRecord, which accepts only a JSON object that
  // fits the record.
  CallAPIWithType<Response>(type, std::move(request), ReadRecord<Response>, std::move(onAnswer));
}

template <class Response, class Reader, class Handler>
void OnlineManager::CallAPIWithType(Service type, std::string request, Reader read, Handler onAnswer) {
  // The handler is called outside the reading: one that throws is logged by the queue, and is not called again.
  auto onText = [this, type, read, onAnswer](const std::string& text) {
    const std::optional<Response> response = ReadAnswer<Response>(type, text, read);
    // A handler always gets a record, here a default one, so it may read the fields without
    // checking first: lists are empty, numbers are 0 unless the record says otherwise.
    if (!response) return onAnswer(false, Response());
    onAnswer(true, *response);
  };
  // A failed request takes the same path as an unreadable answer, with the same default record.
  CallAPI(type, std::move(request), onText, [onAnswer] { onAnswer(false, Response()); });
}

void OnlineManager::ServerGetTime(OnServerGetTimeFinished callback) {
  // The success flag can be ignored: the default record of a failure has a null timestamp, which
  // is no number and so fails the check below.
  CallAPIWithType<GetTimeResponse>(Service::GetTime, "{}", [callback](bool, const GetTimeResponse& answer) {
    // Whole seconds after 1970 and before 2100. Anything else is no answer: a save time that it had set would stay.
    constexpr double kLatest = 4102444800;
    const double seconds = answer.timestamp.AsDouble();
    // For example, 1700000000 passes, while 1700000000.5 fails the comparison with its floor, and
    // 0 and 4102444800 fail the strict bounds. The range check also makes the later conversion to
    // an integer exact.
    const bool valid =
        answer.timestamp.IsNumber() && seconds > 0 && seconds < kLatest && std::floor(seconds) == seconds;
    callback(valid, valid ? answer.timestamp.AsInteger() : 0);
  });
}

void OnlineManager::ServerGetCloudList(const std::string& userId, OnServerGetCloudListFinished callback) {
  CallAPIWithType<GetCloudSaveListResponse>(Service::GetCloudSaveList, ToJson(GetCloudSaveListRequest{userId}),
                                            [callback](bool ok, const auto& answer) { callback(ok, answer.list); });
}

void OnlineManager::ServerGetReferralLink(const std::string& uniqueWorldId, OnServerGetReferralLinkFinished callback) {
  const GetReferralLinkRequest request{.device_id = DeviceId(), .world = uniqueWorldId};
  CallAPIWithType<GetReferralLinkResponse>(
      Service::GetReferralLink, ToJson(request), [callback](bool ok, const auto& answer) {
        // A failure gives an empty user id and no links at all, rather than four empty ones.
        if (!ok) return callback(false, "", {});
        callback(true, answer.user_id,
                 {answer.shorten_url_1, answer.shorten_url_2, answer.shorten_url_3, answer.shorten_url_4});
      });
}

void OnlineManager::ServerUpdateReferral(const std::string& referralIds, const std::string& userId,
                                         OnServerUpdateReferralFinished callback) {
  // The text holds an id and, after a comma, an optional link type: "abc,3" sends "abc" with type
  // "3", and "abc" alone sends type "1".
  const std::vector<std::string> ids = Strings::Split(referralIds, ',');
  const UpdateReferralRequest request{
      .user_id = userId, .shorten_id = ids[0], .url_type = ids.size() > 1 ? ids[1] : "1"};
  CallAPIWithType<UpdateReferralResponse>(Service::UpdateReferral, ToJson(request),
                                          [callback](bool ok, const auto&) { callback(ok); });
}

void OnlineManager::ServerGetReferralCount(const std::string& userId, int overrideCount,
                                           OnServerGetReferralCountFinished callback) {
  // The count given by the caller travels in the request as `count_install`; the callback gets the
  // count from the answer, or 0 after a failure.
  const GetReferralCountRequest request{.user_id = userId, .count_install = overrideCount};
  CallAPIWithType<GetReferralCountResponse>(
      Service::GetReferralCount, ToJson(request),
      [callback](bool ok, const auto& answer) { callback(ok, answer.count_install); });
}

void OnlineManager::ServerResetReferralCount(const std::string& userId, OnServerResetReferralCountFinished callback) {
  CallAPIWithType<ResetReferralCountResponse>(Service::ResetReferralCount, ToJson(ResetReferralCountRequest{userId}),
                                              [callback](bool ok, const auto&) { callback(ok); });
}

void OnlineManager::ServerGetInbox(int limit, const std::string& language, OnServerGetInboxFinished callback) {
  // The Facebook id is not filled in and goes out empty, so the device id is what identifies the
  // player in the inbox requests.
  const GetInboxRequest request{.device_id = DeviceId(), .os = GetPlatform(), .language = language, .limit = limit};
  CallAPIWithType<GetInboxResponse>(Service::GetInbox, ToJson(request),
                                    [callback](bool ok, const auto& answer) { callback(ok, answer.inbox); });
}

void OnlineManager::ServerUpdateInbox(int inboxId, int action, OnServerUpdateInboxFinished callback) {
  const UpdateInboxRequest request{.device_id = DeviceId(), .info_id = inboxId, .action = action};
  CallAPIWithType<UpdateInboxResponse>(Service::UpdateInbox, ToJson(request), [callback](bool ok, const auto& answer) {
    // The id and the action are those of the answer, not those sent. After a failure both are 0,
    // and 0 is also the number of a claim, so a callback has to check the flag first.
    callback(ok, answer.info_id, answer.action);
  });
}

void OnlineManager::ServerUpdateMultiInbox(const std::vector<int>& inboxIds, const std::vector<int>& actions,
                                           OnServerUpdateMultiInboxFinished callback) {
  // The lists are parallel: the action at one position belongs to the message id at the same
  // position, so callers must pass equal lengths.
  const UpdateMultiInboxRequest request{.device_id = DeviceId(), .info_id = inboxIds, .action = actions};
  CallAPIWithType<UpdateMultiInboxResponse>(
      Service::UpdateMultiInbox, ToJson(request),
      [callback](bool ok, const auto& answer) { callback(ok, answer.info_id, answer.action); });
}

void OnlineManager::ServerClaimPromoCode(const std::string& userId, const std::string& promoCode,
                                         OnServerClaimPromoCodeFinished callback) {
  const ClaimPromoCodeRequest request{.user_id = userId, .promocode = promoCode, .os = GetPlatform()};
  CallAPIWithType<ClaimPromoCodeResponse>(
      Service::ClaimPromoCode, ToJson(request), [callback](bool ok, const auto& answer) {
        if (ok) KEP::Log(KEPLogType::MgrOnline, "Claim Promo Code response message {0}", answer.message);
        // A failed request also gives error 0, the value that stands for success. Only the flag
        // and the error together tell that a code was accepted.
        callback(ok, answer.error);
      });
}

void OnlineManager::ServerGetLeaderboard(const std::string& userId, const std::string& countryCode, int limit,
                                         OnServerGetLeaderboardFinished callback) {
  // `renew_cache` is left at its default and goes out as 0.
  const GetLeaderboardRequest request{.facebook_id = userId, .country = countryCode, .limit = limit};
  CallAPIWithType<GetLeaderboardResponse>(
      Service::GetLeaderboard, ToJson(request),
      [callback](bool ok, const auto& answer) { callback(ok, answer.global, answer.region, answer.friend_); });
}

void OnlineManager::ServerUpdateLeaderboard(const std::string& userId, const std::string& countryCode, double score,
                                            const std::string& name, OnServerUpdateLeaderboardFinished callback) {
  const UpdateLeaderboardRequest request{
      .facebook_id = userId, .country = countryCode, .score = score, .display_name = name};
  CallAPIWithType<UpdateLeaderboardResponse>(
      Service::UpdateLeaderboard, ToJson(request),
      [callback](bool ok, const auto& answer) { callback(ok, answer.score, answer.display_name); });
}

void OnlineManager::ServerGetDailyEvent(const std::string& version, const std::string& swrveId,
                                        const std::string& language, OnServerGetDailyEventFinished callback) {
  const GetDailyEventRequest request{
      .version = version, .device_id = DeviceId(), .swrve_id = swrveId, .os = GetPlatform(), .language = language};
  CallAPIWithType<GetDailyEventResponse>(Service::GetDailyEvent, ToJson(request),
                                         [callback](bool ok, const auto& answer) {
                                           // An answer that was read but carries an error counts
                                           // as a failure here, so callers see one kind of failure
                                           // and no event.
                                           if (!ok || answer.error != 0) return callback(false, nullptr);
                                           // The event belongs to the answer, which lives only as
                                           // long as this call. A callback that needs it later
                                           // must copy it.
                                           callback(true, &answer.data);
                                         });
}

void OnlineManager::ServerUpdateDailyEvent(int eventId, std::int64_t value, const std::string& swrveId,
                                           OnServerUpdateDailyEventFinished callback) {
  const UpdateDailyEventRequest request{
      .event_id = eventId, .event_value = value, .device_id = DeviceId(), .swrve_id = swrveId, .os = GetPlatform()};
  CallAPIWithType<UpdateDailyEventResponse>(
      Service::UpdateDailyEvent, ToJson(request),
      [callback](bool ok, const auto& answer) { callback(ok, ok ? answer.eventId : -1, answer.error); });
}

void OnlineManager::ServerGetIAPConfig(const std::string& version, const std::string& swrveId,
                                       OnServerGetIAPConfigFinished callback) {
  const GetIAPConfigRequest request{
      .version = version, .device_id = DeviceId(), .swrve_id = swrveId, .os = GetPlatform()};
  // An empty list can mean a failure or an empty catalogue; the flag tells which.
  CallAPIWithType<GetIAPConfigResponse>(Service::GetIAPConfig, ToJson(request),
                                        [callback](bool ok, const auto& answer) { callback(ok, answer.iap); });
}

void OnlineManager::ServerGetOnlineConfig(const std::string& version, const std::string& swrveId,
                                          OnServerGetOnlineConfigFinished callback) {
  const GetOnlineConfigRequest request{
      .version = version, .device_id = DeviceId(), .swrve_id = swrveId, .os = GetPlatform()};
  // This service brings its own reader, because its configuration is laid over the built-in one
  // and checked for playability, which ReadRecord does not do.
  CallAPIWithType<GetOnlineConfigResponse>(Service::GetOnlineConfig, ToJson(request), ReadOnlineConfigAnswer,
                                           [callback](bool ok, const auto& answer) {
                                             // This return must stay ahead of the next line: the
                                             // default record of a failure holds no configuration
                                             // to dereference.
                                             if (!ok) return callback(false, nullptr, {}, "");
                                             // The reader returns no answer without a
                                             // configuration, so it is present here. The pointer
                                             // is valid only during the callback.
                                             callback(true, &*answer.config, answer.segment, answer.segmentClass);
                                           });
}

void OnlineManager::ServerUpdateGDPRAnalytics(bool analyticsEnabled, const std::string& swrveId,
                                              const std::string& helpshiftId,
                                              OnServerUpdateGDPRAnalyticsFinished callback) {
  const UpdateGDPRAnalyticsRequest request{
      .analytics_enabled = analyticsEnabled, .swrve_id = swrveId, .helpshift_id = helpshiftId};
  // The answer is kept as bare JSON and its content is not looked at. An empty object is enough
  // for success, while a list or a plain number counts as a failure.
  CallAPIWithType<UpdateGDPRAnalyticsResponse>(Service::UpdateGDPRAnalytics, ToJson(request),
                                               [callback](bool ok, const auto&) { callback(ok); });
}

void OnlineManager::ServerUpdateGDPRFacebook(bool facebookEnabled, const std::string& fbId,
                                             OnServerUpdateGDPRFacebookFinished callback) {
  const UpdateGDPRFacebookRequest request{.facebook_enabled = facebookEnabled, .fb_id = fbId};
  CallAPIWithType<UpdateGDPRFacebookResponse>(Service::UpdateGDPRFacebook, ToJson(request),
                                              [callback](bool ok, const auto&) { callback(ok); });
}

void OnlineManager::ServerLogError(const std::string& userId, const std::string& version, const std::string& errorName,
                                   const std::string& stackTrace, OnServerLogErrorFinished callback) {
  const LogErrorRequest request{
      .user_id = userId, .version = version, .error_name = errorName, .stack_trace = stackTrace, .os = GetPlatform()};
  CallAPIWithType<LogErrorResponse>(Service::LogError, ToJson(request),
                                    [callback](bool ok, const auto& answer) { callback(ok, answer.message); });
}

}  // namespace fm

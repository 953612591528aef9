/*
 * Sends the game's requests to the backend and puts the answers where the rest of the game reads
 * them. The first request fetches the online configuration, and gameplay waits on waitOnlineConfig
 * until it is answered or found impossible. Most other calls pass through RequireInternet, which
 * tells the player when there is no connection, and then add the user's id. Answers arrive in
 * callbacks, and many of these hold a pointer to this handler, so it must outlive its requests.
 */
#include "services/hub/OnlineHandler.h"

#include <type_traits>
#include <utility>

#include "engine/Engine.h"
#include "framework/KEP.h"
#include "framework/consent/GDPRManager.h"
#include "framework/native/NativeWrapper.h"
#include "framework/save/SaveDataManager.h"
#include "model/Parameter.h"
#include "model/config/GameConfig.h"
#include "model/text/TranslationData.h"
#include "model/user/UserData.h"
#include "services/AppVersion.h"
#include "services/GameHost.h"
#include "services/ServiceSetup.h"
#include "services/analytics/SwrveHandler.h"
#include "services/analytics/TrackingHandler.h"
#include "services/hub/GameSupport.h"
#include "services/social/FBHandler.h"
#include "services/store/IAPHandler.h"

namespace fm {
namespace {

constexpr KEPLogType kLog = KEPLogType::GameOnline;

constexpr const char* s3BucketName = "quorvane-www";
constexpr const char* s3Endpoint = "kepframework/cloudsave";
constexpr float requestTimeout = 60;
constexpr int kListedVersions = 5;
constexpr const char* kTestReferralIds = "1223372036854775807";

// By ClaimPromoCodeResponseCode.
constexpr const char* kPromoCodeTexts[] = {"Promo code success claimed", "Promo code user id empty",
                                           "Promo code empty",           "Promo code already claimed",
                                           "Promo code reached limit",   "Promo code invalid"};

// Takes any result after the success flag, so it fits requests with differently shaped answers.
constexpr auto kIgnoreAnswer = [](bool, const auto&...) {};

// A callback that fills `format` with the success flag and the result.
OnAWSRequestFinished LogOutcome(const char* format) {
  // Captures the pointer and not the text, so the format must be a string literal or otherwise
  // outlive the request.
  return [format](bool success, const std::string& result) { KEP::Log(kLog, format, success, result); };
}

// A callback that logs only a success, filling `format` with the answer's values.
auto LogSuccess(const char* format) {
  // The values fill the placeholders in the order in which the answer delivers them. The format is
  // again held by pointer and must outlive the request.
  return [format](bool success, const auto&... values) {
    if (success) KEP::Log(kLog, format, values...);
  };
}

const std::string& AppVersion() {
  return Engine::Get().Info().version;
}

}  // namespace

void OnlineHandler::Init(GameHost& inMain) {
  KEP::Log(KEPLogType::GameDebug, "Initializing onlinehandler");
  main = &inMain;
  // Must be set before the request below. Offline, ServerGetOnlineConfig clears it at once, and
  // setting it afterwards would hold gameplay back for good.
  waitOnlineConfig = true;
  KEP::Online()->Init(main->GetNode(), s3BucketName, s3Endpoint, BackendBaseUrl(), requestTimeout,
                      main->gameSupport->nativeWrapper->GetOSVersion());
  ServerGetOnlineConfig();
}

void OnlineHandler::Update(float dtSec) {
  if (tick_.Advance(dtSec)) KEP::Online()->Update();
}

void OnlineHandler::ServerGetOnlineConfig() {
  if (!main->internetAvailable) {
    // No answer will come, so the wait ends here and the game goes on with the configuration it
    // already has.
    waitOnlineConfig = false;
    return;
  }
  KEP::Online()->ServerGetOnlineConfig(ShortAppVersion(), SwrveId(),
                                       std::bind_front(&OnlineHandler::OnServerGetOnlineConfigFinished, this));
}

void OnlineHandler::OnServerGetOnlineConfigFinished(bool success, const GameConfig* config,
                                                    const std::vector<std::string>& segment,
                                                    const std::string& segmentClass) {
  // Cleared on failure too, since GameSupport starts gameplay on this flag alone and would
  // otherwise wait without end.
  waitOnlineConfig = false;
  if (!success) return;
  // All that can throw comes before the configuration and the segments change, so that a failure here leaves the game
  // with the configuration it had, the shipped one or the one kept from a start before.
  GameConfig taken = *config;
  // Marked before saving, so the stored copy carries the same source as the one in use.
  taken.source = "online";
  std::string segments;
  // A comma follows each name, the last one included: "a" and "b" give "a,b,". No segments give an
  // empty text.
  for (const std::string& name : segment) segments += name + ",";
  std::string segmentsClass = segmentClass;
  // Saving has to come before the move below, which leaves the local copy without dependable
  // contents.
  KEP::Save()->SetData(Parameter::GAMECONFIG_KEY, taken);

  // Holds the code to the promise above: should GameConfig gain a member whose move can throw,
  // this stops compiling.
  static_assert(std::is_nothrow_move_assignable_v<GameConfig>);
  *main->gameConfig = std::move(taken);
  TrackingData& tracking = main->gameSupport->trackingHandler->trackingData;
  tracking.userSegment = std::move(segments);
  tracking.userSegmentClass = std::move(segmentsClass);
}

// The callback is optional. Offline it gets false and -1 before this method returns, so a caller
// must be ready for an immediate answer.
void OnlineHandler::ServerGetTime(OnServerGetTimeFinished callback) {
  if (!RequireInternet()) {
    if (callback) callback(false, -1);
    return;
  }
  KEP::Online()->ServerGetTime([callback = std::move(callback)](bool success, std::int64_t time) {
    KEP::Log(kLog, "Get time finished: {0} time: {1}", success, time);
    if (callback) callback(success, time);
  });
}

void OnlineHandler::UploadCloudSave(std::string data, std::string previewData) {
  if (!RequireInternet()) return;
  // The save is filed under the Facebook user id. DownloadCloudSave, ListCloudDataVersions and
  // ServerGetCloudList pass the same id.
  KEP::Online()->UploadCloudSave(std::move(data), std::move(previewData), CheckFBLoggedIn(),
                                 LogOutcome("Upload finished: {0} response: {1}"));
}

void OnlineHandler::DownloadCloudSave() {
  if (!RequireInternet()) return;
  KEP::Online()->DownloadCloudSave(CheckFBLoggedIn(), "", LogOutcome("Download finished: {0} response: {1}"));
}

void OnlineHandler::ListCloudDataVersions() {
  if (!RequireInternet()) return;
  KEP::Online()->ListVersions(CheckFBLoggedIn(), kListedVersions,
                              LogOutcome("List versions finished: {0} latestVersion: {1}"));
}

void OnlineHandler::ServerGetCloudList() {
  if (!RequireInternet()) return;
  // The success flag is not looked at: the rows decide, and an empty list logs nothing.
  KEP::Online()->ServerGetCloudList(CheckFBLoggedIn(), [](bool, const std::vector<CloudSaveItem>& rows) {
    for (const CloudSaveItem& row : rows) {
      KEP::Log(kLog, "Last Update {0} userId {1} version {2}", row.last_update, row.document_id, row.version_id);
      KEP::Log(kLog, "Data {0}", row.data);
    }
  });
}

void OnlineHandler::ServerUpdateCloudSavePreview() {
  RequireInternet();
}

void OnlineHandler::ServerGetReferralLink() {
  if (!RequireInternet()) return;
  KEP::Online()->ServerGetReferralLink("", [this](bool success, const auto& userId, const auto& links) {
    // Hands the user id to the user data, which is where ReferralUserId looks for the id that the
    // other referral and promo code calls send.
    if (success) main->userData->SetReferralData(userId, links);
  });
}

void OnlineHandler::ServerUpdateReferral() {
  if (!RequireInternet()) return;
  main->userData->SetReferralIds(kTestReferralIds);
  KEP::Online()->ServerUpdateReferral(kTestReferralIds, ReferralUserId(), kIgnoreAnswer);
}

void OnlineHandler::ServerGetReferralCount(int overrideCount) {
  if (RequireInternet()) KEP::Online()->ServerGetReferralCount(ReferralUserId(), overrideCount, kIgnoreAnswer);
}

void OnlineHandler::ServerResetReferralCount() {
  if (RequireInternet()) KEP::Online()->ServerResetReferralCount(ReferralUserId(), kIgnoreAnswer);
}

void OnlineHandler::ServerClaimPromoCode(const std::string& promoCode) {
  if (!RequireInternet()) return;
  KEP::Online()->ServerClaimPromoCode(ReferralUserId(), promoCode, [](bool success, int code) {
    // The code serves as an index into the six texts, so 3 logs "Promo code already claimed",
    // while 6 or a negative code logs nothing. std::ssize is signed, which keeps the comparison
    // with an int free of surprises.
    if (success && code >= 0 && code < std::ssize(kPromoCodeTexts)) KEP::Log(kLog, kPromoCodeTexts[code]);
  });
}

void OnlineHandler::ServerGetLeaderboard(int limit) {
  if (!RequireInternet()) return;
  auto keep = [this](bool success, const auto& global, const auto& region, const auto& friends) {
    // On failure the three lists keep their earlier contents, so a leaderboard already shown does
    // not go blank.
    if (!success) return;
    globalLeaderboard = global;
    regionLeaderboard = region;
    friendLeaderboard = friends;
  };
  KEP::Online()->ServerGetLeaderboard(CheckFBLoggedIn(), main->gameSupport->nativeWrapper->GetCountryCode(), limit,
                                      keep);
}

void OnlineHandler::ServerUpdateLeaderboard(double score) {
  if (!RequireInternet()) return;
  auto log = [](bool success, double storedScore, const std::string& name) {
    if (success) KEP::Log(kLog, "Success update data {0} to {1}", name, storedScore);
  };
  const GameSupport& hub = *main->gameSupport;
  // The same id and country code go out here as in ServerGetLeaderboard, together with the
  // player's full name.
  KEP::Online()->ServerUpdateLeaderboard(CheckFBLoggedIn(), hub.nativeWrapper->GetCountryCode(), score,
                                         hub.fbHandler->GetUserFullName(), log);
}

void OnlineHandler::ServerGetDailyEvent() {
  if (!RequireInternet()) return;
  auto log = [](bool success, const DailyEventItem*) {
    if (success) KEP::Log(kLog, "Success get daily event data");
  };
  KEP::Online()->ServerGetDailyEvent(AppVersion(), SwrveId(), TranslationData::CURRENT_LANGUAGE(), log);
}

void OnlineHandler::ServerUpdateDailyEvent(int eventId, std::int64_t val) {
  if (!RequireInternet()) return;
  KEP::Online()->ServerUpdateDailyEvent(eventId, val, SwrveId(),
                                        LogSuccess("Update daily event data finished id: {0}"));
}

void OnlineHandler::ServerGetIAPConfig() {
  // Tests the connection directly and not through RequireInternet, so no popup appears. The second
  // flag keeps a new request from starting while one is under way.
  if (!main->internetAvailable || retrievingIAPConfig) {
    iapConfigCheck = true;
    return;
  }
  retrievingIAPConfig = true;
  KEP::Online()->ServerGetIAPConfig(AppVersion(), SwrveId(),
                                    std::bind_front(&OnlineHandler::OnServerGetIAPConfigFinished, this));
}

void OnlineHandler::OnServerGetIAPConfigFinished(bool success, const std::vector<IAPConfig>& configs) {
  if (success) {
    // The new list has to be in place before the store is initialised below, because the store is
    // handed this same configuration.
    main->gameConfig->iapConfigs = configs;
    main->gameSupport->swrveHandler->SaveCacheConfig();
  }
  // Runs on failure as well, so the store is still set up, then with the configuration the game
  // already holds.
  main->gameSupport->iapHandler->InitWithOnlineConfig(*main->gameConfig);
  iapConfigCheck = true;
  // Cleared last, so a call to ServerGetIAPConfig from within the store's setup does not send
  // another request.
  retrievingIAPConfig = false;
}

void OnlineHandler::ServerUpdateGDPRAnalytics() {
  if (!RequireInternet()) return;
  // This consent is reported under the engagement service's id, whereas the Facebook consent below
  // goes under the Facebook user id.
  KEP::Online()->ServerUpdateGDPRAnalytics(KEP::GDPR()->data.analyticsEnabled, SwrveId(), "null",
                                           LogSuccess("Update GDPR Analytics finished"));
}

void OnlineHandler::ServerUpdateGDPRFacebook() {
  if (!RequireInternet()) return;
  KEP::Online()->ServerUpdateGDPRFacebook(KEP::GDPR()->data.facebookEnabled, CheckFBLoggedIn(),
                                          LogSuccess("Update GDPR Facebook finished"));
}

void OnlineHandler::ServerLogError(const std::string& version, const std::string& errorName,
                                   const std::string& stackTrace) {
  if (!RequireInternet()) return;
  KEP::Online()->ServerLogError(CheckFBLoggedIn(), version, errorName, stackTrace,
                                LogSuccess("Success log error to server message {0}"));
}

void OnlineHandler::ShowWebView(const std::string& url) {
  if (!RequireInternet()) return;
  auto onClose = [] { KEP::Log(kLog, "Closing Web View"); };
  auto onPageFinished = [](WebView&, int, const std::string&) {};
  auto onMessage = [](WebView&, const WebViewMessage& message) {
    // The page ends the survey by sending one of these two paths, and the view is then closed from
    // the game's side. Other messages are ignored.
    if (message.path == "done-survey" || message.path == "exit-survey") KEP::Online()->CloseWebView();
  };
  KEP::Online()->ShowWebView(url, onClose, onPageFinished, onMessage);
}

// Despite the question in its name this returns the id from the Facebook profile and does not test
// whether the player is logged in. Callers pass on whatever the profile holds.
std::string OnlineHandler::CheckFBLoggedIn() const {
  return main->gameSupport->fbHandler->profile.userID;
}

// More than a test: offline it also shows the popup. Code that must stay silent reads
// internetAvailable itself, as the two configuration requests do.
bool OnlineHandler::RequireInternet() const {
  const bool available = main->internetAvailable;
  if (!available) main->ShowNoInternetPopUp();
  return available;
}

std::string OnlineHandler::SwrveId() const {
  return main->gameSupport->swrveHandler->GetSwrveUserID();
}

// Returns a reference into the user data, so copy the id if it must survive a change of the
// referral data.
const std::string& OnlineHandler::ReferralUserId() const {
  return main->userData->referralData.userId;
}

}  // namespace fm

// The client of the game's backend, with cloud save and the web view beside it.
//
// Each call keeps its own callback, which must not be empty and is called exactly once; one that throws is logged, and
// is not called again. Its first argument says whether a readable answer came; on failure the others are empty or
// zero. Each answer is bounded by what its service may hold, and so is what reading it may cost.
#pragma once

#include <vector>

#include "engine/core/OrderedMap.h"
#include "services/net/QuorvaneService.h"
#include "services/net/WebView.h"

namespace fm {

class ObjectStorage;
class UpdateCloudSavePreviewRequest;
struct CloudSaveItem;
struct DailyEventItem;
struct GameConfig;
struct IAPConfig;
struct InboxItem;
struct LeaderboardItem;

template <class... Values>
using OnServerFinished = std::function<void(bool success, const Values&...)>;

using OnServerGetTimeFinished = std::function<void(bool success, std::int64_t time)>;
using OnServerGetCloudListFinished = OnServerFinished<std::vector<CloudSaveItem>>;
// The user id and the four links.
using OnServerGetReferralLinkFinished = OnServerFinished<std::string, std::vector<std::string>>;
using OnServerUpdateReferralFinished = OnServerFinished<>;
using OnServerGetReferralCountFinished = OnServerFinished<int>;
using OnServerResetReferralCountFinished = OnServerFinished<>;
using OnServerGetInboxFinished = OnServerFinished<std::vector<InboxItem>>;
// Message ids and actions.
using OnServerUpdateInboxFinished = OnServerFinished<int, int>;
using OnServerUpdateMultiInboxFinished = OnServerFinished<std::vector<int>, std::vector<int>>;
// A ClaimPromoCodeResponseCode. A refused code is still a successful call.
using OnServerClaimPromoCodeFinished = OnServerFinished<int>;
// The global, the regional and the friends' list.
using OnServerGetLeaderboardFinished =
    OnServerFinished<std::vector<LeaderboardItem>, std::vector<LeaderboardItem>, std::vector<LeaderboardItem>>;
// The score and the name.
using OnServerUpdateLeaderboardFinished = OnServerFinished<double, std::string>;
using OnServerGetDailyEventFinished = OnServerFinished<const DailyEventItem*>;
// The event's id, which is -1 on failure, and the server's status code.
using OnServerUpdateDailyEventFinished = OnServerFinished<int, int>;
using OnServerGetIAPConfigFinished = OnServerFinished<std::vector<IAPConfig>>;
// A configuration that has passed the model's check, the player's segments and the segment class.
using OnServerGetOnlineConfigFinished = OnServerFinished<const GameConfig*, std::vector<std::string>, std::string>;
using OnServerUpdateGDPRAnalyticsFinished = OnServerFinished<>;
using OnServerUpdateGDPRFacebookFinished = OnServerFinished<>;
using OnServerLogErrorFinished = OnServerFinished<std::string>;
using OnAWSRequestFinished = OnServerFinished<std::string>;
using OnWebViewShouldClose = Action;

NAMED_ENUM(AWSRequestType, UploadCloudSave, DownloadCloudSave, ListCloudSaveVersions, AWSRequestTypeCount);

// A storage operation from its start until Update hands over its result.
struct AWSOnlineRequest {
  // No other operation of the run has the same.
  std::string key;
  bool done = false;
  bool success = false;
  std::string data;
  AWSRequestType type = AWSRequestType::UploadCloudSave;
  OnAWSRequestFinished onAWSRequestFinished;
};

class OnlineManager {
 public:
  static OnlineManager& Instance();
  // What every request sends as its `os`.
  static std::string GetPlatform() { return "Android"; }
  static std::string GetS3Target(const std::string& prefix, const std::string& userId);

  // `timeout` is in seconds.
  void Init(Node& parent, std::string bucketName, std::string keyPrefix, std::string baseUrl, float timeout,
            int osVersion);

  void ServerGetTime(OnServerGetTimeFinished callback);
  void ServerGetCloudList(const std::string& userId, OnServerGetCloudListFinished callback);
  void ServerGetReferralLink(const std::string& uniqueWorldId, OnServerGetReferralLinkFinished callback);
  // `referralIds` is a link's id, or "id,type".
  void ServerUpdateReferral(const std::string& referralIds, const std::string& userId,
                            OnServerUpdateReferralFinished callback);
  void ServerGetReferralCount(const std::string& userId, int overrideCount, OnServerGetReferralCountFinished callback);
  void ServerResetReferralCount(const std::string& userId, OnServerResetReferralCountFinished callback);
  void ServerGetInbox(int limit, const std::string& language, OnServerGetInboxFinished callback);
  void ServerUpdateInbox(int inboxId, int action, OnServerUpdateInboxFinished callback);
  void ServerUpdateMultiInbox(const std::vector<int>& inboxIds, const std::vector<int>& actions,
                              OnServerUpdateMultiInboxFinished callback);
  void ServerClaimPromoCode(const std::string& userId, const std::string& promoCode,
                            OnServerClaimPromoCodeFinished callback);
  void ServerGetLeaderboard(const std::string& userId, const std::string& countryCode, int limit,
                            OnServerGetLeaderboardFinished callback);
  void ServerUpdateLeaderboard(const std::string& userId, const std::string& countryCode, double score,
                               const std::string& name, OnServerUpdateLeaderboardFinished callback);
  void ServerGetDailyEvent(const std::string& version, const std::string& swrveId, const std::string& language,
                           OnServerGetDailyEventFinished callback);
  void ServerUpdateDailyEvent(int eventId, std::int64_t value, const std::string& swrveId,
                              OnServerUpdateDailyEventFinished callback);
  void ServerGetIAPConfig(const std::string& version, const std::string& swrveId,
                          OnServerGetIAPConfigFinished callback);
  void ServerGetOnlineConfig(const std::string& version, const std::string& swrveId,
                             OnServerGetOnlineConfigFinished callback);
  void ServerUpdateGDPRAnalytics(bool analyticsEnabled, const std::string& swrveId, const std::string& helpshiftId,
                                 OnServerUpdateGDPRAnalyticsFinished callback);
  void ServerUpdateGDPRFacebook(bool facebookEnabled, const std::string& fbId,
                                OnServerUpdateGDPRFacebookFinished callback);
  void ServerLogError(const std::string& userId, const std::string& version, const std::string& errorName,
                      const std::string& stackTrace, OnServerLogErrorFinished callback);

  // Cloud save: one versioned object for each user. Results wait for Update. A user id that is empty, or could be read
  // as a path, fails.

  // Gives the preview service's answer.
  void UploadCloudSave(std::string data, std::string preview, const std::string& userId, OnAWSRequestFinished callback);
  // Gives the content of that version, or of the latest for an empty `versionId`.
  void DownloadCloudSave(const std::string& userId, const std::string& versionId, OnAWSRequestFinished callback);
  // Gives the id of the latest version, or the empty text when there is none.
  void ListVersions(const std::string& userId, int maxKeys, OnAWSRequestFinished callback);
  void Update();

  // Shows an http or https page in place of any that is open. Any other address, or too old a system, shows nothing.
  void ShowWebView(const std::string& url, OnWebViewShouldClose onShouldClose,
                   WebView::PageFinishedHandler onPageFinished, WebView::MessageHandler onMessage);
  void CloseWebView();

  bool initialized = false;
  // Runs as each answer begins to be read. Nothing in the game sets it: a test throws from it, as reading that runs out
  // of memory would.
  Action onReadingAnswer;

 private:
  // Calls `onAnswer(success, response)`; the response is a blank one when the call failed or its answer cannot be read.
  template <class Response, class Handler>
  void CallAPIWithType(QuorvaneServiceType type, std::string request, Handler onAnswer);
  // The same, with the answer read by `read(text, maxTreeBytes)`, which gives none for one that does not fit.
  template <class Response, class Reader, class Handler>
  void CallAPIWithType(QuorvaneServiceType type, std::string request, Reader read, Handler onAnswer);
  // What `read` gives, or none when reading throws, even for want of memory: the call then fails, and the fault is
  // logged.
  template <class Response, class Reader>
  std::optional<Response> ReadAnswer(QuorvaneServiceType type, const std::string& text, Reader read) const;
  std::string UrlOf(QuorvaneServiceType type) const;
  // The answer is bounded by what the service may hold.
  void CallAPI(QuorvaneServiceType type, std::string request, std::function<void(const std::string&)> onSuccess,
               Action onFail);

  // Answers the new operation's key.
  std::string StartAWSRequest(AWSRequestType type, OnAWSRequestFinished callback);
  void FinishAWSRequest(const std::string& key, bool success, std::string data = {});
  void SendPreview(const UpdateCloudSavePreviewRequest& preview);

  bool DestroyWebview();

  std::string quorvaneEndpoint;
  float requestTimeout = 0;
  TextMap serverRequestHeader;

  ObjectStorage* s3Client = nullptr;
  std::string s3BucketName;
  std::string s3Endpoint;
  std::vector<AWSOnlineRequest> awsOnlineRequests;
  int storageOperations_ = 0;

  bool webViewAllowed = false;
  Handle<WebView> webView;
  Handle<Node> webViewParent;
  OnWebViewShouldClose onWebViewShouldClose;
};

}  // namespace fm

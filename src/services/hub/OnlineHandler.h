// The game's front for the backend. Unless it says otherwise, an operation asked for without internet opens the
// no-internet pop-up and sends nothing.
#pragma once

#include "model/user/BackendItems.h"
#include "services/hub/TickTimer.h"
#include "services/net/OnlineManager.h"

namespace fm {

class GameHost;

class OnlineHandler {
 public:
  void Init(GameHost& inMain);
  void Update(float dtSec);

  // Without internet it ends the wait at once, and shows nothing.
  void ServerGetOnlineConfig();
  // The callback may be empty, and may run before this returns. Its time is -1 without internet, and 0 when the request
  // failed.
  void ServerGetTime(OnServerGetTimeFinished callback);

  void UploadCloudSave(std::string data, std::string previewData);
  void DownloadCloudSave();
  void ListCloudDataVersions();
  void ServerGetCloudList();
  // Sends nothing: an upload records its own preview.
  void ServerUpdateCloudSavePreview();

  void ServerGetReferralLink();
  void ServerUpdateReferral();
  void ServerGetReferralCount(int overrideCount);
  void ServerResetReferralCount();
  void ServerClaimPromoCode(const std::string& promoCode);

  void ServerGetLeaderboard(int limit);
  void ServerUpdateLeaderboard(double score);

  void ServerGetDailyEvent();
  void ServerUpdateDailyEvent(int eventId, std::int64_t val);
  // Without internet, or while one is in flight, it only sets `iapConfigCheck`.
  void ServerGetIAPConfig();

  void ServerUpdateGDPRAnalytics();
  void ServerUpdateGDPRFacebook();
  void ServerLogError(const std::string& version, const std::string& errorName, const std::string& stackTrace);

  void ShowWebView(const std::string& url);
  // The social profile's user id, logged in or not.
  std::string CheckFBLoggedIn() const;

  std::vector<LeaderboardItem> globalLeaderboard;
  std::vector<LeaderboardItem> regionLeaderboard;
  std::vector<LeaderboardItem> friendLeaderboard;
  // A request for the store's catalogue has ended or was skipped.
  bool iapConfigCheck = false;
  bool retrievingIAPConfig = false;
  // Holds gameplay back until the online configuration has come or failed.
  bool waitOnlineConfig = true;

 private:
  bool RequireInternet() const;
  std::string SwrveId() const;
  const std::string& ReferralUserId() const;
  void OnServerGetOnlineConfigFinished(bool success, const GameConfig* config, const std::vector<std::string>& segment,
                                       const std::string& segmentClass);
  void OnServerGetIAPConfigFinished(bool success, const std::vector<IAPConfig>& configs);

  GameHost* main = nullptr;
  static constexpr float updateTick = 1;
  TickTimer tick_{updateTick};
};

}  // namespace fm

// The debug menu's owner: it builds the tester pages, and has one test action for each outside service and native
// feature. The actions check nothing; the handlers that they call do.
#pragma once

#include <memory>

#include "control/DebugTools.h"
#include "debug/menu/ServiceTestSettings.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "framework/native/NativeTypes.h"

namespace fm {

class CommandController;
class DebugConsole;
class GameSupport;
class RecentLog;
class TesterPage;
struct UserData;

class DebugManager final : public DebugTools {
 public:
  // The console keeps the log from here on.
  explicit DebugManager(ServiceTestSettings settings);
  ~DebugManager() override;

  void OnGameReady(Main& inMain) override;
  void Init(Main& inMain);
  void InitGameDebug();

  std::string DEBUGUserDataVal() const;
  std::string DEBUGUserDataAdsStatus() const;
  // Replaces the file at `screenshotFilePath`.
  Routine TakeScreenshot();

  // The native bridge.
  void DEBUGShowAlert();
  void DEBUGIsGameInstalled();
  void DEBUGPlatformServiceSignIn();
  void DEBUGPlatformServiceSignOut();
  void DEBUGSaveGoogleCloudSave();
  void DEBUGLoadGoogleCloudSave();
  void DEBUGPlatformServiceShowLeaderboard();
  void DEBUGPlatformServiceShowAchievement();
  void DEBUGPlatformServiceUnlockAchivement();
  void DEBUGRateApp();
  void DEBUGGoToStore();

  // The video player.
  void DEBUGPlayVideoA() { PlayVideo(settings_.videoUrlA); }
  void DEBUGPlayVideoB() { PlayVideo(settings_.videoUrlB); }
  void DEBUGPlayVideoLocal();
  void DEBUGResumeVideo();
  void DEBUGPauseVideo();
  void DEBUGStopVideo();
  void DEBUGSkipVideo();

  // The user record and the store.
  void DEBUGResetUserData();
  void DEBUGBuyIAP();
  void DEBUGRestorePurchase();

  // The debug tools themselves.
  void DEBUGToggleConsole();
  void DEBUGDebugButton();
  void DEBUGToggleVersion();

  // Adverts, engagement and analytics.
  void DEBUGToggleBanner();
  void DEBUGShowInterstitial();
  void DEBUGShowRewardedVideo();
  void DEBUGShowPushNotifPermission();
  void DEBUGToggleIAMCampaign();
  void DEBUGTrackVirtualCoin1();
  void DEBUGTrackVirtualCoin2();
  void DEBUGTrackTutorial1();
  void DEBUGTrackTutorial2();
  void DEBUGTrackTutorial3();
  void DEBUGTrackTutorial4();
  void DEBUGShowHelpshiftFAQ();
  void DEBUGShowHelpshiftConversations();
  void DEBUGTestException();
  void DEBUGTestCrash();

  // The social network and sharing.
  void DEBUGFBLogin();
  void DEBUGFBLogout();
  void DEBUGFBInvite();
  void DEBUGGetFBFriends();
  void DEBUGFBPermissionReset();
  void DEBUGFBShare();
  void DEBUGGetProfilePicture();
  void DEBUGShareInstagram() { ShareScreenshot(ShareType::Instagram, "Share via Instagram"); }
  void DEBUGShareFacebook() { ShareScreenshot(ShareType::Facebook, "Share via Facebook"); }
  void DEBUGShareTwitter() { ShareScreenshot(ShareType::Twitter, "Share via Twitter"); }
  void DEBUGShareMail() { ShareScreenshot(ShareType::Mail, "Share via Mail"); }
  void DEBUGShareWhatsapp() { ShareScreenshot(ShareType::Whatsapp, "Share via whatsapp"); }
  void DEBUGShareMessage() { ShareScreenshot(ShareType::Message, "Share via message"); }
  void DEBUGShareLink();
  void DEBUGSendMail();
  void DEBUGTakeScreenshot();

  // The backend and the cloud save.
  void DEBUGUploadCloudData();
  void DEBUGDownloadCloudData();
  void DEBUGListCloudDataVersions();
  void DEBUGServerGetTime();
  void DEBUGServerGetCloudList();
  void DEBUGServerUpdateCloudSavePreview();
  void DEBUGServerGetReferralLink();
  void DEBUGServerUpdateReferral();
  void DEBUGServerResetReferralCount();
  void DEBUGServerGetReferralCount();
  void DEBUGServerClaimPromoCode();
  void DEBUGServerGetLeaderboard();
  void DEBUGServerUpdateLeaderboard();
  void DEBUGServerLogError();
  void DEBUGOpenWebView();
  void DEBUGOpenWebView2();

  // The inbox. The last three act on message 0.
  void DEBUGServerGetInbox();
  void DEBUGServerClaimInbox();
  void DEBUGServerDeleteInbox();
  void DEBUGServerReadInbox();

  // Set by Init.
  Main* main = nullptr;
  CommandController* commandController = nullptr;

 private:
  void AddTestActions();
  void PlayVideo(const std::string& url);
  void ShareScreenshot(ShareType type, const std::string& message);

  GameSupport* gameSupport = nullptr;
  UserData* userData = nullptr;
  std::string screenshotFilePath;
  bool DEBUGShowBanner = false;
  int DEBUGGoogleCloudSaveVal = 0;
  // The store's slot that the purchase test buys.
  int iapID = 0;

  ServiceTestSettings settings_;
  std::shared_ptr<RecentLog> log_;
  Handle<DebugConsole> console_;
  std::vector<std::unique_ptr<TesterPage>> pages_;
};

}  // namespace fm

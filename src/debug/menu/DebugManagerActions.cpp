// The test actions, each of which makes one call to a service with fixed arguments.
#include "control/Main.h"
#include "debug/kit/DebugConsole.h"
#include "debug/kit/KEPDebugPanel.h"
#include "debug/menu/DebugManager.h"
#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Numeric.h"
#include "engine/platform/Device.h"
#include "engine/platform/Graphics.h"
#include "framework/KEP.h"
#include "framework/config/AppConfig.h"
#include "framework/media/AudioManager.h"
#include "framework/media/VideoManager.h"
#include "framework/native/NativeWrapper.h"
#include "model/user/UserData.h"
#include "services/ads/AdsHandler.h"
#include "services/analytics/SwrveHandler.h"
#include "services/analytics/TrackingHandler.h"
#include "services/hub/GameSupport.h"
#include "services/hub/OnlineHandler.h"
#include "services/net/InboxManager.h"
#include "services/social/FBHandler.h"
#include "services/social/ShareHandler.h"
#include "services/store/IAPHandler.h"

namespace fm {
namespace {

// Writing and loading must use the same name, or the load test would look for a save that the
// write test never made.
constexpr const char* kPlatformSaveName = "CloudSaveName";

}  // namespace

std::string DebugManager::DEBUGUserDataVal() const {
  return ToText(userData->testVal);
}

std::string DebugManager::DEBUGUserDataAdsStatus() const {
  return ToText(userData->adsRemoved);
}

// A coroutine, because the picture can only be taken when the frame has been drawn. It has to be
// started as a routine, and the file appears some time after the button press.
Routine DebugManager::TakeScreenshot() {
  co_await EndOfFrame{};
  Engine& engine = Engine::Get();
  const std::string png = engine.GetPlatform().graphics->EncodePng(engine.CaptureScreen());
  // An empty result counts as a failed encoding. It also stops the test before Files::Write, so in
  // that case an earlier screenshot stays as it was.
  if (png.empty() || !Files::Write(screenshotFilePath, png)) KEP::Critical("{0} cannot be written", screenshotFilePath);
}

void DebugManager::DEBUGShowAlert() {
  gameSupport->nativeWrapper->ShowAlert("Test", "Showing Alert");
}

// The answer is shown in an alert, so the check can be tried on a device without reading the log.
void DebugManager::DEBUGIsGameInstalled() {
  NativeWrapper& native = *gameSupport->nativeWrapper;
  native.ShowAlert("APP", native.IsGameInstalled(GameURLSchemeType::Hollin) ? "Installed" : "Not installed");
}

void DebugManager::DEBUGPlatformServiceSignIn() {
  gameSupport->nativeWrapper->SignInToPlatformService(false);
}

void DebugManager::DEBUGPlatformServiceSignOut() {
  gameSupport->nativeWrapper->SignOutPlatformService();
}

void DebugManager::DEBUGSaveGoogleCloudSave() {
  Json save = Json::Object();
  save.Add("player", settings_.playerName);
  // The counter goes up before it is written: the first press saves 1, the second 2. A later load
  // can thus be matched to the press that made it. The counter lives in memory and starts from 0
  // with a new manager.
  save.Add("val", ++DEBUGGoogleCloudSaveVal);
  gameSupport->nativeWrapper->WriteGoogleCloudSave(kPlatformSaveName, save.ToText());
}

void DebugManager::DEBUGLoadGoogleCloudSave() {
  gameSupport->nativeWrapper->LoadGoogleCloudSave(kPlatformSaveName);
}

void DebugManager::DEBUGPlatformServiceShowLeaderboard() {
  gameSupport->nativeWrapper->ShowLeaderboard();
}

void DebugManager::DEBUGPlatformServiceShowAchievement() {
  gameSupport->nativeWrapper->ShowAchievement();
}

void DebugManager::DEBUGPlatformServiceUnlockAchivement() {
  gameSupport->nativeWrapper->UnlockAchievement("");
}

void DebugManager::DEBUGRateApp() {
  gameSupport->nativeWrapper->RateApp();
}

void DebugManager::DEBUGGoToStore() {
  Engine::Get().OpenUrl(AppConfig::Instance().GetStoreURL());
}

void DebugManager::PlayVideo(const std::string& url) {
  // Builds the callback for either way a video can end: uncover the game, then say what happened.
  // The inner lambda copies `this` and the pointer to the message, so it stays valid after this
  // function returns; the messages are string literals, which never expire.
  const auto endWith = [this](const char* message) {
    return [this, message] {
      main->videoCanvas->SetActive(false);
      gameSupport->nativeWrapper->ShowAlert("Video", message);
    };
  };
  // The canvas is shown before the routine starts, and both callbacks hide it again. A further way
  // for a video to end must hide it too, as DEBUGStopVideo does.
  main->videoCanvas->SetActive(true);
  main->StartRoutine(KEP::Video()->PlayVideo(main->GetNode(), url, main->videoImage, endWith("Video Finished playing"),
                                             endWith("The video could not be played")));
}

// Plays a file from the packaged assets, so the player can be tried without the addresses from the
// settings.
void DebugManager::DEBUGPlayVideoLocal() {
  PlayVideo(Files::PackagedAssets() + "/videos/hollin_cross_promo_02.mp4");
}

void DebugManager::DEBUGResumeVideo() {
  KEP::Video()->ResumeVideo();
}

void DebugManager::DEBUGPauseVideo() {
  KEP::Video()->PauseVideo();
}

// Does by hand the cleaning up that the callbacks of PlayVideo do at a normal end, but without an
// alert.
void DebugManager::DEBUGStopVideo() {
  KEP::Video()->StopVideo();
  // A stopped video reports nothing, so nobody else would uncover the game or end an advert's silence.
  main->videoCanvas->SetActive(false);
  KEP::Audio()->SetTemporaryMute(false);
}

void DebugManager::DEBUGSkipVideo() {
  KEP::Video()->SkipVideo();
}

void DebugManager::DEBUGResetUserData() {
  // The record is refilled in place, so the pointers to it stay valid. The save that follows makes
  // the reset last; without it, the old record could return at the next start.
  userData->Init(true, Engine::Get().Info().version);
  main->Save();
}

void DebugManager::DEBUGBuyIAP() {
  // The slot number is turned into the store's enum without a check. With the initial 0, the
  // purchase is for the entry whose value is 0.
  gameSupport->iapHandler->PurchaseIAP(static_cast<IAPType>(iapID));
}

void DebugManager::DEBUGRestorePurchase() {
  gameSupport->iapHandler->RestorePurchase();
}

void DebugManager::DEBUGToggleConsole() {
  // Asks the console for its state instead of keeping a flag here, so the toggle stays right when
  // the console was closed in another way.
  console_->Show(!console_->IsShown());
}

void DebugManager::DEBUGDebugButton() {
  // Closes what is open first, then removes the button that would open it again.
  KEP::Debug()->HideAll();
  KEP::Debug()->HideDebugButton();
}

void DebugManager::DEBUGToggleVersion() {
  KEP::Debug()->ToggleVersion();
}

void DebugManager::DEBUGToggleBanner() {
  // This flag records what the button last asked for, not what is on the screen. It starts as
  // false, so the first press always asks for the banner to be shown.
  DEBUGShowBanner = !DEBUGShowBanner;
  gameSupport->adsHandler->SetBannerVisibility(DEBUGShowBanner);
}

void DebugManager::DEBUGShowInterstitial() {
  gameSupport->adsHandler->ShowInterstitial();
}

void DebugManager::DEBUGShowRewardedVideo() {
  // No source is named and the last two arguments are left empty, so this test attaches no reward
  // of its own to the advert.
  gameSupport->adsHandler->ShowRewardedVideo(VideoAdsSource::NONE, {}, {});
}

void DebugManager::DEBUGShowPushNotifPermission() {
  gameSupport->swrveHandler->ShowPushNotifPermission();
}

// Despite the name there is no on and off: each press sends the same "gameplay ready" event, which
// the menu offers as the trigger for a campaign.
void DebugManager::DEBUGToggleIAMCampaign() {
  gameSupport->trackingHandler->TrackGameplayReady();
}

// The two coin tests differ in type and in amount, 20 here and 40 in the next, so their events can
// be told apart where they arrive.
void DebugManager::DEBUGTrackVirtualCoin1() {
  gameSupport->trackingHandler->TrackVirtualItem(TrackingType::VirtualCoin1, 20, 1);
}

void DebugManager::DEBUGTrackVirtualCoin2() {
  gameSupport->trackingHandler->TrackVirtualItem(TrackingType::VirtualCoin2, 40, 1);
}

// The four tutorial tests differ only in the tracking type, one for each step, and can be sent in
// any order or repeatedly.
void DebugManager::DEBUGTrackTutorial1() {
  gameSupport->trackingHandler->TrackAppsflyerTutorial(TrackingType::Tutorial1);
}

void DebugManager::DEBUGTrackTutorial2() {
  gameSupport->trackingHandler->TrackAppsflyerTutorial(TrackingType::Tutorial2);
}

void DebugManager::DEBUGTrackTutorial3() {
  gameSupport->trackingHandler->TrackAppsflyerTutorial(TrackingType::Tutorial3);
}

void DebugManager::DEBUGTrackTutorial4() {
  gameSupport->trackingHandler->TrackAppsflyerTutorial(TrackingType::Tutorial4);
}

void DebugManager::DEBUGShowHelpshiftFAQ() {
  gameSupport->trackingHandler->ShowFAQs();
}

void DebugManager::DEBUGShowHelpshiftConversations() {
  gameSupport->trackingHandler->ShowConversations();
}

void DebugManager::DEBUGTestException() {
  gameSupport->trackingHandler->TestException();
}

void DebugManager::DEBUGTestCrash() {
  gameSupport->trackingHandler->TestCrash();
}

void DebugManager::DEBUGFBLogin() {
  gameSupport->fbHandler->Login();
}

void DebugManager::DEBUGFBLogout() {
  gameSupport->fbHandler->Logout();
}

void DebugManager::DEBUGFBInvite() {
  gameSupport->fbHandler->InviteFriends();
}

void DebugManager::DEBUGGetFBFriends() {
  gameSupport->fbHandler->GetFriends();
}

void DebugManager::DEBUGFBPermissionReset() {
  gameSupport->fbHandler->ResetFBPermission();
}

void DebugManager::DEBUGFBShare() {
  gameSupport->fbHandler->Share(settings_.shareUrl);
}

void DebugManager::DEBUGGetProfilePicture() {
  // The id is read at the press, so the request is for whichever user the handler's profile
  // describes at that moment.
  gameSupport->fbHandler->GetProfilePictureFor(gameSupport->fbHandler->profile.userID);
}

// Shared by all the "Share To" buttons, which supply only the target and the message. It sends the
// file at the fixed path as it stands, so repeated shares send the same picture until a new
// screenshot replaces it.
void DebugManager::ShareScreenshot(ShareType type, const std::string& message) {
  gameSupport->shareHandler->ShareTo(type, "Title", message, screenshotFilePath);
}

void DebugManager::DEBUGShareLink() {
  gameSupport->shareHandler->ShareLink("Test Title", settings_.websiteUrl);
}

void DebugManager::DEBUGSendMail() {
  gameSupport->shareHandler->SendSupportMail();
}

void DebugManager::DEBUGTakeScreenshot() {
  // Main runs the routine over the following frame, so this returns before the file is written. A
  // share pressed at once could still pick up the previous picture.
  main->StartRoutine(TakeScreenshot());
}

void DebugManager::DEBUGUploadCloudData() {
  // Raised before the record is turned into JSON, so the uploaded copy carries the new count.
  // After a download, the "Test Uploads" inspector can show which upload came back.
  CountUp(userData->testVal);
  gameSupport->onlineHandler->UploadCloudSave(ToJson(*userData), "previewData");
}

void DebugManager::DEBUGDownloadCloudData() {
  gameSupport->onlineHandler->DownloadCloudSave();
}

void DebugManager::DEBUGListCloudDataVersions() {
  gameSupport->onlineHandler->ListCloudDataVersions();
}

void DebugManager::DEBUGServerGetTime() {
  gameSupport->onlineHandler->ServerGetTime({});
}

void DebugManager::DEBUGServerGetCloudList() {
  gameSupport->onlineHandler->ServerGetCloudList();
}

void DebugManager::DEBUGServerUpdateCloudSavePreview() {
  gameSupport->onlineHandler->ServerUpdateCloudSavePreview();
}

void DebugManager::DEBUGServerGetReferralLink() {
  gameSupport->onlineHandler->ServerGetReferralLink();
}

void DebugManager::DEBUGServerUpdateReferral() {
  gameSupport->onlineHandler->ServerUpdateReferral();
}

void DebugManager::DEBUGServerResetReferralCount() {
  gameSupport->onlineHandler->ServerResetReferralCount();
}

void DebugManager::DEBUGServerGetReferralCount() {
  gameSupport->onlineHandler->ServerGetReferralCount(-1);
}

void DebugManager::DEBUGServerClaimPromoCode() {
  // The code comes from the test settings, so another one can be tried without changing this
  // action.
  gameSupport->onlineHandler->ServerClaimPromoCode(settings_.promoCode);
}

void DebugManager::DEBUGServerGetLeaderboard() {
  gameSupport->onlineHandler->ServerGetLeaderboard(100);
}

void DebugManager::DEBUGServerUpdateLeaderboard() {
  gameSupport->onlineHandler->ServerUpdateLeaderboard(100);
}

void DebugManager::DEBUGServerLogError() {
  // All three texts are fixed, including the version, which is not that of the running game. That
  // makes the entry easy to recognise as a test in the server's log.
  gameSupport->onlineHandler->ServerLogError("1.0.0", "TestError", "DummyStack");
}

// The address is put together from the configured server and this device's id: for a server S and
// an id abc it ends up as S/plenmoor/survey/polling.php?dev/abc/1. The pattern supplies the slash
// after the server, so the setting should not end with one.
void DebugManager::DEBUGOpenWebView() {
  gameSupport->onlineHandler->ShowWebView(
      Format("{0}/plenmoor/survey/polling.php?dev/{1}/1", settings_.apiServerUrl, Engine::Get().Info().uniqueId));
}

void DebugManager::DEBUGOpenWebView2() {
  // Unlike the survey, this page's whole address comes from the settings and carries no device id
  // from here.
  gameSupport->onlineHandler->ShowWebView(settings_.photoUrl);
}

// Sync before using the three actions below, which all name message 0 and do not check here that
// the inbox holds one.
void DebugManager::DEBUGServerGetInbox() {
  KEP::Inbox()->SyncInbox();
}

void DebugManager::DEBUGServerClaimInbox() {
  KEP::Inbox()->Claim(0);
}

void DebugManager::DEBUGServerDeleteInbox() {
  KEP::Inbox()->Delete(0);
}

void DebugManager::DEBUGServerReadInbox() {
  KEP::Inbox()->Read(0);
}

}  // namespace fm

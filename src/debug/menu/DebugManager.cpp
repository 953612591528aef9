// Building the menu. What the test actions do is in DebugManagerActions.cpp.
#include "debug/menu/DebugManager.h"

#include "control/Main.h"
#include "debug/kit/DebugConsole.h"
#include "debug/kit/RecentLog.h"
#include "debug/menu/TesterPages.h"
#include "engine/Engine.h"
#include "engine/platform/Device.h"
#include "framework/KEP.h"

namespace fm {
namespace {

// Shared by the button table and the two inspectors that AddTestActions adds, so that they land in
// the same tab.
constexpr const char* kUserTab = "USER & STORE";

// One button: its text and the member function it runs. The pointer type allows no arguments, so
// an action that needs one gets a small wrapper, as DEBUGPlayVideoA does for its address.
struct TestAction {
  const char* label;
  void (DebugManager::*run)();
};

using M = DebugManager;

constexpr TestAction kPanelActions[] = {
    {"Toggle Console", &M::DEBUGToggleConsole},
    {"Toggle Version", &M::DEBUGToggleVersion},
    {"Hide Debug Tools Until Restart", &M::DEBUGDebugButton},
};

constexpr TestAction kNativeActions[] = {
    {"Show Alert", &M::DEBUGShowAlert},
    {"Is Game Installed", &M::DEBUGIsGameInstalled},
    {"Sign In", &M::DEBUGPlatformServiceSignIn},
    {"Sign Out", &M::DEBUGPlatformServiceSignOut},
    {"Write Platform Save", &M::DEBUGSaveGoogleCloudSave},
    {"Load Platform Save", &M::DEBUGLoadGoogleCloudSave},
    {"Show Leaderboard", &M::DEBUGPlatformServiceShowLeaderboard},
    {"Show Achievements", &M::DEBUGPlatformServiceShowAchievement},
    {"Unlock Achievement", &M::DEBUGPlatformServiceUnlockAchivement},
    {"Rate App", &M::DEBUGRateApp},
    {"Go To Store", &M::DEBUGGoToStore},
};

// The Play entries start a video; the remaining four steer the shared player and take no account
// of which entry started it.
constexpr TestAction kVideoActions[] = {
    {"Play Video A", &M::DEBUGPlayVideoA},
    {"Play Video B", &M::DEBUGPlayVideoB},
    {"Play Local Video", &M::DEBUGPlayVideoLocal},
    {"Pause", &M::DEBUGPauseVideo},
    {"Resume", &M::DEBUGResumeVideo},
    {"Skip", &M::DEBUGSkipVideo},
    {"Stop", &M::DEBUGStopVideo},
};

constexpr TestAction kUserActions[] = {
    {"Reset User Data", &M::DEBUGResetUserData},
    {"Buy IAP", &M::DEBUGBuyIAP},
    {"Restore Purchases", &M::DEBUGRestorePurchase},
};

constexpr TestAction kAdvertActions[] = {
    {"Toggle Banner", &M::DEBUGToggleBanner},
    {"Show Interstitial", &M::DEBUGShowInterstitial},
    {"Show Rewarded Video", &M::DEBUGShowRewardedVideo},
    {"Ask Push Permission", &M::DEBUGShowPushNotifPermission},
    {"Trigger In-App Campaign", &M::DEBUGToggleIAMCampaign},
    {"Track Virtual Coin 1", &M::DEBUGTrackVirtualCoin1},
    {"Track Virtual Coin 2", &M::DEBUGTrackVirtualCoin2},
    {"Track Tutorial 1", &M::DEBUGTrackTutorial1},
    {"Track Tutorial 2", &M::DEBUGTrackTutorial2},
    {"Track Tutorial 3", &M::DEBUGTrackTutorial3},
    {"Track Tutorial 4", &M::DEBUGTrackTutorial4},
    {"Show Support FAQ", &M::DEBUGShowHelpshiftFAQ},
    {"Show Support Conversations", &M::DEBUGShowHelpshiftConversations},
    {"Test Exception", &M::DEBUGTestException},
    {"Test Crash", &M::DEBUGTestCrash},
};

// The "Share To" entries send the file that "Take Screenshot" writes, so take one first; sharing
// does not capture the screen itself.
constexpr TestAction kSocialActions[] = {
    {"Log In", &M::DEBUGFBLogin},
    {"Invite Friends", &M::DEBUGFBInvite},
    {"Get Friends", &M::DEBUGGetFBFriends},
    {"Get Profile Picture", &M::DEBUGGetProfilePicture},
    {"Share Video Page", &M::DEBUGFBShare},
    {"Reset Permission", &M::DEBUGFBPermissionReset},
    {"Log Out", &M::DEBUGFBLogout},
    {"Take Screenshot", &M::DEBUGTakeScreenshot},
    {"Share To Instagram", &M::DEBUGShareInstagram},
    {"Share To Facebook", &M::DEBUGShareFacebook},
    {"Share To Twitter", &M::DEBUGShareTwitter},
    {"Share To Mail", &M::DEBUGShareMail},
    {"Share To Whatsapp", &M::DEBUGShareWhatsapp},
    {"Share To Message", &M::DEBUGShareMessage},
    {"Share Link", &M::DEBUGShareLink},
    {"Send Support Mail", &M::DEBUGSendMail},
};

constexpr TestAction kBackendActions[] = {
    {"Upload Cloud Data", &M::DEBUGUploadCloudData},
    {"Download Cloud Data", &M::DEBUGDownloadCloudData},
    {"List Cloud Data Versions", &M::DEBUGListCloudDataVersions},
    {"Get Time", &M::DEBUGServerGetTime},
    {"Get Cloud List", &M::DEBUGServerGetCloudList},
    {"Update Cloud Save Preview", &M::DEBUGServerUpdateCloudSavePreview},
    {"Get Referral Link", &M::DEBUGServerGetReferralLink},
    {"Update Referral", &M::DEBUGServerUpdateReferral},
    {"Get Referral Count", &M::DEBUGServerGetReferralCount},
    {"Reset Referral Count", &M::DEBUGServerResetReferralCount},
    {"Claim Promo Code", &M::DEBUGServerClaimPromoCode},
    {"Get Leaderboard", &M::DEBUGServerGetLeaderboard},
    {"Update Leaderboard", &M::DEBUGServerUpdateLeaderboard},
    {"Log Error", &M::DEBUGServerLogError},
    {"Open Survey Page", &M::DEBUGOpenWebView},
    {"Open Photo Page", &M::DEBUGOpenWebView2},
};

constexpr TestAction kInboxActions[] = {
    {"Sync Inbox", &M::DEBUGServerGetInbox},
    {"Read Message 0", &M::DEBUGServerReadInbox},
    {"Claim Message 0", &M::DEBUGServerClaimInbox},
    {"Delete Message 0", &M::DEBUGServerDeleteInbox},
};

// Tabs and buttons are added in the order written here. The spans only view the arrays above,
// which live as long as the program, and let tables of different lengths share one type. A new
// table needs an entry here, or its actions get no buttons.
constexpr std::pair<const char*, std::span<const TestAction>> kTestTabs[] = {
    {"CONSOLE & PANEL", kPanelActions}, {"NATIVE", kNativeActions},         {"VIDEO", kVideoActions},
    {kUserTab, kUserActions},           {"ADS & TRACKING", kAdvertActions}, {"SOCIAL", kSocialActions},
    {"BACKEND", kBackendActions},       {"INBOX", kInboxActions},
};

}  // namespace

// The log is created with the manager, well before the console that displays it, so lines from the
// start of the game can be kept until InitGameDebug runs.
DebugManager::DebugManager(ServiceTestSettings settings)
    : settings_(std::move(settings)), log_(std::make_shared<RecentLog>()) {}

// Defined here because the header only forward-declares TesterPage, and destroying the vector of
// unique_ptr needs the complete type.
DebugManager::~DebugManager() = default;

// The order matters: Init stores the pointers that the pages and actions work through, and some
// pages already read the world in their constructors.
void DebugManager::OnGameReady(Main& inMain) {
  Init(inMain);
  InitGameDebug();
}

// These are borrowed pointers; Main keeps ownership. If Main replaced one of these objects, the
// copy here would go stale until Init ran again.
void DebugManager::Init(Main& inMain) {
  main = &inMain;
  gameSupport = inMain.gameSupport.get();
  userData = inMain.userData.get();
  commandController = inMain.commandController.get();
  // Fixed once, so that the screenshot writer and the share actions agree on the same file.
  screenshotFilePath = Engine::Get().Info().dataPath + "/screenshot.png";
}

// Meant to run once, after Init: the rows are added to what the panel already holds, so a second
// call would add the test buttons again.
void DebugManager::InitGameDebug() {
  KEPDebugPanel& panel = *KEP::Debug();
  panel.SetVersion(Engine::Get().Info().version);
  // A load may have changed what an input stands for.
  panel.SetShowCallback([&panel](bool shown) {
    if (shown) panel.Refresh();
  });
  // The console gets the shared log, not a copy, so it can show what was recorded before it was
  // created.
  console_ = DebugConsole::Create(log_);

  // The pages go in before the test actions, and `pages_` owns them from here on, which keeps
  // alive the fields that their inputs and buttons refer to.
  AddParkPages(*this, pages_);
  AddBonusPages(*this, pages_);
  AddStatePages(*this, pages_);
  AddTestActions();
}

void DebugManager::AddTestActions() {
  KEPDebugPanel& panel = *KEP::Debug();
  for (const auto& [tab, actions] : kTestTabs) {
    // std::bind_front ties the member pointer to this manager, giving the panel a callable without
    // arguments. It holds a bare `this`, so the manager must outlive the buttons.
    for (const TestAction& action : actions) panel.AddButton(action.label, std::bind_front(action.run, this), tab);
  }
  // The panel gets the functions and not their results, so it can ask for the current value
  // whenever it refreshes. The first shows the test counter that DEBUGUploadCloudData raises,
  // which makes an upload visible in the menu.
  panel.AddInspector("Test Uploads", std::bind_front(&M::DEBUGUserDataVal, this), kUserTab);
  panel.AddInspector("Ads Removed", std::bind_front(&M::DEBUGUserDataAdsStatus, this), kUserTab);
}

}  // namespace fm

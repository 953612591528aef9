/*
 * Ties the platform's life cycle to the game: it builds the services and the controller, passes
 * time on to them, and decides when progress is loaded and stored. Init prepares the configuration
 * and the services, and InitGameplay then makes the controller, loads the save and starts the
 * controller's routine. After that, frames drive the services and fixed steps drive the park.
 * Leaving the game goes through SuspendGame, which saves, and coming back loads again. The flags
 * `initialized`, `gameReady` and `skipSave` hold back calls that come too early. Messages from the
 * native side arrive as a name and a text, and OnMessage finds their method.
 */
#include "control/Main.h"

#include "control/CommandController.h"
#include "control/ConnectionScreen.h"
#include "control/DebugTools.h"
#include "control/Screen.h"
#include "control/TallScreenLayout.h"
#include "control/assets/AssetManager.h"
#include "control/assets/ConfigManager.h"
#include "control/commands/CommandPackage.h"
#include "control/commands/CommandPage.h"
#include "control/commands/CommandSaveLoad.h"
#include "engine/Engine.h"
#include "engine/platform/Device.h"
#include "framework/AppManager.h"
#include "framework/KEP.h"
#include "framework/native/NativeWrapper.h"
#include "framework/save/SaveDataManager.h"
#include "model/Parameter.h"
#include "model/user/UserData.h"
#include "services/analytics/TrackingHandler.h"
#include "services/hub/GameSupport.h"
#include "services/hub/NotificationHandler.h"
#include "services/social/ShareHandler.h"
#include "services/store/IAPHandler.h"

namespace fm {

namespace {

constexpr const char* kYesNoTrackedKey = "Tracked";

// Pairs the name that the native side sends with the method that takes its text.
struct Receiver {
  std::string_view name;
  void (Main::*receive)(const std::string& text);
};

// OnMessage compares whole names, so these must match what the native side sends to the letter. A
// new receiver needs a row here, or its messages are only logged.
constexpr Receiver kReceivers[] = {
    {"OnInternetAvailabilityChanged", &Main::OnInternetAvailabilityChanged},
    {"OnNativeAlertClicked", &Main::OnNativeAlertClicked},
    {"OnBackButtonPressed", &Main::OnBackButtonPressed},
    {"OnShareSuccess", &Main::OnShareSuccess},
    {"OnShareFailed", &Main::OnShareFailed},
    {"OnPermissionRequested", &Main::OnPermissionRequested},
    {"OnReceivedSilentPush", &Main::OnReceivedSilentPush},
    {"OnReceiveURLScheme", &Main::OnReceiveURLScheme},
    {"OnPlatformServiceSignedIn", &Main::OnPlatformServiceSignedIn},
    {"OnGoogleCloudSaveFinished", &Main::OnGoogleCloudSaveFinished},
};

// Only the text "1" counts as set. An empty text or "true" does not.
bool IsSet(const std::string& flag) {
  return flag == "1";
}

std::string CloudSaveMessage(const GoogleCloudSaveResponse& response) {
  using enum GoogleCloudSaveResponseType;
  switch (response.type) {
    case UploadFailNoAccount: return "Failed opening snapshot no account";
    case UploadFailOpeningSnapshot: return "Failed opening snapshot when upload";
    case UploadSuccess: return "Upload success";
    case DownloadFailNoAccount: return "Download failed no account";
    case DownloadFailOpeningSnapshot: return "Download failed opening snapshot";
    case DownloadFailNoData: return "Download failed no data";
    // A successful download shows the data itself in place of a message.
    case DownloadSuccess: return response.data;
  }
  return "";
}

}  // namespace

// Constructor and destructor are defined here because the types behind the unique_ptr members are
// complete in this file.
Main::Main() = default;
Main::~Main() = default;

void Main::OnAwake() {
  // Native messages find us by name.
  GetNode().SetName("Main");
  Engine::Get().targetFrameRate = 60;
  KEP::Trace("Version: {0}", Engine::Get().Info().version);
  AppManager::Instance().Init(*this, mainCanvas);
}

void Main::Init() {
  // From here on the timed save, Pause and SuspendGame store nothing for as long as the flag is
  // set.
  skipSave = true;
  AppManager::Instance().Bootup();
  LoadGameConfig();
  gameSupport = std::make_unique<GameSupport>();
  if (createDebugManager) debugManager = createDebugManager();
  gameSupport->Init(*this);
}

// Replaces the configuration in `gameConfig` only when the cached one exists and can be played.
// Otherwise the built-in one stays in place.
void Main::LoadGameConfig() {
  std::optional<GameConfig> cached = KEP::Save()->GetData<GameConfig>(Parameter::GAMECONFIG_KEY);
  if (!cached) return;
  if (const std::optional<std::string> reason = cached->WhyUnplayable()) {
    KEP::Critical("The cached configuration gives way to the built-in one: {0}", *reason);
    return;
  }
  // Marked before the move, so that the configuration in use carries its origin with it.
  cached->source = "cached";
  *gameConfig = std::move(*cached);
}

// The order is fixed, as each object takes those made before it: the assets, then the
// configuration manager, then the controller, into which the save is loaded.
void Main::InitGameplay() {
  InitCanvasScaler();
  assetManager = GetNode().AddComponent<AssetManager>();
  configManager = std::make_unique<ConfigManager>(*assetManager, *gameConfig);
  commandController = std::make_unique<CommandController>(*this, *assetManager, *configManager);
  // The rows are built from the loaded world.
  Load();
  StartRoutine(commandController->InitGameplay());
  // Set last. Until then resizing, pausing, quitting and news of the connection are ignored, since
  // their handlers need what is made above.
  initialized = true;
}

void Main::InitCanvasScaler() {
  // The layout is made once and only fitted again on later calls, which come from OnResize.
  if (!tallScreen_) tallScreen_ = std::make_unique<TallScreenLayout>(*mainCanvas);
  tallScreen_->Fit(Engine::Get().ScreenSize());
}

void Main::OnResize() {
  if (initialized) InitCanvasScaler();
}

void Main::OnFrame(float seconds) {
  // Frames reach the services as soon as they exist, long before the park runs, so that native
  // answers can be handled during start-up.
  if (gameSupport) gameSupport->Update(seconds);
}

void Main::OnFixedStep(float seconds) {
  if (!gameReady || !commandController) return;
  // Behind the connection canvas the park stands still. The wait for the server's time is paid as time away when the
  // time comes, and playing it as well would count it twice.
  if (commandController->awaitingServerTime) return;
  commandController->DoUpdate(seconds);

  // A computer can end the game without pausing it first. Play is then lost only back to the last of these saves.
  if (skipSave) return;
  // Counts only steps that were played, so a wait for the server's time brings the next save no
  // nearer.
  playSinceSave_ += seconds;
  if (playSinceSave_ < kSaveEverySeconds) return;
  playSinceSave_ = 0;
  // Stores the player's record alone. The user and tracking data are written only by Save.
  CommandSaveLoad::SaveLocal(*commandController);
}

void Main::OnPause(bool isPause) {
  if (!initialized) return;
  KEP::Log(KEPLogType::GameDebug, "OnApplicationPause: {0}", isPause);
  isPause ? Pause() : Resume();
}

void Main::Pause() {
  // With no outside process open, the player has really left, and the whole game is suspended.
  // Otherwise only the pending rewards and the local save are seen to, and no notifications are
  // scheduled.
  if (!gameSupport->HasAnyProcess()) return SuspendGame();

  // An advert, a purchase or a share has taken the screen. The player has not left, but may never come back.
  if (gameReady) commandController->spawnManager->CreditPendingRewards();
  if (!skipSave) CommandSaveLoad::SaveLocal(*commandController);
}

void Main::Resume() {
  NativeWrapper& native = *gameSupport->nativeWrapper;
  if (native.IsFromBackground()) {
    KEP::Log(KEPLogType::GameDebug, "From background");
    native.ClearFromBackgroundFlag();
  }
  // The flag tells a return to a running game from the load at start-up, which passes false.
  CommandSaveLoad::LoadLocal(*commandController, true);
  gameSupport->trackingHandler->trackingData.SetStartTime();
  // SuspendGame scheduled these for the time away, which is now over.
  gameSupport->notificationHandler->CancelAllLocalNotification();
}

void Main::OnQuit() {
  if (!initialized) return;
  KEP::Log(KEPLogType::GameDebug, "OnApplicationQuit");
  // Closed while minimised: the player has been away since the pause, and the next start owes them that time.
  if (Engine::Get().IsPaused()) commandController->awaitingServerTime = true;
  // Must follow the flag above, since the save made here leaves the start of the absence alone
  // only when that flag is already set.
  SuspendGame();
}

void Main::SuspendGame() {
  if (gameReady) {
    // Rewards whose animation is still waiting or running are not yet in the balance. Credited
    // after the save, they would be missing from it.
    commandController->spawnManager->CreditPendingRewards();
    gameSupport->trackingHandler->TrackFirstSession();
    gameSupport->notificationHandler->ScheduleLocalNotification();
  }
  if (!skipSave) Save();
}

void Main::Save() {
  KEP::Trace("main.Save");
  SaveDataManager& store = *KEP::Save();
  // The three records are written between the opening of the batch and its End, whose result alone
  // tells whether they were stored.
  SaveBatch batch(store);
  store.SetData(Parameter::USERDATA_KEY, *userData);
  store.SetData(Parameter::TRACKINGDATA_KEY, gameSupport->trackingHandler->trackingData);
  CommandSaveLoad::SaveLocal(*commandController);
  if (!batch.End()) ReportFailedSave();
}

void Main::ReportFailedSave() {
  KEP::Critical("The save could not be stored");
  // Each failure is logged, but the player is told only of the first. The exchange sets the flag
  // and returns its former value, so later failures leave here.
  if (std::exchange(failedSaveReported_, true)) return;
  // Only a full disk is the player's to mend by making room.
  using Fault = Preferences::Fault;
  const Fault fault = KEP::Save()->LastFault();
  const char* why = fault == Fault::kDiskFull      ? "Please check that there is free space on this device."
                    : fault == Fault::kCannotWrite ? "The folder that holds it is read-only, or may not be written to."
                                                   : "The device did not take it, and the game will try again.";
  gameSupport->nativeWrapper->ShowAlert("Could Not Save", std::string("Your progress could not be saved. ") + why);
}

void Main::Load() {
  // With nothing stored, a new user record takes its place, and Init is told so by its first
  // argument.
  const std::optional<UserData> stored = KEP::Save()->GetData<UserData>(Parameter::USERDATA_KEY);
  *userData = stored.value_or(UserData());
  userData->Init(!stored, Engine::Get().Info().version);
  CommandSaveLoad::LoadLocal(*commandController, false);
}

// Null when there is no canvas or when its node carries no such component, so callers have to
// check.
ConnectionScreen* Main::Connection() const {
  return connectCanvas ? connectCanvas->GetComponent<ConnectionScreen>() : nullptr;
}

// Prefers the game's own notice and falls back on the native alert when there is no connection
// screen.
void Main::ShowNoInternetPopUp() {
  if (ConnectionScreen* connection = Connection()) {
    connection->ToggleNoInternetPopUp(false);
  } else {
    gameSupport->nativeWrapper->ShowNoInternetPopUp();
  }
}

// Either answer ends the game. The stored number lets only the first answer reach analytics, even
// if the question comes up again in a later run.
void Main::OnButtonYesNoPressed(bool val) {
  if (KEP::Save()->GetInteger(kYesNoTrackedKey) == 0) {
    gameSupport->trackingHandler->TrackAppsflyerYesNo(val);
    KEP::Save()->SetInteger(kYesNoTrackedKey, 1);
    KEP::Log(KEPLogType::GameDebug, "Tracked");
  }
  StartRoutine(Quit());
}

Routine Main::Quit() {
  co_await WaitSeconds{1};
  Engine::Get().RequestQuit();
}

// Calls the method in the first row whose name matches. An unknown name is logged and its text
// dropped.
void Main::OnMessage(std::string_view receiver, const std::string& text) {
  for (const auto& [name, receive] : kReceivers) {
    if (name == receiver) return (this->*receive)(text);
  }
  KEP::Critical("Main has no receiver {0}", receiver);
}

void Main::OnInternetAvailabilityChanged(const std::string& available) {
  // The controller is passed on below, and before InitGameplay has ended there may be none.
  if (!initialized) return;
  internetAvailable = IsSet(available);
  CommandPage::OnInternetAvailabilityChanged(*commandController, internetAvailable);
}

void Main::OnNativeAlertClicked(const std::string& flag) {
  if (!IsSet(flag)) return;
  gameSupport->nativeWrapper->nativeAlertShowing = false;
  KEP::Log(KEPLogType::GameDebug, "NativeAlertClicked");
}

void Main::OnBackButtonPressed(const std::string& flag) {
  if (IsSet(flag) && gameReady) CommandPage::ClickBackButton(*commandController);
}

void Main::OnShareSuccess(const std::string& answer) {
  gameSupport->shareHandler->OnShareSuccess(answer);
}

void Main::OnShareFailed(const std::string& answer) {
  gameSupport->shareHandler->OnShareFailed(answer);
}

void Main::OnReceivedSilentPush(const std::string& message) {
  gameSupport->nativeWrapper->ShowAlert("Silent Push Notif", message);
}

void Main::OnPlatformServiceSignedIn(const std::string& flag) {
  if (IsSet(flag)) gameSupport->iapHandler->InitIAP();
}

void Main::OnGoogleCloudSaveFinished(const std::string& json) {
  const std::optional<GoogleCloudSaveResponse> response = FromJson<GoogleCloudSaveResponse>(json);
  // An answer that cannot be parsed still brings up the alert, with an empty message.
  gameSupport->nativeWrapper->ShowAlert("Google Cloud Save", response ? CloudSaveMessage(*response) : "");
}

// Null until InitGameplay has made the controller. The accessors below dereference it unchecked,
// so they may be called only after that.
PlayerData* Main::Player() {
  return commandController ? &commandController->player : nullptr;
}

std::string Main::GetCurrentMode() {
  return commandController->GetCurrentMode();
}

std::string Main::CurrentWorldName() {
  return commandController->World().wc->world;
}

PackageData* Main::GetPackageData(std::string_view packageId) {
  return CommandPackage::GetPackageData(*commandController, packageId);
}

void Main::GivePackageReward(PackageData& package) {
  CommandPackage::GivePackageReward(*commandController, package);
}

}  // namespace fm

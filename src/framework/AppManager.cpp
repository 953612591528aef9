/*
 * Creates the managers, initializes them in stages, and passes frame, pause and focus events on to
 * them. Init prepares what the consent gate needs, Bootup the rest, and BootUp finishes the two
 * optional managers.
 */
#include "framework/AppManager.h"

#include "framework/BootHooks.h"
#include "framework/KEP.h"
#include "framework/assets/AssetBundleManager.h"
#include "framework/assets/PrefabManager.h"
#include "framework/config/AppConfig.h"
#include "framework/consent/GDPRManager.h"
#include "framework/input/InputManager.h"
#include "framework/media/AudioManager.h"
#include "framework/media/VideoManager.h"
#include "framework/save/SaveDataManager.h"

namespace fm {

// Defined here, where the managers' types are complete, as unique_ptr needs to delete them.
AppManager::AppManager() = default;
AppManager::~AppManager() = default;

void AppManager::Init(GameEntry& main, Node* transform) {
  initialized = false;
  AppConfig::Instance().Init();

  saveManager = std::make_unique<SaveDataManager>();
  audioManager = std::make_unique<AudioManager>();
  assetBundleManager = std::make_unique<AssetBundleManager>();
  videoManager = std::make_unique<VideoManager>();
  prefabManager = std::make_unique<PrefabManager>();
  inputManager = std::make_unique<InputManager>();
  const BootHooks& hooks = RunLocal<BootHooks>();
  // A hook left empty leaves a null pointer, hence the checks in both later stages.
  if (hooks.createInbox) inboxManager = hooks.createInbox();
  if (hooks.createLeaderboard) leaderboardManager = hooks.createLeaderboard();

  saveManager->Init();
  prefabManager->Init();
  assetBundleManager->Init();
  // Comes last: the gate leads to Bootup, which uses the managers made above.
  KEP::GDPR()->Init(main, transform);
}

void AppManager::Bootup() {
  audioManager->Init(*this);
  videoManager->Init();
  inputManager->Init();
  // Runs a second time after Init, so it must tolerate repetition.
  assetBundleManager->Init();
  if (inboxManager) inboxManager->Init();
  if (leaderboardManager) leaderboardManager->Init();
  initialized = true;
}

void AppManager::BootUp(GameSupport*) {
  if (inboxManager) inboxManager->BootUp();
  if (leaderboardManager) leaderboardManager->BootUp();
}

void AppManager::OnFrame(float) {
  if (inputManager) inputManager->Update();
}

void AppManager::OnPause(bool paused) {
  // Audio exists earlier, but is not initialized before Bootup.
  if (initialized) audioManager->OnApplicationPause(paused);
}

void AppManager::OnFocus(bool focused) {
  if (initialized) audioManager->OnApplicationFocus(focused);
}

}  // namespace fm

// The framework's root: it owns the local managers and runs the boot stages on either side of the consent gate.
#pragma once

#include <memory>

#include "framework/Singleton.h"

namespace fm {

class AssetBundleManager;
class AudioManager;
class BootHook;
class GameEntry;
class GameSupport;
class InputManager;
class PrefabManager;
class SaveDataManager;
class VideoManager;

class AppManager final : public PersistentSingletonBehaviour<AppManager> {
 public:
  static constexpr const char* kTypeName = "KEPFramework.AppManager";

  AppManager();
  ~AppManager() override;

  // The first stage. It ends in the consent gate, which puts its panel under `transform` and calls main.Init.
  void Init(GameEntry& main, Node* transform);
  // The second stage, from the entry object's Init.
  void Bootup();
  // The last step, from the end of the service hub's Init.
  void BootUp(GameSupport* gameSupport);

  void OnFrame(float seconds) override;
  void OnPause(bool paused) override;
  void OnFocus(bool focused) override;

  std::unique_ptr<SaveDataManager> saveManager;
  std::unique_ptr<AudioManager> audioManager;
  std::unique_ptr<VideoManager> videoManager;
  std::unique_ptr<PrefabManager> prefabManager;
  std::unique_ptr<InputManager> inputManager;
  std::unique_ptr<AssetBundleManager> assetBundleManager;
  // What BootHooks made: the InboxManager and the LeaderboardManager.
  std::unique_ptr<BootHook> inboxManager;
  std::unique_ptr<BootHook> leaderboardManager;
  bool initialized = false;
};

}  // namespace fm

// The game's entry object: it boots everything else, drives the ticks, saves on leaving, and takes the native layer's
// messages. Waking it starts the boot, so the first scene fills it in before that:
//
//   Main& main = Node::Create("Main").AttachComponent<Main>();
//   main.mainCanvas = ...;
//   main.createScreen = [](Node& node) -> Screen& { return node.AddComponent<SpawnManager>(); };
//   main.OnAwake();
#pragma once

#include <memory>

#include "engine/scene/Node.h"
#include "services/GameHost.h"

namespace fm {

class AssetManager;
class CommandController;
class ConfigManager;
class ConnectionScreen;
class DebugTools;
class Screen;
class TallScreenLayout;

class Main final : public GameHost {
 public:
  Main();
  ~Main() override;

  void OnAwake() override;
  void OnFrame(float seconds) override;
  void OnFixedStep(float seconds) override;
  void OnPause(bool isPause) override;
  void OnQuit() override;
  void OnResize() override;
  void OnMessage(std::string_view receiver, const std::string& text) override;

  void Init() override;
  void InitGameplay() override;
  // Applies the tall-screen layout, or takes it back, to suit the screen as it is now.
  void InitCanvasScaler();
  void Load();
  void Save() override;
  void SuspendGame();

  void ShowNoInternetPopUp() override;
  // None when the scene has no connection canvas.
  ConnectionScreen* Connection() const;
  // Tells the player, the first time in a run, that a save did not reach storage.
  void ReportFailedSave();

  // Reports the answer once an installation, and quits.
  void OnButtonYesNoPressed(bool val);
  // Waits a second first, so that analytics can leave.
  Routine Quit();

  // The native layer's messages. Where a flag is meant, "1" is true and anything else false.
  void OnInternetAvailabilityChanged(const std::string& available) override;
  void OnNativeAlertClicked(const std::string& flag);
  void OnBackButtonPressed(const std::string& flag);
  void OnShareSuccess(const std::string& answer);
  void OnShareFailed(const std::string& answer);
  void OnPermissionRequested(const std::string&) {}
  void OnReceivedSilentPush(const std::string& message);
  void OnReceiveURLScheme(const std::string& url) { urlScheme = url; }
  void OnPlatformServiceSignedIn(const std::string& flag);
  void OnGoogleCloudSaveFinished(const std::string& json);

  PlayerData* Player() override;
  std::string GetCurrentMode() override;
  std::string CurrentWorldName() override;
  PackageData* GetPackageData(std::string_view packageId) override;
  void GivePackageReward(PackageData& package) override;

  // The scene, beside GameHost's `videoCanvas` and `videoImage`. The first child of `mainCanvas` holds all that a tall
  // screen keeps clear of its notch.
  Handle<Node> mainCanvas;
  // The parent of the bars, pages and pop-ups.
  Handle<Node> prefabLocationTransform;
  // The content of the business list's scroll view.
  Handle<Node> businessLocationTransform;
  // Destroyed when start-up ends.
  Handle<Node> loaderCanvas;
  Handle<Node> connectCanvas;
  Handle<Node> splashscreenCanvas;

  // Adds the screen, as a component, to the node that it is given: Main's own.
  std::function<Screen&(Node& node)> createScreen;
  // Left empty in the release build.
  std::function<std::unique_ptr<DebugTools>()> createDebugManager;

  // These three are none until InitGameplay.
  Handle<AssetManager> assetManager;
  std::unique_ptr<ConfigManager> configManager;
  std::unique_ptr<CommandController> commandController;
  std::unique_ptr<DebugTools> debugManager;

  // InitGameplay has run. Before that there is nothing to save, and nobody to tell about the connection.
  bool initialized = false;
  // The debug tools' copy of the configuration.
  std::string serverConfigJson;

 private:
  void LoadGameConfig();
  void Pause();
  void Resume();

  // Of play, between the saves that guard against being ended without notice. Each writes the player record alone.
  static constexpr double kSaveEverySeconds = 30;

  std::string urlScheme;
  std::unique_ptr<TallScreenLayout> tallScreen_;
  double playSinceSave_ = 0;
  bool failedSaveReported_ = false;
};

}  // namespace fm

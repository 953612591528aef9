// From a loaded player record to a running game.
#include "control/CommandController.h"
#include "control/DebugTools.h"
#include "control/Main.h"
#include "control/Screen.h"
#include "control/Sounds.h"
#include "control/commands/CommandFrenzyMode.h"
#include "engine/Engine.h"
#include "framework/KEP.h"
#include "framework/media/AudioManager.h"
#include "services/analytics/TrackingHandler.h"
#include "services/hub/GameSupport.h"
#include "services/hub/NotificationHandler.h"

namespace fm {

namespace {

// The sounds are loaded first, as the music is started by its key on the last line.
void StartAudio(AudioManager& audio) {
  audio.LoadAudio(Sounds::kGetCoin, "GetCoin", AudioType::SFX);
  audio.LoadAudio(Sounds::kUpgradeBusiness, "UpgradeBusiness", AudioType::SFX);
  audio.LoadAudio(Sounds::kMusic, "Music1", AudioType::BGM);
  audio.PlayBGM(Sounds::kMusic, 1);
}

}  // namespace

Routine CommandController::InitGameplay() {
  KEP::Trace("InitGameplay started with config");
  StartAudio(*KEP::Audio());

  // Set before Initialize, because what the screen builds is handed this controller and may reach
  // the screen through it.
  spawnManager = &main.createScreen(main.GetNode());
  spawnManager->Initialize(*this);
  // Runs as a routine of its own, which calls FinishStartUp at its end. This routine does not wait
  // for it, so its end does not mean that the game is ready.
  main.StartRoutine(spawnManager->SpawnEverything([this] { FinishStartUp(); }));
  co_await NextFrame{};
}

void CommandController::FinishStartUp() {
  Screen& screen = *spawnManager;
  // Set first, since the recalculation below depends on it: rewards then go through the screen's
  // animation and milestone notices are shown.
  hasInitialized = true;
  screen.RefreshFameItemPanel();
  screen.RefreshCaretakerText();
  TriggerEverything();
  if (main.loaderCanvas) main.loaderCanvas->SetActive(false);

  PopUpQueue();
  RecalculateMilestoneAndVipBuffs();
  // Main passes no steps on until this is set, so the park starts to run only after the texts and
  // buffs have been brought up to date.
  main.gameReady = true;
  screen.ResetBusinessRows();
  player.mailManager.LoadMails();
  // A reconciliation that ended while the screen was being built has kept its event back.
  if (!awaitingServerTime) OnAfterLoad.Invoke();
  KEP::Trace("InitGameplay completed");
  // Hidden further up and destroyed only here, once the listeners of the load event have run.
  if (main.loaderCanvas) main.loaderCanvas->Destroy();

  UpdateJukeboxCover(Engine::Get().DeltaTime());
  screen.SetJukeboxCoverInactiveOrNoTimer();
  Tracking().TrackGameplayReady();
  main.gameSupport->notificationHandler->ScheduleLocalNotification();
  CommandFrenzyMode::RestartFrenzyMode(*this);
  if (main.debugManager) main.debugManager->OnGameReady(main);
}

}  // namespace fm

#include "control/commands/CommandSaveLoad.h"

#include <algorithm>
#include <cmath>

#include "control/CommandController.h"
#include "control/Main.h"
#include "control/assets/ConfigManager.h"
#include "control/commands/CommandOfflineEarning.h"
#include "control/commands/CommandServer.h"
#include "control/save/PreferencesUtility.h"
#include "engine/Engine.h"
#include "engine/core/Numeric.h"
#include "engine/platform/Device.h"
#include "framework/KEP.h"
#include "framework/native/NativeWrapper.h"
#include "framework/save/SaveDataManager.h"
#include "model/text/TextUtility.h"
#include "model/util/TimeUtility.h"
#include "services/hub/GameSupport.h"

namespace fm::CommandSaveLoad {

namespace {

// The server's clock as it stands now: its last answer, and the time that the game has run since.
std::int64_t ServerTimeNow(const CommandController& cc) {
  const double since = std::round(Engine::Get().Time() - cc.serverTimeArrivedAt);
  return SaturatingAdd(cc.serverTime, SaturatingCast<std::int64_t>(since));
}

void StampSaveTime(CommandController& cc) {
  PlayerData& player = cc.player;
  PlayerWorldData& world = player.CurrentWorld();
  const std::int64_t now = ServerTimeNow(cc);
  const std::int64_t played = std::max<std::int64_t>(0, SaturatingSubtract(now, world.playStartTimestamp));
  world.totalWorldPlaytime = SaturatingAdd(world.totalWorldPlaytime, played);
  // The next save counts play time from here.
  world.playStartTimestamp = now;
  // Never back, or the next return would pay the difference again.
  world.saveTimestamp = std::max(world.saveTimestamp, now);
  player.lastTimePlayingTimestamp = std::max(player.lastTimePlayingTimestamp, world.saveTimestamp);
  KEP::Trace("Game clock: {0}, deltaLocalServer: {1}, cheatAddTime: {2}, saveTimestamp: {3}",
             player.GetLocalServerTime(), player.deltaLocalServer, player.cheatAddTime, world.saveTimestamp);
}

// The next save replaces the text, which may be all that is left of somebody's park.
void SetAside(CommandController& cc, const std::string& text) {
  SaveDataManager& store = *KEP::Save();
  std::string key = kUnreadableKey;
  for (int copy = 2; store.HasKey(key) && store.GetString(key) != text; ++copy) {
    key = Format("{0}.{1}", kUnreadableKey, copy);
  }
  store.SetString(key, text);

  KEP::Critical("The stored player cannot be read, and is kept under {0}", key);
  cc.main.gameSupport->nativeWrapper->ShowAlert(
      "Saved Game Damaged", "Your saved park could not be read, so the game goes on without it. A copy has been kept.");
}

void ReadStoredPlayer(CommandController& cc) {
  const std::string text = PreferencesUtility::LoadString(PLAYER_PREF_KEY);
  if (text.empty()) return KEP::Trace("empty player pref");

  const bool looksLikeJson = text.starts_with('{');
  KEP::Trace(looksLikeJson ? "loading: {0}" : "not started with json valid sign: {0}", text);
  if (!looksLikeJson || !cc.player.Load(text)) return SetAside(cc, text);

  // Every save writes both. A save time that has lost a digit, or is gone, must not bring decades of time away.
  PlayerWorldData& world = cc.World();
  world.saveTimestamp = std::max(world.saveTimestamp, cc.player.lastTimePlayingTimestamp);
}

// The allowance lasts for a day from its refill, not to the end of a calendar day.
void RefillAdvertsIfDue(PlayerData& player, std::int64_t serverTime) {
  if (player.resetTimeVideoJukeboxTimestamp >= serverTime) return;
  player.adsToWatchLeft = player.CurrentWorld().wc->adsConfig.adMultiplierMax;
  player.resetTimeVideoJukeboxTimestamp = SaturatingAdd(serverTime, TimeUtility::kSecondsPerDay);
}

// Answers the seconds that the player was away.
std::int64_t AdoptServerTime(CommandController& cc, std::int64_t serverTime) {
  PlayerData& player = cc.player;
  PlayerWorldData& world = cc.World();
  if (player.firstTimePlayingTimestamp == -1) {
    player.firstTimePlayingTimestamp = serverTime;
    world.saveTimestamp = serverTime;
  }
  player.deltaLocalServer = SaturatingSubtract(serverTime, TimeUtility::GetEpochFromCurrentDateTime());
  cc.serverTime = serverTime;
  cc.serverTimeArrivedAt = Engine::Get().Time();
  RefillAdvertsIfDue(player, serverTime);
  player.lastTimePlayingTimestamp = std::max(player.lastTimePlayingTimestamp, serverTime);
  world.playStartTimestamp = serverTime;

  // A time before the save pays nothing, and the save time stays, so that it is not paid when the clock comes back.
  const std::int64_t away = CommandOfflineEarning::CalculateOfflineTime(cc, world.saveTimestamp, serverTime);
  KEP::Trace("Saved at: {0}, server time: {1}, offlineTime: {2}, realOffline: {3}", world.saveTimestamp, serverTime,
             world.offlineTime, away);
  world.saveTimestamp = std::max(world.saveTimestamp, serverTime);
  return away;
}

void Reconcile(CommandController& cc, std::int64_t serverTime) {
  // The answer to an earlier resume can come in after that to a later one. Its time is from before the absence between
  // them, and going back to it would pay that absence again.
  if (!cc.awaitingServerTime) serverTime = std::max(serverTime, ServerTimeNow(cc));
  const std::int64_t away = AdoptServerTime(cc, serverTime);
  cc.awaitingServerTime = false;
  cc.configManager.LoadTranslation(cc.player.language);
  cc.player.ResetDictionary();

  // Priced before the timers move on, since it needs what was left of them when the player went.
  CommandOfflineEarning::CalculateOfflineEarning(cc, away);
  PlayerWorldData& world = cc.World();
  world.vipList.ResumeTimer(static_cast<float>(away));
  cc.player.videoJukebox.ResumeTimer(static_cast<float>(away));
  // Only now, or the absence would be taken off a day that has just begun.
  cc.player.videoJukebox.ResetNextAvailableTimer();
  world.spinWheel.ResumeTimer(away);

  // Until the game is ready, its start-up has these still to come.
  if (cc.main.gameReady) {
    cc.RecalculateMilestoneAndVipBuffs();
    cc.PopUpQueue();
  }
  world.ResumeTimer(away);
  if (cc.main.gameReady) cc.OnAfterLoad.Invoke();

  KEP::Trace("CommandController.LoadLocal completed");
  cc.main.skipSave = false;
}

}  // namespace

void SaveLocal(CommandController& cc) {
  KEP::Trace("CommandController.SaveLocal started");
  if (!cc.awaitingServerTime) StampSaveTime(cc);

  const std::string json = ToJson(cc.player);
  PreferencesUtility::SaveString(PLAYER_PREF_KEY, json);
  if (!KEP::Save()->Flush()) cc.main.ReportFailedSave();

  KEP::Trace(json);
  KEP::Trace("Preferences are in {0}", Engine::Get().Info().dataPath);
  KEP::Trace("CommandController.SaveLocal completed");
}

void LoadLocal(CommandController& cc, bool onResume) {
  KEP::Trace("CommandController.LoadLocal started");
  // After a pause that did not save, the stored record is the older one.
  const bool liveIsNewer = onResume && cc.main.skipSave;
  if (!liveIsNewer) ReadStoredPlayer(cc);

  cc.player.ExpandTutorialsPoint();
  cc.World().vipList.InjectSpecialVip();
  TextUtility::lastCurrencyFormat() = cc.player.currencyFormat;

  cc.awaitingServerTime = true;
  CommandServer::ConnectGetServerTime(cc, [&cc](bool, std::int64_t serverTime) { Reconcile(cc, serverTime); });
}

void DeleteLocal(CommandController&) {
  KEP::Trace("CommandController.DeleteLocal");
  KEP::Save()->Remove(PLAYER_PREF_KEY);
}

}  // namespace fm::CommandSaveLoad

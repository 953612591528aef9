/*
 * Works the game through its driver by taps, and checks that a save survives loading and that
 * progress survives a restart. The way back to the park is found by trying one way out after
 * another until nothing covers the list. Both checks write to the same findings: one compares the
 * stored text with what a second player makes of it, the other compares numbers from before and
 * after. A restart swaps the driver, so references taken through the old one must not be kept.
 */
#include "stress/WatchedGame.h"

#include <algorithm>

#include "control/CommandController.h"
#include "control/Main.h"
#include "control/assets/ConfigManager.h"
#include "control/commands/CommandSaveLoad.h"
#include "control/screen/PopUpInstance.h"
#include "drive/Aim.h"
#include "drive/VisibleNodes.h"
#include "engine/Engine.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/text/Format.h"
#include "model/util/Repair.h"
#include "presentation/SpawnManager.h"

namespace fm {
namespace {

constexpr int kTapsToGetBack = 200;
// The buttons that lead out of something, in the order in which they are tried.
constexpr std::string_view kWaysOut[] = {"closeButton", "CloseButton",   "cancelButton",  "CancelButton", "okButton",
                                         "okayButton",  "collectButton", "confirmButton", "retryButton"};

// The path of the first value that differs, with both values; empty when there is none.
std::string FirstDifference(const Json& before, const Json& after) {
  // Equal text ends the search early. Otherwise the path grows on the way back up: {"a":[1,2]}
  // against {"a":[1,3]} gives "/a/1 was 2 and is 3".
  if (before.ToText() == after.ToText()) return "";
  // Loading is meant to take a count back to its cap.
  if (before.AsInteger() > Repair::kMaxCount && after.AsInteger() == Repair::kMaxCount) return "";
  if (!before.Items().empty() && before.Items().size() == after.Items().size()) {
    for (std::size_t i = 0; i < before.Items().size(); ++i) {
      const std::string below = FirstDifference(before.Items()[i], after.Items()[i]);
      if (!below.empty()) return "/" + (before.IsObject() ? before.Keys()[i] : ToText(i)) + below;
    }
    return "";
  }
  // Reached by single values and by containers whose sizes differ, where pairing by position would
  // mislead.
  return Format(" was {0} and is {1}", before.ToText().substr(0, 80), after.ToText().substr(0, 80));
}

// What can only stay or grow while the game is closed and opened.
OrderedMap<std::string, double> Progress(const PlayerData& player) {
  const PlayerWorldData& world = player.CurrentWorld();
  OrderedMap<std::string, double> progress;
  progress["money"] = world.currentMoney;
  progress["crystals"] = static_cast<double>(player.currentCrystal);
  progress["fame"] = world.CurrentFamePoint();
  progress["caretakers"] = world.vipList.numberOfVip();
  progress["mementos"] = world.fameItemList.OwnedCount();
  progress["profit multiplier"] = world.permanentProfitMultiplier;
  for (const auto& zone : world.businessDatas) progress[Format("level of zone {0}", zone->id)] = zone->levelNumber;
  return progress;
}

}  // namespace

// The hook is declared before the driver, so it already listens during the launch and still does
// while the driver is destroyed. It holds a reference to the findings, which must outlive this
// object.
WatchedGame::WatchedGame(GameOptions options, Findings& findings, double startTime, LogLevel faultLevel)
    : options_(std::move(options)),
      findings_(findings),
      logHook_([&findings, faultLevel](LogLevel level, std::string_view text) {
        if (level >= faultLevel) findings.Fault(Format("logged: {0}", text));
      }) {
  SetPrintedLogLevel(LogLevel::Exception);
  driver_ = std::make_unique<Driver>(options_, startTime);
}

CommandController& WatchedGame::cc() const {
  return *GetMain().commandController;
}

bool WatchedGame::TryTap(std::string_view path) {
  Node* node = driver_->Find(path);
  if (!node || !AimTap(*node).point) return false;
  driver_->Tap(*node);
  return true;
}

void WatchedGame::ReturnToPark() {
  if (!GetMain().internetAvailable) driver_->Send("OnInternetAvailabilityChanged", "1");
  // The park is looked for before the limit, so success on the last permitted tap still counts.
  for (int taps = 0; !IsAtPark(); ++taps) {
    if (taps == kTapsToGetBack) {
      const Node* front = Engine::Get().GetScene().HitTest(Engine::Get().ScreenSize() * 0.5f);
      throw DriveError(Format("there is no way back to the park from {0}", front ? front->Path() : "nothing"));
    }
    if (!TapWayOut()) driver_->TapAnyButton();
  }
}

bool WatchedGame::IsAtPark() const {
  // Readiness is tested first, because the later conditions reach into the controller.
  if (!driver_->GetGame().IsReady() || cc().stopWorld || !PopUpInstance::Stack().empty()) return false;
  Node* list = driver_->Find("Business List");
  const std::vector<Handle<Node>>& pages = SpawnManager::Of(cc()).bottomPages;
  return list && AimDrag(*list).point && std::ranges::none_of(pages, &Node::ActiveSelf);
}

bool WatchedGame::TapWayOut() {
  const std::vector<Node*> visible = VisibleBelow(Engine::Get().GetScene().Root());
  // Names are the outer loop, so a reachable closeButton anywhere wins over an okButton that comes
  // earlier in the scene.
  for (const std::string_view name : kWaysOut) {
    for (Node* node : visible) {
      if (node->Name() != name || !AimTap(*node).point) continue;
      driver_->Tap(*node);
      return true;
    }
  }
  if (!GetMain().gameReady) return false;
  // A page closes by the button that opened it.
  const std::vector<Handle<Node>>& pages = SpawnManager::Of(cc()).bottomPages;
  // Position is the button and value is the page: with the order {2, 0, 1} and page 2 open,
  // buttons[0] is tapped.
  const std::vector<int>& order = cc().World().wc->extraConfig.panelButtonsOrder;
  for (std::size_t button = 0; button < order.size(); ++button) {
    if (pages.at(order[button])->ActiveSelf()) return TryTap(Format("Bottom HUD/buttons[{0}]", button));
  }
  return false;
}

void WatchedGame::CheckSave() {
  driver_->Pause();
  const std::string stored = Engine::Get().Prefs().GetString(CommandSaveLoad::PLAYER_PREF_KEY);
  // A separate player takes the load, so the running game keeps its own state.
  PlayerData loaded(cc().configManager);
  if (!loaded.Load(stored)) throw DriveError("the save does not load");
  const std::string change = FirstDifference(*Json::Parse(stored), *Json::Parse(ToJson(loaded)));
  if (!change.empty()) findings_.Fault("loading changes the save: " + change);
  findings_.Count("saves checked");
  driver_->Resume();
}

void WatchedGame::CheckRestart() {
  // Quitting comes first, so that the numbers include whatever it still changes. They are plain
  // copies and outlive the old game.
  Engine::Get().Quit();
  const OrderedMap<std::string, double> before = Progress(cc().player);
  const double now = driver_->GetClock().now;
  // Without this, the new driver would be built while the old one still existed.
  driver_.reset();
  driver_ = std::make_unique<Driver>(options_, now + 5);
  driver_->Ready();
  for (const auto& [name, amount] : Progress(cc().player)) {
    const double* had = before.Find(name);
    // Growth passes: 120 to 125 is fine, 120 to 119 is a fault. The negated comparison also
    // catches NaN, and a name that was not there before is skipped.
    if (had && !(amount >= *had)) findings_.Fault(Format("a restart took {0} from {1} to {2}", name, *had, amount));
  }
  findings_.Count("restarts checked");
}

}  // namespace fm

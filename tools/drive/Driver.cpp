/*
 * Plays the game through its own input and frames, on a virtual clock. Gestures look up a point
 * that really hits the node, send pointer events there and then run frames so that the game can
 * react. All frames go through Step, which moves the clock and destroys the game once it asks to
 * quit; from then on GetGame throws. While the game is paused no frames are run, so gestures are
 * refused and waiting only moves the clock. What cannot be done is reported as a DriveError.
 */
#include "drive/Driver.h"

#include <chrono>
#include <cmath>
#include <map>
#include <thread>

#include "drive/Aim.h"
#include "drive/VisibleNodes.h"
#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Numeric.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "presentation/settings/ExitGamePopUp.h"

namespace fm {
namespace {

// Counted in frames of game time, not on a real clock: at fifty frames a second, this is about
// 6000 steps.
constexpr double kReadySeconds = 120;
// What a gesture is given to take effect.
constexpr double kSettleSeconds = 0.5;
constexpr int kSwipeFrames = 10;
constexpr double kAbsences[] = {5, 90, 3600, 8 * 3600, 3 * 24 * 3600};

// Monkey leaves this button out, because pressing it would end the run.
bool ConfirmsQuitting(const Node& button) {
  return button.Name() == "yesButton" && button.GetComponentInParents<ExitGamePopUp>();
}

// The same button in another row is of the same kind.
std::string KindOf(const Node& button) {
  // Digits go from the path above but not from the button's own name: "List/row12/buy" and
  // "List/row7/buy" are both "List/row/buy", while "buy1" and "buy2" stay apart.
  std::string above = button.Parent()->Path();
  std::erase_if(above, [](char letter) { return letter >= '0' && letter <= '9'; });
  return above + "/" + button.Name();
}

}  // namespace

// Without a seed the monkey starts from 0, so its draws are the same sequence in every run.
Driver::Driver(GameOptions options, double startTime, int utcOffset)
    : clock_(std::make_shared<VirtualClock>(startTime)), monkey_(options.seed.value_or(0)) {
  clock_->utcOffset = utcOffset;
  // Has to be in the options before the game is made, so that the game and the driver share one
  // clock.
  options.clock = clock_;
  game_ = std::make_unique<Game>(options);
}

void Driver::Ready() {
  WaitUntil([this] { return GetGame().IsReady(); }, kReadySeconds, "the game is not ready");
}

void Driver::Wait(double seconds) {
  if (GetEngine().IsPaused()) {
    clock_->now += seconds;
    return;
  }
  // The allowance keeps a whole number of frames from being rounded up to one more.
  auto frames = SaturatingCast<std::int64_t>(std::ceil(seconds / kFrameTime * (1 - 1e-7)));
  // A step may end the game, and the rest of the wait is then dropped without an error.
  for (; frames > 0 && IsRunning(); --frames) Step();
}

void Driver::Tap(Node& node) {
  RequireInput();
  const Aim aim = AimTap(node);
  if (!aim.point) throw DriveError(node.Path() + " is " + aim.obstacle);
  Click(*aim.point);
}

void Driver::Drag(Vec2 distance, Node& node) {
  RequireInput();
  const Aim aim = AimDrag(node);
  if (!aim.point) throw DriveError(node.Path() + " is " + aim.obstacle);
  // The vertical distance changes sign here: a drag of (0, 100) moves the pointer by (0, -100).
  Swipe(*aim.point, {distance.x, -distance.y});
}

void Driver::Type(std::string_view text, std::string_view path) {
  Node* field = FirstVisibleWith<InputField>(Require(path));
  if (!field) throw DriveError(Format("{0} is not an input field", path));
  // Goes through a real tap, so a covered or disabled field throws before any text is sent.
  Tap(*field);
  GetEngine().GetInput().TypeText(text);
  GetEngine().GetInput().PressKey(EditKey::Enter);
  Wait(kSettleSeconds);
}

std::string Driver::Text(std::string_view path) {
  const Node* node = FirstVisibleWith<Label>(Require(path));
  if (!node) throw DriveError(Format("{0} has no label", path));
  return OneLineText(*node->GetComponent<Label>());
}

std::string Driver::Tree() {
  Scene& scene = GetEngine().GetScene();
  scene.UpdateLayout();
  return DescribeVisible(scene.Root());
}

void Driver::Shot(const std::string& file) {
  const std::string png = GetEngine().GetPlatform().graphics->EncodePng(GetEngine().CaptureScreen());
  if (png.empty() || !Files::WriteThrough(file, png)) throw DriveError(file + " cannot be written");
}

void Driver::Pause() {
  GetEngine().SetPaused(true);
}

void Driver::Resume() {
  GetEngine().SetPaused(false);
  // Runs a frame at once, so that the game has dealt with its return before the next command.
  Step();
}

void Driver::Away(double seconds) {
  Pause();
  // The clock jumps without any frames, so the game meets the whole absence in the single frame
  // that Resume runs. A game that was already paused is running afterwards.
  clock_->now += seconds;
  Resume();
}

void Driver::Send(std::string receiver, std::string text) {
  GetGame().Send(std::move(receiver), std::move(text));
  if (!GetEngine().IsPaused()) Step();
}

void Driver::Monkey(int count) {
  RequireInput();
  const Vec2 screen = GetEngine().ScreenSize();
  const auto anywhere = [&] { return Vec2{monkey_.Float(0, screen.x - 1), monkey_.Float(0, screen.y - 1)}; };
  for (int action = 1; action <= count; ++action) {
    // Draws from 0 to 99, which gives 75% taps, 12% swipes, 10% waits and 3% absences.
    const int roll = monkey_.Int(0, 100);
    if (roll < 75) {
      TapAnyButton();
    } else if (roll < 87) {
      // Always far enough to leave the button that it starts on, so that a drag never clicks.
      const Vec2 from = anywhere();
      // The skipped swipe still counts as an action, though no frame runs for it.
      if (IsDebugTool(GetEngine().GetScene().HitTest(from))) continue;
      // Heads for the other half of the screen: on one 1000 high, a start at 300 with a factor of
      // 0.5 ends at 800.
      Swipe(from, {0, screen.y * monkey_.Float(0.2f, 0.6f) * (from.y < screen.y / 2 ? 1.0f : -1.0f)});
    } else if (roll < 97) {
      Wait(monkey_.Float(0.1f, 5));
    } else {
      Away(kAbsences[monkey_.Int(0, std::size(kAbsences))]);
    }
    if (!IsRunning()) throw DriveError(Format("the game quit at the monkey's action {0}", action));
  }
}

void Driver::Quit() {
  // Tells the engine before the game is destroyed. A second call finds no game and does nothing.
  if (game_) game_->GetEngine().Quit();
  game_.reset();
}

void Driver::WaitUntil(const std::function<bool()>& done, double seconds, std::string_view what) {
  // The condition is tested before the first step, so one that already holds costs no frame and
  // succeeds even while paused.
  for (double waited = 0; !done(); waited += kFrameTime) {
    if (GetEngine().IsPaused()) throw DriveError(Format("{0}, and the game is paused", what));
    if (waited >= seconds) throw DriveError(Format("{0} after {1} seconds", what, seconds));
    Step();
  }
}

Node* Driver::Find(std::string_view path) {
  return FindVisible(GetEngine().GetScene().Root(), path);
}

Node& Driver::Require(std::string_view path) {
  Node* node = Find(path);
  if (!node) throw DriveError(Format("{0} is hidden, or does not exist", path));
  return *node;
}

Game& Driver::GetGame() const {
  if (!game_) throw DriveError("the game has quit");
  return *game_;
}

void Driver::Step() {
  // Frames otherwise run as fast as they can. Sleeping while requests are open keeps game time
  // from racing ahead of a real network and using up timeouts.
  if (GetGame().IsNetworkBusy()) std::this_thread::sleep_for(std::chrono::duration<float>(kFrameTime));
  // Whole milliseconds, so that fifty frames are exactly a second.
  clock_->now = std::round((clock_->now + kFrameTime) * 1000) / 1000;
  GetEngine().RunFrame(kFrameTime);
  if (GetEngine().QuitRequested()) Quit();
}

void Driver::RequireInput() const {
  if (GetEngine().IsPaused()) throw DriveError("the game is paused");
}

void Driver::Click(Vec2 point) {
  GetEngine().GetInput().PointerDown(point);
  GetEngine().GetInput().PointerUp(point);
  Wait(kSettleSeconds);
}

void Driver::Swipe(Vec2 from, Vec2 distance) {
  GetEngine().GetInput().PointerDown(from);
  for (int frame = 1; frame <= kSwipeFrames; ++frame) {
    // Moves a tenth of the way per frame, so the game sees a moving finger; the tenth move arrives
    // at the full distance.
    GetEngine().GetInput().PointerMove(from + distance * (static_cast<float>(frame) / kSwipeFrames));
    Step();
  }
  GetEngine().GetInput().PointerUp(from + distance);
  Wait(kSettleSeconds);
}

// A kind of button is drawn first, so that the many rows of a list do not crowd out the one way on.
void Driver::TapAnyButton() {
  std::map<std::string, std::vector<Handle<Node>>> kinds;
  for (Node* node : VisibleBelow(GetEngine().GetScene().Root())) {
    if (node->GetComponent<Button>() && !ConfirmsQuitting(*node) && !IsDebugTool(node))
      kinds[KindOf(*node)].push_back(node);
  }
  while (!kinds.empty()) {
    // With fifty buttons of one kind and a single other, the other is drawn first half the time
    // instead of once in 51.
    const auto kind = std::next(kinds.begin(), monkey_.Int(0, static_cast<int>(kinds.size())));
    for (std::vector<Handle<Node>>& buttons = kind->second; !buttons.empty();) {
      const auto choice = buttons.begin() + monkey_.Int(0, static_cast<int>(buttons.size()));
      // An empty handle or a button that cannot be reached yields no point. It is struck off and
      // another drawn, so the loop ends with a click or with no kinds left.
      if (const Aim aim = *choice ? AimTap(**choice) : Aim(); aim.point) return Click(*aim.point);
      buttons.erase(choice);
    }
    kinds.erase(kind);
  }
  // Lets time pass when nothing can be tapped, so that an animation or a dimmer may clear before
  // the next action.
  Wait(kSettleSeconds);
}

}  // namespace fm

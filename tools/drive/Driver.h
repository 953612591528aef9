// The whole game with no window, on a virtual clock, played through its real input. docs/driver.md describes the
// commands and the paths. Only one driver runs at a time; another may start once this one has quit or been killed.
#pragma once

#include "app/Game.h"
#include "engine/core/Random.h"
#include "engine/platform/Clock.h"

namespace fm {

class Node;

// A command that could not be carried out. The game goes on.
class DriveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Driver {
 public:
  static constexpr float kFrameTime = 0.02f;

  // `startTime` is in seconds since 1970, UTC. The driver puts its own clock into the options.
  Driver(GameOptions options, double startTime, int utcOffset = 0);

  void Ready();
  // While paused, only the clock moves.
  void Wait(double seconds);
  void Tap(std::string_view path) { Tap(Require(path)); }
  void Tap(Node& node);
  // In pixels of a screenshot, so a negative y drags upward.
  void Drag(Vec2 distance, std::string_view path) { Drag(distance, Require(path)); }
  void Drag(Vec2 distance, Node& node);
  void Type(std::string_view text, std::string_view path);
  std::string Text(std::string_view path);
  bool Shown(std::string_view path) { return Find(path) != nullptr; }
  std::string Tree();
  void Shot(const std::string& file);
  void Pause();
  void Resume();
  // The clock jumps back for a negative time.
  void Away(double seconds);
  void Send(std::string receiver, std::string text);
  void Monkey(int count);
  // One of the monkey's taps. It only waits when no button can be reached.
  void TapAnyButton();
  // As closing the window does. Nothing happens when the game has already ended.
  void Quit();
  // Ends the game without a quit notice, as destroying the driver does.
  void Kill() { game_.reset(); }

  // Runs frames until `done` holds; a DriveError when it does not within that many virtual seconds.
  void WaitUntil(const std::function<bool()>& done, double seconds, std::string_view what);
  // The visible node at the path, if any.
  Node* Find(std::string_view path);
  Node& Require(std::string_view path);
  // False once the game has quit, at our request or its own, or has been killed.
  bool IsRunning() const { return game_ != nullptr; }
  Game& GetGame() const;
  Engine& GetEngine() const { return GetGame().GetEngine(); }
  VirtualClock& GetClock() const { return *clock_; }

 private:
  void Step();
  void RequireInput() const;
  void Click(Vec2 point);
  void Swipe(Vec2 from, Vec2 distance);

  std::shared_ptr<VirtualClock> clock_;
  std::unique_ptr<Game> game_;
  RandomSource monkey_;
};

}  // namespace fm

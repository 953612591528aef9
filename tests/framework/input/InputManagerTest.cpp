/*
 * Sends one press, move and release through the engine's input and compares the full, ordered list
 * of callbacks. A single recorder listens both for input and for gestures, so the list also fixes
 * how the two kinds interleave.
 */
#include "framework/input/InputManager.h"

#include <gtest/gtest.h>

#include "engine/scene/Input.h"
#include "framework/KEP.h"
#include "framework/support/TestFramework.h"

namespace fm {
namespace {

class Recorder final : public InputListener, public GestureListener {
 public:
  void OnClick(Vec2 p) override { Note("click", p); }
  void OnDoubleClick(Vec2 p) override { Note("double", p); }
  void OnHold(Vec2 p) override { Note("hold", p); }
  void OnStartDrag(Vec2 p) override { Note("start", p); }
  void OnMoveDrag(Vec2 p) override { Note("move", p); }
  void OnStopDrag(Vec2 p) override { Note("stop", p); }
  void OnPinchGesture(Vec2 p, float) override { Note("pinch", p); }
  void OnSwipeGesture(Vec2 delta) override { Note("swipe", delta); }
  void OnDragGesture(Vec2 delta) override { Note("drag", delta); }

  std::vector<std::string> heard;

 private:
  void Note(const char* what, Vec2 p) { heard.push_back(Format("{0} {1:0.##} {2:0.##}", what, p.x, p.y)); }
};

TEST(InputManager, TellsEachListenerOnceOfEveryPhaseOfATouch) {
  // Declared before the game so that it outlives it, as nothing unregisters the recorder.
  Recorder recorder;
  TestFramework game;
  // The second round registers the same listener again, which must not double any entry.
  for (int i = 0; i < 2; ++i) {
    KEP::Input()->RegisterInputListener(recorder);
    KEP::Input()->RegisterGestureListener(recorder);
  }

  Input& input = game->GetInput();
  input.PointerDown({75, 0});
  game.Frames(2);
  input.PointerMove({225, 667});
  input.PointerUp({225, 667});
  game.Frames(2);
  // Gesture deltas are fractions of the 750 by 1334 screen: (225 - 75) / 750 = 0.2 and 667 / 1334
  // = 0.5.
  EXPECT_EQ(recorder.heard, (std::vector<std::string>{"start 75 0", "hold 75 0", "drag 0.2 0.5", "move 225 667",
                                                      "swipe 0.2 0.5", "stop 225 667", "click 225 667"}));
}

}  // namespace
}  // namespace fm

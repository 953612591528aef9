/*
 * Drives a whole engine frame by frame through TestEngine and checks what nodes, components,
 * routines and tweens have done by then. Components and routines append to strings, so one
 * comparison covers both what happened and in which order. Expected logs and positions depend on
 * the time and the number of frames run so far, so an added or dropped Frames or Wait call shifts
 * what follows it. The last tests cover values kept for a run, the opening of URLs and the random
 * source.
 */
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/RunLocal.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Canvas.h"
#include "support/TestEngine.h"

namespace fm {
namespace {

// Each notice adds a word to the text, while fixed steps are only counted, as their number in a
// frame depends on its length.
struct Diary final : Component {
  void OnStart() override { text += "start "; }
  void OnFixedStep(float) override { ++steps; }
  void OnFrame(float) override { text += "frame "; }
  void OnEndOfFrame() override { text += "end "; }
  void OnPause(bool paused) override { text += paused ? "pause " : "resume "; }
  void OnQuit() override { text += "quit "; }
  void OnMessage(std::string_view receiver, const std::string& message) override { text.append(receiver) += message; }

  std::string text;
  int steps = 0;
};

TEST(Scene, NoticesComeInOrderAndOnlyWhenDue) {
  TestEngine engine;
  Node& node = Node::Create("Main");
  Diary& diary = node.AddComponent<Diary>();
  // Switched off before its first frame, so that even the start notice is held back until the node
  // is active.
  node.SetActive(false);
  engine.Frames();
  EXPECT_EQ(diary.text, "");

  node.SetActive(true);
  engine.Frames();
  engine->SetPaused(true);
  // Posted during the pause, the message waits: the paused frame adds nothing, and Hello! comes
  // after resume and before the next frame.
  engine->PostMessage("Main", "Hello", "! ");
  engine.Frames();
  engine->SetPaused(false);
  engine.Frames();
  engine->Quit();
  // A second call must not give a second quit notice.
  engine->Quit();
  EXPECT_EQ(diary.text, "start frame end pause resume Hello! frame end quit ");
}

TEST(Scene, FixedStepsCatchUpOnlyToABound) {
  TestEngine engine;
  Diary& diary = Node::Create("Main").AddComponent<Diary>();
  // 61 frames last about 1.017 seconds, which holds 50 steps of 0.02. The odd frame keeps rounding
  // from leaving the total just short of a full second.
  for (int i = 0; i < 61; ++i) engine->RunFrame(1.0f / 60);
  EXPECT_EQ(diary.steps, 50);
  // An hour would owe 180000 steps; only 17 are run.
  engine->RunFrame(3600);
  EXPECT_EQ(diary.steps, 67);
}

TEST(Scene, RectanglesFollowAnchorsPivotsAndTheCanvas) {
  TestEngine engine;
  Node& canvas = Canvas::Create("Canvas", 0).GetNode();
  Node& bar = canvas.CreateChild("bar");
  bar.SetAnchors({0, 1}, {1, 1});
  bar.SetPivot({0, 1});
  bar.SetOffsets({10, -100}, {-40, 0});
  // On a canvas of 750 by 1334 the bar runs from 0 + 10 to 750 - 40 across and from 1334 - 100 to
  // 1334 upwards. Its pivot is the top left corner, so its position from the canvas centre is 10 -
  // 375 and 1334 - 667.
  EXPECT_EQ(bar.WorldRect(), (Rect{{10, 1234}, {710, 1334}}));
  EXPECT_EQ(bar.LocalPosition(), (Vec2{-365, 667}));

  Node& dot = canvas.CreateChild("dot");
  // With true, the dot keeps its place in the world, the canvas centre, though its parent changes.
  dot.SetParent(&bar, true);
  EXPECT_EQ(dot.WorldPosition(), (Vec2{375, 667}));

  engine.graphics->size = {2000, 667};
  engine.Frames();
  EXPECT_EQ(engine->ScreenSize(), (Vec2{375, 667}));
  EXPECT_EQ(bar.WorldRect(), (Rect{{5, 617}, {355, 667}}));
  // The screen is 375 wide in a window of 2000, so the margin at each side is about 812. Window y
  // runs down and world y up, so the window's top edge is 667.
  EXPECT_EQ(engine->WindowToWorld({812, 0}), (Vec2{0, 667}));
}

// The rectangle worked out again from the top, past what the nodes keep.
Rect RectFromTheTop(const Node& node) {
  const Node* parent = node.Parent();
  // The recursion ends at a node without a parent, which is laid out in an empty rectangle.
  return node.RectWithin(parent ? RectFromTheTop(*parent) : Rect{});
}

// Four nodes below a canvas, three of them stretched one within the other.
struct StretchedTree {
  StretchedTree() {
    outer.SetAnchors({0, 0}, {1, 1});
    inner.SetAnchors({0.5f, 0}, {1, 1});
    inner.SetSizeDelta({-20, -40});
    leaf.SetAnchors({0, 0}, {1, 0.5f});
    leaf.SetAnchoredPosition({3, 4});
    aside.SetSizeDelta({60, 80});
    aside.SetPivot({1, 0});
  }

  // Must stay the first member: members are made in order and destroyed in reverse, so the engine
  // is there before the nodes and outlasts the references to them.
  TestEngine engine;
  Node& canvas = Canvas::Create("Canvas", 0).GetNode();
  Node& outer = canvas.CreateChild("outer");
  Node& inner = outer.CreateChild("inner");
  Node& leaf = inner.CreateChild("leaf");
  Node& aside = canvas.CreateChild("aside");
};

// A node keeps its rectangle between changes; each change above it, or to it, must show at once.
TEST(Scene, KeptRectanglesFollowEveryChangeThatShapesThem) {
  struct Case {
    const char* change;
    void (*apply)(StretchedTree& tree);
  };
  const Case cases[] = {
      {"outer size",
       [](StretchedTree& tree) {
         tree.outer.SetSizeDelta({-100, -300});
       }},
      {"outer width", [](StretchedTree& tree) { tree.outer.SetWidth(200); }},
      {"inner anchors",
       [](StretchedTree& tree) {
         tree.inner.SetAnchors({0, 0.5f}, {1, 0.5f});
       }},
      {"inner pivot",
       [](StretchedTree& tree) {
         tree.inner.SetPivot({0, 1});
       }},
      {"leaf offsets",
       [](StretchedTree& tree) {
         tree.leaf.SetOffsets({5, 5}, {-5, -15});
       }},
      {"leaf moved", [](StretchedTree& tree) { tree.leaf.SetParent(&tree.aside); }},
      {"canvas refitted",
       [](StretchedTree& tree) {
         tree.engine.graphics->size = {400, 900};
         tree.engine.Frames();
       }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.change);
    StretchedTree tree;
    Node& leaf = tree.leaf;
    // Asking now makes the nodes work out and keep their rectangles. Without it there would be
    // nothing outdated for the change to expose.
    const Rect before = leaf.LocalRect();
    const Vec2 beforePosition = leaf.LocalPosition();

    test.apply(tree);
    // The parent is asked for after the change, as one case moves the leaf under another node.
    const Rect parentRect = RectFromTheTop(*leaf.Parent());
    EXPECT_EQ(leaf.LocalRect(), leaf.RectWithin(parentRect));
    EXPECT_EQ(leaf.LocalPosition(), leaf.TransformWithin(parentRect).origin);
    // Guards the test itself: a change that leaves the leaf as it was would prove nothing.
    EXPECT_TRUE(leaf.LocalRect() != before || leaf.LocalPosition() != beforePosition);
    // As a tween places a node: where it is put is where it is found.
    leaf.SetLocalPosition({12, 34});
    EXPECT_EQ(leaf.TransformWithin(parentRect).origin, (Vec2{12, 34}));
  }
}

Routine Inner(std::string* log) {
  co_await WaitSeconds{0.1f};
  *log += "b";
}

Routine Outer(std::string* log) {
  *log += "a";
  co_await Inner(log);
  co_await EndOfFrame{};
  *log += "c";
  co_await NextFrame{};
  *log += "d";
}

TEST(Routine, WaitsNestsAndStops) {
  TestEngine engine;
  Diary& host = Node::Create("host").AddComponent<Diary>();
  std::string whole, stopped;
  const RoutineHandle running = host.StartRoutine(Outer(&whole));
  // Stopped before any frame has run, yet its text holds an a: StartRoutine runs a routine at once
  // up to its first wait.
  host.StartRoutine(Outer(&stopped)).Stop();
  engine.Frames(4);
  EXPECT_EQ(whole, "a");
  engine.Frames();
  // The nested wait ends in the fifth frame, and the end of that same frame brings the c; the d
  // needs one frame more.
  EXPECT_EQ(whole, "abc");
  engine.Frames();
  EXPECT_EQ(whole, "abcd");
  EXPECT_FALSE(running.IsRunning());
  EXPECT_EQ(stopped, "a");
}

Routine Failing() {
  co_await NextFrame{};
  throw FatalError("missing");
}

Routine CallsFailing() {
  co_await Failing();
}

TEST(Routine, AnErrorReachesTheMainLoop) {
  TestEngine engine;
  // The error is thrown one routine down and after a frame has passed, so it has to travel through
  // the awaiting routine to whoever runs the frames.
  Node::Create("host").AddComponent<Diary>().StartRoutine(CallsFailing());
  EXPECT_THROW(engine.Frames(), FatalError);
}

TEST(Scene, DestroyingEmptiesHandlesAndEndsRoutinesAndTweens) {
  TestEngine engine;
  Node& parent = Node::Create("parent");
  const Handle<Diary> diary = parent.CreateChild("child").AddComponent<Diary>();
  std::string log;
  diary->StartRoutine(Outer(&log));
  Tweens::Scale(diary->GetNode(), {2, 2}, 0.1f).OnComplete([&] { log += "tween"; });
  diary->GetNode().Destroy();
  parent.Destroy();
  // Destroy only marks the node: the handle still leads to the component until the engine has run
  // on.
  EXPECT_TRUE(diary);
  engine.Wait(1);
  EXPECT_FALSE(diary);
  // A second is ample for both the routine's b and the tween's completion, so their absence shows
  // that neither outlived the node.
  EXPECT_EQ(log, "a");
}

// What is destroyed has no handle made until then: one made as it goes is empty from the start.
struct Witness final : Component {
  // The answer goes out through a pointer, since the witness itself is gone when the test looks.
  ~Witness() override { *empty = !Handle<Node>(GetNode()) && !Handle<Witness>(this); }
  bool* empty = nullptr;
};

TEST(Scene, AHandleMadeAsItsObjectGoesIsEmpty) {
  TestEngine engine;
  bool empty = false;
  Node& node = Node::Create("node");
  node.AddComponent<Witness>().empty = &empty;
  const Handle<Node> other = Node::Create("other");
  node.Destroy();
  engine.Wait(0.1f);
  EXPECT_TRUE(empty);
  EXPECT_TRUE(other);
  EXPECT_EQ(other->Name(), "other");
}

TEST(Tween, SequencesStartEachStepFromWhereTheLastEnded) {
  TestEngine engine;
  Node& node = Node::Create("node");
  int completions = 0;
  Tweens::Sequence(node, {Tweens::MoveLocalX(node, 100, 0.2f), Tweens::Delay(node, 0.1f),
                          Tweens::JumpLocal(node, {200, 0}, 50, 1, 0.2f)})
      .OnComplete([&] { ++completions; });
  engine.Wait(0.1f);
  // Half the time covers three quarters of the way, 1 - 0.5 * 0.5, so the move slows towards its
  // end.
  EXPECT_NEAR(node.LocalPosition().x, 75, 0.01);
  engine.Wait(0.3f);
  // 0.4 seconds in, the jump is half done after 0.2 of moving and 0.1 of delay. It starts from
  // 100, where the move ended, so x is 150 and y is at its peak of 50.
  EXPECT_NEAR(node.LocalPosition().x, 150, 0.01);
  EXPECT_NEAR(node.LocalPosition().y, 50, 0.01);
  engine.Wait(0.1f);
  EXPECT_EQ(node.LocalPosition(), (Vec2{200, 0}));

  Tween killed = Tweens::Scale(node, {0, 0}, 0.1f).SetDelay(0.1f).OnComplete([&] { ++completions; });
  // Still within the delay of 0.1, so the killed tween has neither scaled the node nor completed.
  engine.Wait(0.08f);
  killed.Kill();
  engine.Wait(1);
  EXPECT_EQ(node.LocalScale(), (Vec2{1, 1}));
  EXPECT_EQ(completions, 1);
}

TEST(Engine, RunLocalsGoWithTheRun) {
  struct Counter {
    int value = 0;
  };
  TestEngine engine;
  RunLocal<Counter>().value = 5;
  EXPECT_EQ(RunLocal<Counter>().value, 5);
  engine.Restart();
  // A restart drops the value that was set, and asking again gives a newly made Counter.
  EXPECT_EQ(RunLocal<Counter>().value, 0);
}

TEST(Engine, OpensOnlySafeUrls) {
  TestEngine engine;
  // An allowed scheme counts in capitals too, but does not help an address with a space in it.
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "--help", "https://a b", "vosk://openStore",
                          "HTTPS://example.org", "mailto:a@example.org", "market://details?id=x"}) {
    engine->OpenUrl(url);
  }
  EXPECT_EQ(engine.device->launched,
            (std::vector<std::string>{"HTTPS://example.org", "mailto:a@example.org", "market://details?id=x"}));
}

TEST(Random, ConsecutiveSeedsGiveUnrelatedFirstDraws) {
  int steps[10] = {};
  for (std::uint64_t seed = 1768478400; seed < 1768488400; ++seed) {
    // The added 10 keeps the difference from going negative before the remainder: 3 - 7 + 10 is 6.
    ++steps[(RandomSource(seed + 1).Int(0, 10) - RandomSource(seed).Int(0, 10) + 10) % 10];
  }
  // 10000 seeds over ten differences make about 1000 each, with a standard deviation of 30, so 120
  // allows four of them.
  for (const int count : steps) EXPECT_NEAR(count, 1000, 120);
}

}  // namespace
}  // namespace fm

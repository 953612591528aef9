#include <cmath>

#include "bench/SavedPark.h"
#include "bench/Suite.h"
#include "bench/Timing.h"
#include "control/Main.h"
#include "drive/Aim.h"
#include "drive/VisibleNodes.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"
#include "engine/text/Format.h"
#include "engine/ui/ScrollView.h"

namespace fm {
namespace {

constexpr int kFramesPerSecond = 60;
// From one end of the list to the other.
constexpr int kFramesOfAPass = 3 * kFramesPerSecond;

// In both the animals, the visitors and the bars move, and the money counts up.
enum class Motion { Idle, Scrolling };

const char* NameOf(Motion motion) {
  return motion == Motion::Idle ? "idle" : "scrolling";
}

// Runs the list of zones from end to end and back.
class Scroller final : public Component {
 public:
  void OnFrame(float seconds) override {
    ScrollView& list = *GetNode().GetComponent<ScrollView>();
    passes_ += seconds * kFramesPerSecond / kFramesOfAPass;
    list.ScrollTo(std::abs(std::fmod(passes_, 2.0f) - 1) * list.MaxOffset());
  }

 private:
  float passes_ = 0;
};

struct FrameCost {
  double Whole() const { return own + renderer; }

  // Update, layout and the draw list.
  double own = 0;
  // Drawing that list and showing it, on however many threads.
  double renderer = 0;
  // From its start to its end. New pictures are rasterised on several threads, which this thread's clock misses.
  double wall = 0;
};

// The full park in a real window, ready to be played.
class OpenPark {
 public:
  OpenPark(const char* renderer, Motion motion) {
    UseRenderer(renderer);
    game_.emplace(park_.Options());
    while (!game_->IsReady()) Frame();
    CallAllVisitors(*game_);
    if (motion == Motion::Scrolling) game_->GetMain().businessLocationTransform->Parent()->AddComponent<Scroller>();
    for (int frame = 0; frame < 5; ++frame) Frame();
  }

  Game& GetGame() { return *game_; }
  Engine& GetEngine() const { return game_->GetEngine(); }

  Node* Find(std::string_view path) const { return FindVisible(GetEngine().GetScene().Root(), path); }

  // What the main loop does for a frame, without its sleep.
  FrameCost Frame() {
    const DrawList* list = nullptr;
    FrameCost cost;
    cost.wall = Time(kWallClock, [&] {
      cost.own = Time(kThreadClock, [&] {
        GetEngine().RunFrame(1.0f / kFramesPerSecond);
        list = &GetEngine().BuildDrawList();
      });
      cost.renderer = Time(kProcessClock, [&] { GetEngine().GetPlatform().graphics->Present(*list); });
    });
    return cost;
  }

  // Answers what the tap itself costs.
  double Tap(std::string_view path) {
    Node* node = Find(path);
    const Aim aim = node ? AimTap(*node) : Aim{.obstacle = "hidden"};
    if (!aim.point) throw DriveError(Format("{0} is {1}", path, aim.obstacle));
    return Time(kThreadClock, [&] {
      GetEngine().GetInput().PointerDown(*aim.point);
      GetEngine().GetInput().PointerUp(*aim.point);
    });
  }

 private:
  SavedPark park_;
  std::optional<Game> game_;
};

// The least that building a frame could do: find out where every active node stands.
void PlaceAll(const Node& node, const Rect& parentRect, const Transform& parentToWorld) {
  if (!node.ActiveSelf()) return;
  Transform toWorld = parentToWorld * node.TransformWithin(parentRect);
  benchmark::DoNotOptimize(toWorld);
  const Rect rect = node.RectWithin(parentRect);
  for (int i = 0; i < node.ChildCount(); ++i) PlaceAll(node.Child(i), rect, toWorld);
}

// An iteration is the mean of many frames, so that those which do more than the others count too.
Figures Frames(benchmark::State& state, const char* renderer, Motion motion) {
  constexpr int kFrames = 20;
  OpenPark park(renderer, motion);
  // The first sight of each zone is FirstScroll's to measure.
  for (int frame = 0; frame < kFramesOfAPass; ++frame) {
    park.GetEngine().RunFrame(1.0f / kFramesPerSecond);
    park.GetEngine().BuildDrawList();
  }
  Samples whole, own, drawing, walking;
  for (auto _ : state) {
    FrameCost sum;
    double walk = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
      const FrameCost cost = park.Frame();
      sum = {sum.own + cost.own, sum.renderer + cost.renderer};
      walk += Time(kThreadClock, [&] { PlaceAll(park.GetEngine().GetScene().Root(), {}, {}); });
    }
    own.Add(sum.own / kFrames);
    drawing.Add(sum.renderer / kFrames);
    walking.Add(walk / kFrames);
    state.SetIterationTime(whole.Add(sum.Whole() / kFrames));
  }
  const std::string scene = Format("{0}, {1}", NameOf(motion), renderer);
  return {{"a whole frame, " + scene, "ms", whole.Median() * 1e3, drawing.Median() * 1e3, Target::TimesFloor(1.5)},
          {"a frame's own work, " + scene, "ms", own.Median() * 1e3, walking.Median() * 1e3, Target::Under(0.5)}};
}

struct Pacing {
  double seconds = 0;
  double processorSeconds = 0;
  double frames = 0;
};

Routine WatchAndQuit(Pacing* pacing) {
  Engine& engine = Engine::Get();
  co_await NextFrame{};
  const double wall = Now(kWallClock), processor = Now(kProcessClock);
  const std::int64_t frame = engine.FrameCount();
  co_await WaitSeconds{3};
  *pacing = {Now(kWallClock) - wall, Now(kProcessClock) - processor, static_cast<double>(engine.FrameCount() - frame)};
  engine.RequestQuit();
}

// The real main loop, at its own pace.
Figures Pace(benchmark::State& state, const char* renderer, Motion motion) {
  OpenPark park(renderer, motion);
  Pacing pacing;
  park.GetGame().GetMain().StartRoutine(WatchAndQuit(&pacing));
  for (auto _ : state) {
    park.GetGame().Play();
    state.SetIterationTime(pacing.seconds / pacing.frames);
  }
  const std::string scene = Format("{0}, {1}", NameOf(motion), renderer);
  // Half of the 22% that it once took on a quiet machine.
  const bool targeted = motion == Motion::Idle && renderer == std::string_view("software");
  return {{"frame rate, " + scene, "fps", pacing.frames / pacing.seconds},
          {"share of a core, " + scene, "%", 100 * pacing.processorSeconds / pacing.seconds, std::nullopt,
           targeted ? Target::Under(11) : Target{}}};
}

// A zone's pictures are rasterised when it first comes into view.
Figures FirstScroll(benchmark::State& state) {
  Samples longest;
  double own = 0;
  for (auto _ : state) {
    OpenPark park("software", Motion::Scrolling);
    Samples frames;
    own = 0;
    for (int frame = 0; frame < kFramesOfAPass; ++frame) {
      const FrameCost cost = park.Frame();
      frames.Add(cost.wall);
      own += cost.own;
    }
    state.SetIterationTime(longest.Add(frames.Largest()));
  }
  return {{"longest frame of the first scroll", "ms", longest.Median() * 1e3, 1e3 / kFramesPerSecond},
          {"a frame's own work in the first scroll", "ms", own / kFramesOfAPass * 1e3}};
}

struct Opening {
  const char* name;
  const char* button;
  const char* opened;
};

constexpr Opening kOpenings[] = {
    {"claw", "Bottom HUD/buttons[0]", "Spin Wheel Page"},
    {"badges", "Bottom HUD/buttons[1]", "Milestone Statistics Page"},
    {"mementos", "Bottom HUD/buttons[2]", "Fame Prestige Page"},
    {"boosters", "Bottom HUD/buttons[3]", "PowerUp Shop Page"},
    {"multiplier", "Bottom HUD/buttons[4]", "Video Jukebox Page"},
    {"caretakers", "Business Widget 0/caretakerExistButton", "Caretaker Popup"},
    {"crystals", "Top HUD/crystalButton", "Buy Crystal Panel"},
    {"frenzy", "Top HUD/frenzyModeButton", "Frenzy Mode Pop Up"},
    {"mail", "Top HUD/mailButton", "Mail Page"},
    {"settings", "Top HUD/settingsButton", "Settings Pop Up"},
};

// Answers the longest frame, by the wall clock, of the half second after the tap.
double Open(const Opening& opening) {
  OpenPark park("software", Motion::Idle);
  Samples frames;
  const double tap = park.Tap(opening.button);
  frames.Add(tap + park.Frame().wall);
  for (int frame = 1; frame < kFramesPerSecond / 2; ++frame) frames.Add(park.Frame().wall);
  if (!park.Find(opening.opened)) throw DriveError(Format("{0} did not open", opening.opened));
  return frames.Largest();
}

// Each in a game of its own, so that nothing has been drawn for it in this process before. The pictures have been
// rasterised once in an earlier game, as they have for a player who has opened it before: the first opening on an
// empty cache is the same as without one. The floor is the time that a frame may take.
Figures FirstOpening(benchmark::State& state, const Opening& opening) {
  Samples longest;
  Open(opening);
  for (auto _ : state) state.SetIterationTime(longest.Add(Open(opening)));
  return {{Format("longest frame of a first opening, {0}", opening.name), "ms", longest.Median() * 1e3,
           1e3 / kFramesPerSecond}};
}

}  // namespace

void AddFrameBenchmarks(Suite& suite) {
  for (const char* renderer : kRenderers) {
    for (const Motion motion : {Motion::Idle, Motion::Scrolling}) {
      const std::string name = Format("{0}/{1}", NameOf(motion), renderer);
      suite.Add("Frames/" + name, 9, [=](benchmark::State& state) { return Frames(state, renderer, motion); });
      suite.Add("Pace/" + name, 1, [=](benchmark::State& state) { return Pace(state, renderer, motion); });
    }
  }
  suite.Add("FirstScroll", 1, FirstScroll);
  for (const Opening& opening : kOpenings) {
    suite.Add(Format("FirstOpening/{0}", opening.name), 3,
              [&opening](benchmark::State& state) { return FirstOpening(state, opening); });
  }
}

}  // namespace fm

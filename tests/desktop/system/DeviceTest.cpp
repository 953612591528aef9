/*
 * Checks that the desktop device keeps its id on disk and passes a URL to the opener as it is, and
 * that SleepWatch turns a long gap between frames into a pause and a resume. The device tests use
 * temporary folders and real processes, while the sleep test moves a virtual clock by hand.
 */
#include <gtest/gtest.h>

#include "desktop/support/LoopbackServer.h"
#include "desktop/system/DesktopDevice.h"
#include "desktop/system/SleepWatch.h"
#include "engine/core/Files.h"
#include "engine/scene/Node.h"
#include "support/TestEngine.h"

namespace fm {
namespace {

TEST(DesktopDevice, KeepsItsIdInTheDataFolder) {
  TempFolder folder;
  TempFolder other;
  // Each device is gone by the end of its statement, and the seeds differ, so an equal id can only
  // come from the folder.
  const std::string id = DesktopDevice({.dataPath = folder.Path(), .seed = 1}).Info().uniqueId;
  EXPECT_EQ(DesktopDevice({.dataPath = folder.Path(), .seed = 2}).Info().uniqueId, id);
  EXPECT_NE(DesktopDevice({.dataPath = other.Path(), .seed = 2}).Info().uniqueId, id);
}

TEST(DesktopDevice, HandsTheOpenerItsUrlUntouched) {
  TempFolder folder;
  // A shell would split or expand this name. The file appears under exactly this name if the
  // opener gets it as one argument.
  const std::string hostile = folder.Path() + "/a b;$(echo c)'";
  EXPECT_TRUE(DesktopDevice({.dataPath = folder.Path(), .urlOpener = "touch"}).Launch(hostile));
  EXPECT_TRUE(PollUntil([&] { return Files::Exists(hostile); }));
  EXPECT_FALSE(DesktopDevice({.dataPath = folder.Path(), .urlOpener = "/no/such/opener"}).Launch(hostile));
}

TEST(SleepWatch, PausesAtTheLastFramesTimeAndResumesAtTheNewOne) {
  using Notices = std::vector<std::pair<bool, double>>;
  struct Witness : Component {
    void OnPause(bool paused) override { notices.emplace_back(paused, Engine::Get().GetClock().UtcNow()); }
    Notices notices;
  };
  const auto wall = std::make_shared<VirtualClock>(1000);
  const auto watch = std::make_shared<SleepWatch>(wall);
  // The watch is the engine's clock, so Witness records the time that the watch gives out during
  // each notice.
  TestEngine engine([&](Platform& platform) { platform.clock = watch; });
  const Witness& witness = Node::Create("witness").AddComponent<Witness>();
  const auto frameAt = [&](double time) {
    wall->now = time;
    watch->BeginFrame(*engine);
  };

  // The 59 seconds to 1059 pass without notice. The 3941 seconds to 5000 count as sleep: a pause
  // dated 1059, then a resume at 5000.
  for (const double time : {1000, 1059, 5000, 5001}) frameAt(time);
  // Time spent minimised is no sleep.
  watch->SetPaused(*engine, true);
  // A gap of 3999 seconds, but already paused: the resume at 9000 comes from SetPaused, and no
  // second pair follows.
  frameAt(9000);
  watch->SetPaused(*engine, false);
  frameAt(9001);
  EXPECT_EQ(witness.notices, (Notices{{true, 1059}, {false, 5000}, {true, 5001}, {false, 9000}}));
}

}  // namespace
}  // namespace fm

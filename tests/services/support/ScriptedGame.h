// The services with gameplay started, on scripted outside services and the practice store.
#pragma once

#include "services/OutsideServices.h"
#include "services/support/ScriptedServices.h"
#include "services/support/TestServices.h"

namespace fm {

// Shared pointers, so a copy of this struct refers to the same scripted services, and their
// records outlive a restart.
struct ScriptedOutside {
  std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
  std::shared_ptr<ScriptedAttribution> attribution = std::make_shared<ScriptedAttribution>();
  std::shared_ptr<ScriptedCrashReporter> crashReporter = std::make_shared<ScriptedCrashReporter>();
  std::shared_ptr<ScriptedEngagement> engagement = std::make_shared<ScriptedEngagement>();
  std::shared_ptr<ScriptedSocial> social = std::make_shared<ScriptedSocial>();
  std::shared_ptr<ScriptedSupport> support = std::make_shared<ScriptedSupport>();
};

// `ScriptedOutside` must stay the first base: the hook given to `TestServices` copies it, so it
// has to be built by then.
class ScriptedGame : public ScriptedOutside, public TestServices {
 public:
  static constexpr const char* kNoConsent =
      R"({"analyticsEnabled":false,"supportEnabled":false,"advertisingEnabled":false})";

  // `beforeBoot` runs in every run.
  explicit ScriptedGame(std::function<void(TestEngine&)> beforeBoot = {})
      : TestServices({.beforeBoot = [outside = static_cast<ScriptedOutside>(*this), beforeBoot](TestEngine& engine) {
          // Fills in the services anew for each run, always with the same scripted objects.
          OutsideServices& services = RunLocal<OutsideServices>();
          services.ads = outside.ads;
          services.attribution = outside.attribution;
          services.crashReporter = outside.crashReporter;
          services.engagement = outside.engagement;
          services.social = outside.social;
          services.support = outside.support;
          // Comes last, so a test's hook can still replace what was set above.
          if (beforeBoot) beforeBoot(engine);
        }}) {
    StartGameplay();
  }

  // Has the shape of `beforeBoot` and can be passed as it is; the refusal is then stored again
  // before every start.
  static void RefuseConsent(TestEngine& engine) { engine.prefs->SetString("GDPRKey", kNoConsent); }

  // The base restart does not start gameplay, without which `Player` would have nothing to refer
  // to.
  void Restart() {
    TestServices::Restart();
    StartGameplay();
  }
  PlayerData& Player() const { return *host->Player(); }
};

}  // namespace fm

/*
 * Fills seven slots of OutsideServices with local replacements. Attribution and engagement get the
 * same user id, built from the engine's unique id, and the files are all kept in one folder.
 */
#include "sandbox/OutsideStandIns.h"

#include "engine/Engine.h"
#include "engine/platform/Device.h"
#include "sandbox/LocalProfile.h"
#include "sandbox/LoggedServices.h"
#include "sandbox/NoAdverts.h"
#include "sandbox/PracticeStore.h"
#include "services/OutsideServices.h"

namespace fm {

void InstallOutsideStandIns(OutsideServices& services) {
  const Engine& engine = Engine::Get();
  const std::string folder = engine.Info().dataPath + "/sandbox/";
  const std::string userId = "local-" + engine.Info().uniqueId;
  // Attribution, crash reports, engagement and support share this one log, so their entries land
  // in a single file in the order they are made.
  const auto log = std::make_shared<EventLog>(folder + "events.log", engine.GetPlatform().clock);

  services.ads = std::make_shared<NoAdverts>();
  services.attribution = std::make_shared<LoggedAttribution>(log, userId);
  services.crashReporter = std::make_shared<LoggedCrashReporter>(log);
  services.engagement = std::make_shared<LoggedEngagement>(log, userId);
  services.social = std::make_shared<LocalProfile>(folder + "social_login");
  services.store = std::make_shared<PracticeStore>(folder + "store.json");
  services.support = std::make_shared<LoggedSupport>(log);
}

}  // namespace fm

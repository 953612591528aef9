/*
 * Keeps the backend setting for the run and hands the framework the hooks that create the inbox
 * and leaderboard managers. The KEP accessors cast those managers back to their real types, and
 * BackendBaseUrl builds the address from the setting.
 */
#include "services/ServiceSetup.h"

#include "framework/AppManager.h"
#include "framework/KEP.h"
#include "services/analytics/SwrveManager.h"
#include "services/net/InboxManager.h"
#include "services/net/LeaderboardManager.h"
#include "services/net/QuorvaneService.h"

namespace fm {
namespace {

// A name that is reserved never to resolve.
constexpr const char* kLocalBackendUrl = "https://sandbox.invalid";

struct BackendSetting {
  std::string url;
};

}  // namespace

InboxManager* KEP::Inbox() {
  // The unchecked cast holds because the createInbox hook below makes an InboxManager; a hook that
  // made another type would break it.
  return static_cast<InboxManager*>(AppManager::Instance().inboxManager.get());
}

LeaderboardManager* KEP::Leaderboard() {
  return static_cast<LeaderboardManager*>(AppManager::Instance().leaderboardManager.get());
}

void InstallServices(std::string backendUrl) {
  RunLocal<BackendSetting>().url = std::move(backendUrl);
  RunLocal<BootHooks>() = {.createInbox = [] { return std::make_unique<InboxManager>(); },
                           .createLeaderboard = [] { return std::make_unique<LeaderboardManager>(); },
                           .pushSource = KEP::Swrve};
}

bool HasRemoteBackend() {
  return !RunLocal<BackendSetting>().url.empty();
}

// Trailing slashes go before the path is compared, so a setting that ends in the path and a slash
// does not get the path twice.
std::string BackendBaseUrl() {
  std::string url = HasRemoteBackend() ? RunLocal<BackendSetting>().url : kLocalBackendUrl;
  while (url.ends_with('/')) url.pop_back();
  // The setting may be written with or without the path.
  if (!url.ends_with(kQuorvaneBasePath)) url += kQuorvaneBasePath;
  return url;
}

}  // namespace fm

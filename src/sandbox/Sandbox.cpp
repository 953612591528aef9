/*
 * Swaps local replacements into the platform before the engine starts, and into the engine's
 * services once it runs. An empty URL selects the replacement for that part, while a given URL
 * leaves the platform's own client or storage in place.
 */
#include "sandbox/Sandbox.h"

#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "sandbox/FolderStorage.h"
#include "sandbox/OutsideStandIns.h"
#include "sandbox/SandboxActivity.h"
#include "sandbox/SandboxBackend.h"
#include "sandbox/WebViewPanel.h"
#include "services/OutsideServices.h"

namespace fm {

void AddSandboxTo(Platform& platform, const RemoteUrls& urls) {
  platform.interop = std::make_shared<SandboxActivity>();
  if (urls.backendUrl.empty()) {
    // With only a storage URL, the real client is wrapped rather than dropped, because storage
    // still needs it to be pumped. The old platform.http is read here before the assignment
    // replaces it.
    platform.http = std::make_shared<SandboxBackend>(urls.storageUrl.empty() ? nullptr : platform.http);
  }
  if (urls.storageUrl.empty()) platform.storage = std::make_shared<FolderStorage>();
}

void InstallSandboxServices() {
  // The stand-ins' files lie in their folder and in the cloud saves' buckets below it.
  Files::RemoveAbandonedDrafts(Engine::Get().Info().dataPath + "/sandbox", 2);
  OutsideServices& services = RunLocal<OutsideServices>();
  InstallOutsideStandIns(services);
  services.webView = std::make_shared<WebViewPanels>();
}

}  // namespace fm

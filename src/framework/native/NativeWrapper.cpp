/*
 * Picks the platform's bridge, keeps the URL schemes of other games and watches the network for
 * the entry object. Init comes before the rest, as it sets the bridge and the entry object.
 */
#include "framework/native/NativeWrapper.h"

#include "engine/Engine.h"
#include "framework/GameEntry.h"
#include "framework/native/NativeAndroid.h"

namespace fm {

void NativeWrapper::Init(GameEntry& inMain) {
  main = &inMain;
  nativeAlertShowing = false;
  if (const auto& interop = Engine::Get().GetPlatform().interop) {
    impl = std::make_unique<NativeAndroid>(*interop);
  } else {
    impl = std::make_unique<NativeOther>();
  }
  impl->Init();
  // Drops earlier registrations, so InitGameURLScheme has to be called after Init.
  gameURLSchemes = {};
}

void NativeWrapper::InitGameURLScheme(GameURLSchemeType type, std::string ios, std::string android) {
  gameURLSchemes.at(static_cast<std::size_t>(type)) = GameURLScheme{std::move(ios), std::move(android)};
}

bool NativeWrapper::IsGameInstalled(GameURLSchemeType type) {
  const auto index = static_cast<std::size_t>(type);
  // The range is tested before the array is read, and an unregistered game never reaches the
  // bridge.
  return index < kGameCount && gameURLSchemes[index] && impl->IsGameInstalled(*gameURLSchemes[index]);
}

void NativeWrapper::ShowAlert(const std::string& title, const std::string& message) {
  // An alert that never opened is never dismissed, and would hold up pushes and saving for the rest of the run.
  nativeAlertShowing = impl->ShowAlert(title, message);
}

Routine NativeWrapper::CheckInternet() {
  for (;;) {
    const Reachability current = Engine::Get().GetPlatform().device->GetReachability();
    // The stored state begins as NotReachable, so a start online reports "1" at the first look,
    // while a start offline reports nothing.
    if (current != internetReachability) {
      internetReachability = current;
      main->OnInternetAvailabilityChanged(current == Reachability::NotReachable ? "0" : "1");
    }
    co_await WaitSeconds{1};
  }
}

}  // namespace fm

/*
 * Shows the waiting screen and hands the notice's calls on to the pop-up. ShowConnecting restarts
 * the wait, and OnFrame then derives the backdrop's opacity from the time waited, or from the
 * pop-up being up.
 */
#include "presentation/frame/ConnectCanvas.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/platform/Device.h"
#include "presentation/settings/NoInternetPopUp.h"

namespace fm {
namespace {

constexpr float kUnseenSeconds = 0.5f;
constexpr float kFadeSeconds = 0.25f;

}  // namespace

void ConnectCanvas::Bind(TemplateBinder& binder) {
  binder.Bind("noInternetBackground", noInternetBackground);
  binder.Bind("connectingNotice", connectingNotice);
  binder.Bind("noInternetPopUp", noInternetPopUp);
  binder.Bind("versionLabel", versionLabel);
}

void ConnectCanvas::OnAwake() {
  versionLabel->SetText(Engine::Get().Info().version);
}

void ConnectCanvas::OnFrame(float seconds) {
  waited_ += seconds;
  const bool failed = noInternetPopUp->GetNode().ActiveSelf();
  // Clear for 0.5 seconds, then a linear fade: at 0.625 seconds it is 0.5, and from 0.75 on it is
  // 1. A notice that is up gets the full backdrop at once.
  noInternetBackground->opacity = failed ? 1 : std::clamp((waited_ - kUnseenSeconds) / kFadeSeconds, 0.0f, 1.0f);
  connectingNotice->SetActive(!failed);
}

void ConnectCanvas::InitNoInternetPopUp(CommandController& controller) {
  Attach(controller);
  noInternetPopUp->Init(controller);
}

void ConnectCanvas::ShowConnecting() {
  // A second call during a wait must not set the time back, or the backdrop would vanish and fade
  // in again.
  if (GetNode().ActiveSelf()) return;
  waited_ = 0;
  noInternetBackground->opacity = 0;
  GetNode().SetActive(true);
}

void ConnectCanvas::ShowNoInternetPopUp(Action onRetry) {
  noInternetPopUp->Show(std::move(onRetry));
}

void ConnectCanvas::CloseNoInternetPopUp() {
  noInternetPopUp->Close();
}

void ConnectCanvas::ToggleNoInternetPopUp(bool available) {
  noInternetPopUp->Toggle(available);
}

}  // namespace fm

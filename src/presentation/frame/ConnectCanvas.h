// Covers the game while the server time is awaited, and carries the no-internet notice. It blocks taps at once, but
// fades in only after a moment, so that a quick answer is never seen.
#pragma once

#include "control/ConnectionScreen.h"
#include "presentation/Presenter.h"

namespace fm {

class NoInternetPopUp;

class ConnectCanvas final : public TextPresenter, public ConnectionScreen {
 public:
  void Bind(TemplateBinder& binder) override;
  void OnAwake() override;
  void OnFrame(float seconds) override;
  void RefreshText() override {}

  void InitNoInternetPopUp(CommandController& controller) override;
  void ShowConnecting() override;
  void ShowNoInternetPopUp(Action onRetry) override;
  void CloseNoInternetPopUp() override;
  void ToggleNoInternetPopUp(bool available) override;

  Handle<Node> noInternetBackground;
  // What the screen says while the time is awaited, the version among it. The no-internet notice replaces it.
  Handle<Node> connectingNotice;
  Handle<NoInternetPopUp> noInternetPopUp;
  Handle<Label> versionLabel;

 private:
  float waited_ = 0;
};

}  // namespace fm

// The notice that the connection is lost. It lives on the connection canvas, outside the pop-up stack, and is also the
// gate at which a failed request for the server time waits for another try.
#pragma once

#include "presentation/Presenter.h"

namespace fm {

class NoInternetPopUp final : public TextPresenter {
 public:
  void Init(CommandController& controller);
  void RefreshText() override;
  void DoReset() { RefreshText(); }

  // `onRetry` runs once, when the notice next closes.
  void Show(Action onRetry);
  // Does nothing while there is no connection: a retry would only fail.
  void Close();
  // Follows reachability, unless a retry is waiting.
  void Toggle(bool available);

  Handle<Button> retryButton;
  Handle<Label> titleText, descriptionText, retryButtonText;
  TEMPLATE_FIELDS(retryButton, titleText, descriptionText, retryButtonText)

 private:
  void Appear();

  Handle<Node> canvas;
  Action callback;
};

}  // namespace fm

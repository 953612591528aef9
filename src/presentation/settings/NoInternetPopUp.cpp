/*
 * Raises and lowers the lost-connection notice, either for a caller that hands over a retry or on
 * a change of reachability. The stored callback tells the two apart: while it is set, Toggle does
 * nothing, and the notice waits for Close.
 */
#include "presentation/settings/NoInternetPopUp.h"

#include "control/Main.h"
#include "framework/KEP.h"
#include "model/text/TranslationData.h"
#include "model/util/ViewUtility.h"

namespace fm {

using namespace ViewUtility;

void NoInternetPopUp::Init(CommandController& controller) {
  Attach(controller);
  canvas = cc->main.connectCanvas;
  RefreshOnLanguageChange();
  OnClick(*retryButton, [this] {
    KEP::Trace("NoInternetPopup.RetryClicked");
    Close();
  });
  RefreshText();
}

void NoInternetPopUp::RefreshText() {
  SetText(*titleText, Texts().Warning_Connection_Lost_Header);
  SetText(*descriptionText, Texts().Warning_Connection_Lost_Desc);
  SetText(*retryButtonText, Texts().Warning_Connection_Lost_Button);
}

void NoInternetPopUp::Appear() {
  // Canvas and node are switched on and off together, because Toggle looks at the canvas alone to
  // tell whether the notice is up.
  canvas->SetActive(true);
  GetNode().SetActive(true);
}

void NoInternetPopUp::Show(Action onRetry) {
  KEP::Trace("NoInternetPopup.Show, haveCallback:{0}", onRetry != nullptr);
  // A second Show before the notice closes replaces the earlier retry, which then never runs.
  callback = std::move(onRetry);
  Appear();
}

void NoInternetPopUp::Close() {
  if (!cc->main.internetAvailable) return;
  KEP::Trace("NoInternetPopup.Close, haveCallback: {0}", callback != nullptr);
  canvas->SetActive(false);
  GetNode().SetActive(false);
  // Taken first: a retry that fails at once shows the notice again, with a new retry that must survive this call.
  if (const Action retry = std::exchange(callback, nullptr)) retry();
}

void NoInternetPopUp::Toggle(bool available) {
  if (!cc->main.gameReady || callback) return;
  if (available) return Close();
  if (!canvas->ActiveSelf()) Appear();
}

}  // namespace fm

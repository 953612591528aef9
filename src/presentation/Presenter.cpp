/*
 * Gives presenters their common ways to reach the controller and to wire buttons. The instance
 * methods go through `cc`, so Attach has to come first.
 */
#include "presentation/Presenter.h"

#include <algorithm>

#include "engine/core/Numeric.h"
#include "model/text/TranslationData.h"
#include "presentation/SpawnManager.h"

namespace fm {

SpawnManager& Presenter::Spawner() const {
  return SpawnManager::Of(*cc);
}

const TranslationData& Presenter::Texts() {
  return TranslationData::X();
}

std::int64_t Presenter::SecondsUntil(std::int64_t time) const {
  // A time already past gives zero: 100 on a clock at 130 is -30, then 0.
  return std::max<std::int64_t>(0, SaturatingSubtract(time, cc->player.GetLocalServerTime()));
}

void Presenter::OnClick(Button& button, Action action) {
  // Without this, setting a button up again would run both actions at one tap.
  button.onClick.RemoveAllListeners();
  button.onClick.AddListener(std::move(action));
}

void Presenter::RunOnClick(Button& button, Command command) {
  // `cc` is read at the tap, so the presenter must live as long as the listener.
  OnClick(button, [this, command] { command(*cc); });
}

void TextPresenter::RefreshOnLanguageChange() {
  cc->OnLanguageChanged.AddListener([this] { RefreshText(); });
}

void PopUp::InitPopUp(CommandController& controller, std::string title) {
  Attach(controller);
  popup = PopUpInstance(controller, GetNode(), std::move(title));
}

void PopUp::CloseOnClick(Button& button) {
  OnClick(button, [this] { popup.Close(); });
}

void PopUp::RunAndCloseOnClick(Button& button, Command command) {
  OnClick(button, [this, command] {
    command(*cc);
    popup.Close();
  });
}

}  // namespace fm

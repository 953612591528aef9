#include "presentation/Presenter.h"

#include "model/text/TranslationData.h"
#include "presentation/SpawnManager.h"

namespace fm {

SpawnManager& Presenter::Spawner() const {
  return SpawnManager::Of(*cc);
}

const TranslationData& Presenter::Texts() {
  return TranslationData::X();
}

void Presenter::OnClick(Button& button, Action action) {
  button.onClick.RemoveAllListeners();
  button.onClick.AddListener(std::move(action));
}

void PopUp::InitPopUp(CommandController& controller, std::string title) {
  Attach(controller);
  popup = PopUpInstance(controller, GetNode(), std::move(title));
}

void PopUp::RefreshOnLanguageChange() {
  cc->OnLanguageChanged.AddListener([this] { RefreshText(); });
}

void PopUp::CloseOnClick(Button& button) {
  OnClick(button, [this] { popup.Close(); });
}

}  // namespace fm

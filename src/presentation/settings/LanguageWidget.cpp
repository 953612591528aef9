/*
 * Shows one language's symbol and passes a tap on it to the controller. The frame and the tick
 * follow the language-change event, not the tap.
 */
#include "presentation/settings/LanguageWidget.h"

#include "model/text/TranslationData.h"
#include "model/util/ViewUtility.h"

namespace fm {

using namespace ViewUtility;

void LanguageWidget::Init(CommandController& controller, std::string lang) {
  Attach(controller);
  // Set before UpdateFrameColor, which compares it with the current language.
  symbol = std::move(lang);
  // Each widget listens for itself, so the one that was active loses its tick in the same change.
  cc->OnLanguageChanged.AddListener([this] { UpdateFrameColor(); });
  OnClick(*languageButton, [this] { OnClickLanguageItem(); });
  SetText(*symbolText, symbol);
  UpdateFrameColor();
}

void LanguageWidget::UpdateFrameColor() {
  const bool active = symbol == TranslationData::CURRENT_LANGUAGE();
  SetColor(*frame, active ? activeColor : deactiveColor);
  ActiveState(*activeMark, active);
}

}  // namespace fm

// One language's button, framed and ticked while that language is the live one.
#pragma once

#include "presentation/Presenter.h"

namespace fm {

class LanguageWidget final : public Presenter {
 public:
  void Init(CommandController& controller, std::string lang);
  void UpdateFrameColor();
  void OnClickLanguageItem() { cc->ClickChangeLanguage(symbol); }

  Handle<Label> symbolText;
  Handle<Button> languageButton;
  Handle<Image> frame;
  Handle<Node> activeMark;
  Color activeColor, deactiveColor;
  TEMPLATE_FIELDS(symbolText, languageButton, frame, activeMark, activeColor, deactiveColor)

 private:
  std::string symbol;
};

}  // namespace fm

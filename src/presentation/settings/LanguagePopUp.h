// The list of languages. ScreenBuilder puts a LanguageWidget into it for each.
#pragma once

#include "presentation/Presenter.h"

namespace fm {

class LanguagePopUp final : public PopUp {
 public:
  void Init(CommandController& controller);
  void RefreshText() override;
  void Show();

  Handle<Label> changeLanguageText;
  Handle<Button> closebButton;
  Handle<Node> widgetTransform;
  TEMPLATE_FIELDS(changeLanguageText, closebButton, widgetTransform)
};

}  // namespace fm

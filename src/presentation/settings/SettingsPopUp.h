// The four switches, the number format, and the way to the language pop-up.
#pragma once

#include <array>

#include "presentation/Presenter.h"

namespace fm {

class SettingsPopUp final : public PopUp {
 public:
  static constexpr const char* TABLE_NAME = "SettingsPopUp";

  void Init(CommandController& controller);
  void Show();
  void DoReset() { RefreshText(); }
  void RefreshText() override;

  Handle<Button> closeButton, musicButton, soundButton, batterySaverButton, notificationButton, languageButton;
  Handle<Button> shortScaleButton, thousandsButton, scientificButton, alphabeticalButton;
  Handle<Label> musicOnOffText, soundOnOffText, batterySaverOnOffText, notificationOnOffText, activeLanguageText;
  Color onColor, offColor;
  TEMPLATE_FIELDS(closeButton, musicButton, soundButton, batterySaverButton, notificationButton, languageButton,
                  shortScaleButton, thousandsButton, scientificButton, alphabeticalButton, musicOnOffText,
                  soundOnOffText, batterySaverOnOffText, notificationOnOffText, activeLanguageText, onColor, offColor)

 private:
  struct FormatChoice {
    Button& button;
    CurrencyFormat format;
  };

  std::array<FormatChoice, 4> FormatChoices() const;
  void ToggleOnClick(Button& button, void (*command)(CommandController&));
  void UpdateSwitches() const;
  void UpdateNumberFormatterButton() const;
  void ShowState(Button& button, bool on) const;
};

}  // namespace fm

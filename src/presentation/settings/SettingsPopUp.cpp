#include "presentation/settings/SettingsPopUp.h"

#include "control/commands/CommandSettings.h"
#include "framework/KEP.h"
#include "framework/media/AudioManager.h"
#include "model/util/ViewUtility.h"

namespace fm {

using namespace ViewUtility;

void SettingsPopUp::Init(CommandController& controller) {
  InitPopUp(controller, TABLE_NAME);
  RefreshOnLanguageChange();
  CloseOnClick(*closeButton);
  ToggleOnClick(*musicButton, CommandSettings::ClickTurnOnOffMusic);
  ToggleOnClick(*soundButton, CommandSettings::ClickTurnOnOffSound);
  ToggleOnClick(*batterySaverButton, CommandSettings::ClickTurnOnOffBatterySaver);
  ToggleOnClick(*notificationButton, CommandSettings::ClickTurnOnOffNotification);
  OnClick(*languageButton, [this] { CommandSettings::ShowLanguagePopUp(*cc); });
  for (const FormatChoice& choice : FormatChoices()) {
    OnClick(choice.button, [this, format = choice.format] { cc->ClickChangeCurrencyFormat(format); });
  }
  GetNode().SetActive(false);
  DoReset();
}

void SettingsPopUp::Show() {
  DoReset();
  popup.Open();
}

void SettingsPopUp::RefreshText() {
  SetText(*activeLanguageText, cc->player.language);
  UpdateSwitches();
  UpdateNumberFormatterButton();
}

std::array<SettingsPopUp::FormatChoice, 4> SettingsPopUp::FormatChoices() const {
  using enum CurrencyFormat;
  return {{
      {*shortScaleButton, CFNilionScale},
      {*thousandsButton, CFThousands},
      {*scientificButton, CFScientific},
      {*alphabeticalButton, CFABC},
  }};
}

void SettingsPopUp::ToggleOnClick(Button& button, void (*command)(CommandController&)) {
  OnClick(button, [this, command] {
    command(*cc);
    UpdateSwitches();
  });
}

void SettingsPopUp::UpdateSwitches() const {
  const auto update = [this](Button& button, Label& onOffText, bool on) {
    ShowState(button, on);
    SetText(onOffText, on ? "ON" : "OFF");
  };
  update(*musicButton, *musicOnOffText, KEP::Audio()->IsAudioEnabled(AudioType::BGM));
  update(*soundButton, *soundOnOffText, KEP::Audio()->IsAudioEnabled(AudioType::SFX));
  update(*batterySaverButton, *batterySaverOnOffText, cc->player.batterySaver);
  update(*notificationButton, *notificationOnOffText, cc->player.notification);
}

void SettingsPopUp::UpdateNumberFormatterButton() const {
  for (const auto& [button, format] : FormatChoices()) ShowState(button, cc->player.currencyFormat == format);
}

// A button's last child is its mark for "on", so that the state does not differ by colour alone.
void SettingsPopUp::ShowState(Button& button, bool on) const {
  SetColor(*button.GetImage(), on ? onColor : offColor);
  const Node& node = button.GetNode();
  ActiveState(node.Child(node.ChildCount() - 1), on);
}

}  // namespace fm

/*
 * Binds the settings buttons and draws their state. A click on a switch runs its command, then
 * repaints that switch from the stored setting, so the pop-up keeps no copy that could drift.
 * DoReset repaints everything, and runs at Init, at each Show and on the language event. Music and
 * sound are read from the audio manager, battery saver and notification from the player.
 */
#include "presentation/settings/SettingsPopUp.h"

#include "control/commands/CommandSettings.h"
#include "framework/KEP.h"
#include "framework/media/AudioManager.h"
#include "model/util/ViewUtility.h"

namespace fm {

using namespace ViewUtility;

void SettingsPopUp::Init(CommandController& controller) {
  InitPopUp(controller, TABLE_NAME);
  // A load raises this too, and may have changed the switches.
  cc->OnLanguageChanged.AddListener([this] { DoReset(); });
  BindButtons();
  GetNode().SetActive(false);
  DoReset();
}

void SettingsPopUp::BindButtons() {
  // Each button is paired with a member function, and bind_front supplies this pop-up as the
  // object to call it on. A new button needs its own row here.
  const std::pair<Button&, void (SettingsPopUp::*)()> handlers[] = {
      {*musicButton, &SettingsPopUp::ClickMusic},
      {*soundButton, &SettingsPopUp::ClickSound},
      {*batterySaverButton, &SettingsPopUp::ClickBatterySaver},
      {*notificationButton, &SettingsPopUp::ClickNotification},
      {*languageButton, &SettingsPopUp::ClickLanguage},
      {*creditsButton, &SettingsPopUp::ClickCredits},
      {*facebookConnectButton, &SettingsPopUp::ClickFacebookConnect},
      {*privacySettingsButton, &SettingsPopUp::ClickPrivacySettings},
      {*loadDataButton, &SettingsPopUp::ClickLoadData},
      {*miniFacebookButton, &SettingsPopUp::ClickMiniFacebook},
      {*miniTwitterButton, &SettingsPopUp::ClickMiniTwitter},
      {*miniInstagramButton, &SettingsPopUp::ClickMiniInstagram},
      {*miniQuestionMarkButton, &SettingsPopUp::ClickMiniQuestionMark},
  };
  for (const auto& [button, handler] : handlers) OnClick(button, std::bind_front(handler, this));
  for (const FormatChoice& choice : FormatChoices()) {
    // The format is captured by value because the choice lives in a temporary array that is gone
    // once the loop ends.
    OnClick(choice.button, [this, format = choice.format] { cc->ClickChangeCurrencyFormat(format); });
  }
  CloseOnClick(*closeButton);
}

void SettingsPopUp::Show() {
  DoReset();
  popup.Open();
}

// RefreshText covers the words and the number format; the four calls after it add the colour and
// mark of each switch.
void SettingsPopUp::DoReset() {
  RefreshText();
  UpdateMusicButton();
  UpdateSoundButton();
  UpdateBatterySaverButton();
  UpdateNotificationButton();
}

void SettingsPopUp::RefreshText() {
  SetText(*activeLanguageText, cc->player.language);
  UpdateMusicOnOffText();
  UpdateSoundOnOffText();
  UpdateBatterySaverOnOffText();
  UpdateNotificationOnOffText();
  UpdateNumberFormatterButton();
}

// The one place that ties a button to its format. Both the click binding and the highlighting walk
// this list, so they cannot disagree; a fifth format needs a row and a larger array size.
std::array<SettingsPopUp::FormatChoice, 4> SettingsPopUp::FormatChoices() const {
  using enum CurrencyFormat;
  return {{
      {*shortScaleButton, CFNilionScale},
      {*thousandsButton, CFThousands},
      {*scientificButton, CFScientific},
      {*alphabeticalButton, CFABC},
  }};
}

void SettingsPopUp::ClickMusic() {
  // The command must come first, since both updates read the setting back rather than being told
  // the new value.
  CommandSettings::ClickTurnOnOffMusic(*cc);
  UpdateMusicButton();
  UpdateMusicOnOffText();
}

void SettingsPopUp::ClickSound() {
  CommandSettings::ClickTurnOnOffSound(*cc);
  UpdateSoundButton();
  UpdateSoundOnOffText();
}

void SettingsPopUp::ClickBatterySaver() {
  CommandSettings::ClickTurnOnOffBatterySaver(*cc);
  UpdateBatterySaverButton();
  UpdateBatterySaverOnOffText();
}

void SettingsPopUp::ClickNotification() {
  CommandSettings::ClickTurnOnOffNotification(*cc);
  UpdateNotificationButton();
  UpdateNotificationOnOffText();
}

void SettingsPopUp::ClickLanguage() {
  CommandSettings::ShowLanguagePopUp(*cc);
}

void SettingsPopUp::UpdateNumberFormatterButton() const {
  // Every button is redrawn, so the former choice loses its mark: with CFThousands stored,
  // thousandsButton is on and the other three are off.
  for (const auto& [button, format] : FormatChoices()) ShowState(button, cc->player.currencyFormat == format);
}

// A button's last child is its mark for "on", so that the state does not differ by colour alone.
void SettingsPopUp::ShowState(Button& button, bool on) const {
  SetColor(*button.GetImage(), on ? onColor : offColor);
  const Node& node = button.GetNode();
  // With 3 children the mark is child 2. The button needs at least one child, or the index would
  // be -1, and whatever is added to it must go before the mark.
  ActiveState(node.Child(node.ChildCount() - 1), on);
}

void SettingsPopUp::WriteState(Label& label, bool on) {
  SetText(label, on ? "ON" : "OFF");
}

bool SettingsPopUp::MusicIsOn() {
  return KEP::Audio()->IsAudioEnabled(AudioType::BGM);
}

bool SettingsPopUp::SoundIsOn() {
  return KEP::Audio()->IsAudioEnabled(AudioType::SFX);
}

}  // namespace fm

// The four switches, the number format, and the way to the language pop-up.
#pragma once

#include <array>

#include "presentation/Presenter.h"

namespace fm {

// Each switch has two sides that are drawn separately: an Update...Button method for colour and
// mark, and an Update...OnOffText method for the word. Both read the same source, and a change to
// a switch has to call both.
class SettingsPopUp final : public PopUp {
 public:
  // Handed to InitPopUp as this pop-up's name.
  static constexpr const char* TABLE_NAME = "SettingsPopUp";

  void Init(CommandController& controller);
  void Show();
  // Repaints the whole pop-up, while RefreshText leaves out the colours and marks of the four
  // switches.
  void DoReset();
  void RefreshText() override;

  void ClickMusic();
  void ClickSound();
  void ClickBatterySaver();
  void ClickNotification();
  void ClickLanguage();
  // Nothing stands behind these, so the template draws their buttons as unavailable.
  void ClickCredits() {}
  void ClickFacebookConnect() {}
  void ClickPrivacySettings() {}
  void ClickLoadData() {}
  void ClickMiniFacebook() {}
  void ClickMiniTwitter() {}
  void ClickMiniInstagram() {}
  void ClickMiniQuestionMark() {}

  Handle<Button> closeButton, musicButton, soundButton, batterySaverButton, notificationButton, languageButton;
  Handle<Button> shortScaleButton, thousandsButton, scientificButton, alphabeticalButton;
  Handle<Button> creditsButton, facebookConnectButton, privacySettingsButton, loadDataButton, miniFacebookButton,
      miniTwitterButton, miniInstagramButton, miniQuestionMarkButton;
  Handle<Label> musicOnOffText, soundOnOffText, batterySaverOnOffText, notificationOnOffText, activeLanguageText;
  // Image colours for a button that is on or off, filled in through the template fields and shared
  // by the switches and the number formats.
  Color onColor, offColor;
  TEMPLATE_FIELDS(closeButton, musicButton, soundButton, batterySaverButton, notificationButton, languageButton,
                  shortScaleButton, thousandsButton, scientificButton, alphabeticalButton, creditsButton,
                  facebookConnectButton, privacySettingsButton, loadDataButton, miniFacebookButton, miniTwitterButton,
                  miniInstagramButton, miniQuestionMarkButton, musicOnOffText, soundOnOffText, batterySaverOnOffText,
                  notificationOnOffText, activeLanguageText, onColor, offColor)

 private:
  // Holds a reference to the button, not a copy, so a choice must not outlive the pop-up. The
  // reference also means that a choice cannot be reassigned, and the list is built afresh on each
  // call.
  struct FormatChoice {
    Button& button;
    CurrencyFormat format;
  };

  std::array<FormatChoice, 4> FormatChoices() const;
  void BindButtons();

  // These wrappers hold no state; each asks for the current value when called, so they can run in
  // any order and as often as needed.
  void UpdateMusicButton() const { ShowState(*musicButton, MusicIsOn()); }
  void UpdateSoundButton() const { ShowState(*soundButton, SoundIsOn()); }
  void UpdateBatterySaverButton() const { ShowState(*batterySaverButton, cc->player.batterySaver); }
  void UpdateNotificationButton() const { ShowState(*notificationButton, cc->player.notification); }
  void UpdateMusicOnOffText() const { WriteState(*musicOnOffText, MusicIsOn()); }
  void UpdateSoundOnOffText() const { WriteState(*soundOnOffText, SoundIsOn()); }
  void UpdateBatterySaverOnOffText() const { WriteState(*batterySaverOnOffText, cc->player.batterySaver); }
  void UpdateNotificationOnOffText() const { WriteState(*notificationOnOffText, cc->player.notification); }
  void UpdateNumberFormatterButton() const;

  void ShowState(Button& button, bool on) const;
  static void WriteState(Label& label, bool on);
  static bool MusicIsOn();
  static bool SoundIsOn();
};

}  // namespace fm

/*
 * Changes each setting through its button and checks the value behind it, the look of the button
 * and what remains after a restart. Buttons are judged by colour, with the popup's own colour for
 * a chosen option as the measure. Number formats are read from the money in the top bar, which has
 * to follow a choice at once. The language test also counts change events and checks that the idle
 * buttons cannot be pressed.
 */
#include "engine/text/Format.h"
#include "framework/KEP.h"
#include "framework/media/AudioManager.h"
#include "presentation/SpawnManager.h"
#include "presentation/settings/SettingsPopUp.h"
#include "presentation/support/PlayTest.h"

namespace fm {
namespace {

class SettingsTest : public PlayTest {
 protected:
  void Open() { game->Tap("Top HUD/settingsButton"); }
  // Takes what follows the last space, so a text ending in \" Quintillion\" gives \"Quintillion\".
  // Without a space, npos + 1 wraps to 0 and the whole text is returned.
  std::string MoneyScale() {
    const std::string money = game->Text("Top HUD/moneyText");
    return money.substr(money.rfind(' ') + 1);
  }
  bool IsLit(const std::string& button) {
    return game->Require("Settings Pop Up/" + button).GetComponent<Image>()->GetColor() ==
           Spawner().settingsPopUp->onColor;
  }
};

TEST_F(SettingsTest, EachSwitchFlipsOnlyItsOwnSettingAndKeepsItOverARestart) {
  const std::string switches[] = {"music", "sound", "batterySaver", "notification"};
  // These starting values must stay in the order of the names above and of the values read in
  // check().
  std::vector<bool> expected = {true, true, false, true};
  // Captures by reference, so each call compares against the flips made so far. All four settings
  // are compared each time, which catches a switch that changes another one.
  const auto check = [&] {
    EXPECT_EQ(expected,
              (std::vector{KEP::Audio()->IsAudioEnabled(AudioType::BGM), KEP::Audio()->IsAudioEnabled(AudioType::SFX),
                           cc().player.batterySaver, cc().player.notification}));
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(game->Text(switches[i] + "OnOffText"), expected[i] ? "ON" : "OFF") << switches[i];
      EXPECT_EQ(IsLit(switches[i] + "Button"), expected[i]) << switches[i];
    }
  };

  Start();
  Open();
  Shot("settings");
  // Music is flipped twice to cover the way back. The restart then finds music on, sound off,
  // battery saver on and notifications off, so every switch but music differs from its start.
  for (const int i : {0, 1, 2, 3, 0}) {
    game->Tap(switches[i] + "Button");
    expected[i].flip();
    check();
  }
  Restart();
  Open();
  check();
}

TEST_F(SettingsTest, ANumberFormatShowsAtOnceAndIsKept) {
  const std::pair<std::string, std::string> formats[] = {
      {"shortScaleButton", "Quintillion"},
      {"thousandsButton", "x1000^6"},
      {"scientificButton", "e18"},
      {"alphabeticalButton", "AA"},
  };
  Start();
  // The amount is just above 10^18, which the four formats write as Quintillion, x1000^6, e18 and
  // AA.
  GiveMoney(1.235e18);
  Open();
  for (const auto& [button, scale] : formats) EXPECT_FALSE(IsLit(button)) << button;

  for (const auto& [button, scale] : formats) {
    game->Tap(button);
    EXPECT_EQ(MoneyScale(), scale);
    for (const auto& other : formats) EXPECT_EQ(IsLit(other.first), other.first == button) << other.first;
  }
  // Chosen again because the loop ended on another format, and this one has to survive the
  // restart.
  game->Tap("scientificButton");
  Restart();
  EXPECT_EQ(MoneyScale(), "e18");
}

TEST_F(SettingsTest, TheLanguageIsChosenOverTheSettingsAndTheIdleButtonsAreUnavailable) {
  Start();
  int changes = 0;
  cc().OnLanguageChanged.AddListener([&changes] { ++changes; });
  Open();
  game->Tap("Settings Pop Up/languageButton");
  game->Tap("Language Widget EN/languageButton");
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(game->Shown("Language Widget EN/activeMark"));
  Shot("language");
  game->Tap("Language Pop Up/closebButton");

  for (const char* name : {"credits", "facebookConnect", "privacySettings", "loadData", "miniFacebook", "miniTwitter",
                           "miniInstagram", "miniQuestionMark"}) {
    EXPECT_FALSE(game->Require(Format("{0}Button", name)).GetComponent<Button>()->IsInteractable()) << name;
  }
  game->Tap("Settings Pop Up/closeButton");
  EXPECT_TRUE(PopUpInstance::Stack().empty());
}

}  // namespace
}  // namespace fm

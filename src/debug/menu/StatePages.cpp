/*
 * Builds the debug tabs for the tutorial, settings, language, worlds and saved data. Most buttons
 * forward to the game's own commands or to cheats, with arguments fixed here or read from the
 * page's fields at the click. The two pages that show a whole record print it as JSON into one
 * shared text and spread that over several inspectors. The first of these refreshes the text and
 * the rest only cut pieces from it, so they depend on it being asked first.
 */
#include "control/Main.h"
#include "control/commands/CommandFameItemPoint.h"
#include "control/commands/CommandSaveLoad.h"
#include "control/commands/CommandSettings.h"
#include "control/commands/CommandTutorial.h"
#include "debug/menu/CommandCheat.h"
#include "debug/menu/TesterPages.h"
#include "engine/Engine.h"
#include "engine/text/Strings.h"
#include "framework/util/Util.h"
#include "model/config/GameConfig.h"
#include "model/text/TranslationData.h"

namespace fm {
namespace {

using namespace CommandCheat;

// For the pages that show a whole record, which is too long for one inspector.
class RecordPage : public TesterPage {
 protected:
  using TesterPage::TesterPage;

  // Indented by one blank a level, to suit the narrow panel.
  template <class Record>
  static std::string Print(const Record& record) {
    // Three levels deep, twelve blanks become three. A run of four blanks inside a value shrinks
    // too, so the text is for reading, not for loading back.
    return Strings::Replace(ToJson(record, JsonStyle::Indented), "    ", " ");
  }

  // Only the first inspector calls `update`; the others show what that left in `text`.
  void AddInspectors(std::string_view title, const std::string& text, Action update) {
    // Five parts of 10,000 characters show the first 50,000; the rest of a longer text is left
    // out. Part 3 begins at 20,000.
    constexpr int kInspectors = 5;
    constexpr int kCharacters = 10000;
    for (int i = 0; i < kInspectors; ++i) {
      AddInspector(Format("{0} part {1}", title, i + 1), [&text, update, i] {
        if (i == 0) update();
        return Strings::Slice(text, i * kCharacters, kCharacters);
      });
    }
  }
};

class DebugTutorial final : public TesterPage {
 public:
  static constexpr const char* TABLE_NAME = "TUTORIAL";

  explicit DebugTutorial(DebugManager& manager) : TesterPage(manager, TABLE_NAME) {
    // The dropdown reports a position, but the cheat needs the enum's number, and the two differ
    // if the values have gaps. A third entry with the value 10 is chosen as 2 and stored as 10.
    AddDropdown("Select Tutorial", ArrString(), [this](int chosen) { _idx = static_cast<int>(Arr().at(chosen)); });
    AddCommand("Cheat Trigger Tutorial", CheatTriggerTutorial, std::ref(_idx));
    AddCommand("Cheat Clear Tutorial Flags", CheatSetTutorialFlags, CommandTutorial::kNotShown);
    AddCommand("Cheat Mark As Completed All Tutorial Flags", CheatSetTutorialFlags, CommandTutorial::kDone);
    AddInspector("Popup State", [this] { return CommandTutorial::CheatPopupState(CC()); });
  }

 private:
  static std::vector<TutorialPoint> Arr() { return EnumValues<TutorialPoint>(); }
  // Made from the same list as the lookup in the constructor, so that names and values keep the
  // same positions.
  static std::vector<std::string> ArrString() { return Util::ToArray(Arr(), EnumName<TutorialPoint>); }

  int _idx = 0;
};

class DebugSettings final : public TesterPage {
 public:
  static constexpr const char* TABLE_NAME = "SETTINGS";

  explicit DebugSettings(DebugManager& manager) : TesterPage(manager, TABLE_NAME) {
    // Makes the member function callable with the controller as first argument, the form in which
    // AddCommand calls its commands.
    const auto changeFormat = std::mem_fn(&CommandController::ClickChangeCurrencyFormat);
    AddCommand("Music ON/OFF", CommandSettings::ClickTurnOnOffMusic);
    AddCommand("Sound ON/OFF", CommandSettings::ClickTurnOnOffSound);
    AddCommand("Short Scale", changeFormat, CurrencyFormat::CFNilionScale);
    AddCommand("In Thousands", changeFormat, CurrencyFormat::CFThousands);
    AddCommand("Scientific", changeFormat, CurrencyFormat::CFScientific);
    AddCommand("ABC Format", changeFormat, CurrencyFormat::CFABC);
    AddButton("LANGUAGE EN", [this] { CC().ClickChangeLanguage("EN"); });
  }
};

class DebugLanguage final : public TesterPage {
 public:
  static constexpr const char* TABLE_NAME = "LANGUAGE";

  explicit DebugLanguage(DebugManager& manager) : TesterPage(manager, TABLE_NAME) {
    AddDropdown("Select Language", LanguageNames(), _selectedIndex);
    // Choosing in the dropdown only stores a position; the language changes at this click.
    AddButton("Change Language", [this] { CC().ClickChangeLanguage(LanguageNames().at(_selectedIndex)); });
    AddInspector("Active Language", [this] { return Player().language; });
  }

 private:
  static std::vector<std::string> LanguageNames() {
    return {TranslationData::LANGUAGES.begin(), TranslationData::LANGUAGES.end()};
  }

  int _selectedIndex = 0;
};

class DebugWorld final : public RecordPage {
 public:
  static constexpr const char* TABLE_NAME = "WORLD";

  explicit DebugWorld(DebugManager& manager) : RecordPage(manager, TABLE_NAME) {
    Main& main = CC().main;
    AddInspector("Current World ID", [this] { return ToText(CWorldData().worldId); });
    AddInput("Target World ID", _targetWorld);
    AddButton("Move World", [this] { CC().ClickChangeActiveWorld(_targetWorld, true); });
    AddInspectors("Server Config", main.serverConfigJson, [&main] {
      // Printed only while the text is empty, so a text that is already there is shown as it
      // stands, even if the config has changed since.
      if (main.serverConfigJson.empty()) main.serverConfigJson = Print(*main.gameConfig);
    });
  }

 private:
  int _targetWorld = 1;
};

class DebugSaveLoad final : public RecordPage {
 public:
  static constexpr const char* TABLE_NAME = "SAVE/LOAD";

  explicit DebugSaveLoad(DebugManager& manager) : RecordPage(manager, TABLE_NAME) {
    // Edits the player's own field. A text that is no number sets it to 0, so clearing the input
    // takes the added time away instead of keeping the former value.
    AddInput("Cheat Add Seconds", Player().cheatAddTime, Unreadable::Zero);
    AddCommand("Save Player State", CommandSaveLoad::SaveLocal);
    AddCommand("Load Player State", CommandSaveLoad::LoadLocal, false);
    AddButton("Delete And Quit", [this] { DEBUGDeleteAndQuit(); });
    AddCommand("Reset Prestige Current World", CommandFameItemPoint::ClickPrestige);
    // Unlike the server config, the player is printed anew at each request to the first part, so
    // changes show up.
    AddInspectors("Player", cache, [this] { cache = Print(Player()); });
  }

 private:
  void DEBUGDeleteAndQuit() {
    CommandSaveLoad::DeleteLocal(CC());
    // Must be set before the quit is requested: a save on the way out would write the deleted
    // state again.
    CC().main.skipSave = true;
    Engine::Get().RequestQuit();
  }

  // A member and not a local, because the inspectors keep a reference to it.
  std::string cache;
};

}  // namespace

void AddStatePages(DebugManager& manager, TesterPages& pages) {
  AddPages<DebugTutorial, DebugSettings, DebugLanguage, DebugWorld, DebugSaveLoad>(manager, pages);
}

}  // namespace fm

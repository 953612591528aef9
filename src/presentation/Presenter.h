// What all presenters stand on. A presenter shows the model and turns taps into commands; its template holds the look.
#pragma once

#include "control/CommandController.h"
#include "control/screen/PopUpInstance.h"
#include "engine/resources/TemplateFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "model/text/ITranslatable.h"

namespace fm {

class FameItemData;
class SpawnManager;
class TranslationData;
class VipData;

class Presenter : public Component {
 protected:
  using Command = void (*)(CommandController&);

  // The first thing that an Init does.
  void Attach(CommandController& controller) { cc = &controller; }

  PlayerWorldData& World() const { return cc->World(); }
  // The way to the other presenters.
  SpawnManager& Spawner() const;
  static const TranslationData& Texts();
  // For a countdown to that time of the game's clock; never below zero.
  std::int64_t SecondsUntil(std::int64_t time) const;

  // Makes `action` all that the button does.
  static void OnClick(Button& button, Action action);
  void RunOnClick(Button& button, Command command);

  CommandController* cc = nullptr;
};

// A presenter with words or numbers of its own, which RefreshText writes.
class TextPresenter : public Presenter, public ITranslatable {
 protected:
  // A change of number format counts as one of language.
  void RefreshOnLanguageChange();
};

// One of the bottom bar's five pages.
class Page : public TextPresenter {};

// A presenter on the pop-up stack.
class PopUp : public TextPresenter {
 public:
  PopUpInstance popup;

 protected:
  // Attaches the controller, and makes the handle with the presenter's class name as its title.
  void InitPopUp(CommandController& controller, std::string title);
  void CloseOnClick(Button& button);
  void RunAndCloseOnClick(Button& button, Command command);
};

}  // namespace fm

// SKETCH: only what SpawnManager calls. The real class replaces this file.
#pragma once

#include "presentation/Presenter.h"

namespace fm {

class BottomHudButtonCover;

class BottomHud final : public Presenter {
 public:
  void Init(CommandController& controller) { Attach(controller); }
  void Assign(BottomPanelButtonOrder, Component&, ITranslatable&) {}
  bool TogglePage(BottomPanelButtonOrder) { return false; }
  std::vector<Handle<Button>> buttons;
  std::vector<Handle<BottomHudButtonCover>> covers;
  Handle<BottomHudButtonCover> jukeboxCover;
};

}  // namespace fm

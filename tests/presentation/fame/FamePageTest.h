// The game with its fame page open.
#pragma once

#include "engine/ui/Button.h"
#include "presentation/support/PlayTest.h"

namespace fm {

class FamePageTest : public PlayTest {
 protected:
  void OpenPage() { game->Tap("Bottom HUD/buttons[2]"); }
  bool CanPress(std::string_view path) { return game->Require(path).GetComponent<Button>()->IsInteractable(); }
  void SetFame(double fame) { cc().TriggerFamePointChanged(fame - World().CurrentFamePoint()); }
  void SetCrystals(double crystals) {
    cc().TriggerCrystalChanged(CrystalSource::HardReset, crystals - static_cast<double>(cc().player.currentCrystal));
  }
};

}  // namespace fm

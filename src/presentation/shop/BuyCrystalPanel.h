// The crystal store: a row for each pack. It is not on the pop-up stack, and dims the park itself.
#pragma once

#include "presentation/Presenter.h"

namespace fm {

class BuyCrystalSelector;

class BuyCrystalPanel final : public TextPresenter {
 public:
  void Init(CommandController& controller);
  // Makes the rows, once. While the store is not set up, it asks the player to sign in instead.
  void InitIapItems();
  void RefreshText() override;
  // The panel stays hidden until it has its rows.
  void Show();

  // By the store's slots; empty for those that are no crystal pack.
  std::vector<Handle<BuyCrystalSelector>> crystalPacks;
  bool initialized = false;

  Handle<Label> titleText, crystalDisplay;
  Handle<Button> closeButton;
  Handle<Node> scrollContent, practiceNote;
  TEMPLATE_FIELDS(titleText, crystalDisplay, closeButton, scrollContent, practiceNote)
};

}  // namespace fm

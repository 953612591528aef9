// The bar of page buttons below the park. A page slides up over the list, and down again at a second tap.
#pragma once

#include <array>

#include "presentation/Presenter.h"
#include "presentation/frame/BottomHudButtonCover.h"

namespace fm {

class BottomHud final : public TextPresenter {
 public:
  void Init(CommandController& controller);
  void Assign(BottomPanelButtonOrder order, Component& page, ITranslatable& translatable);
  // True when the page is open now.
  bool TogglePage(BottomPanelButtonOrder order);
  void ToggleButton(BottomPanelButtonOrder order, bool active);
  bool OrderIsNotMid(BottomPanelButtonOrder order) const;
  void ResetLastClickedState();
  void RefreshText() override;

  // Left to right.
  std::vector<Handle<Button>> buttons;
  SpritePtr activeMidButtonSprite, activeEndButtonSprite;
  // Hidden samples, by order, of a cover's two icons and of the colour behind its name.
  std::vector<Handle<Image>> activeIcons, inactiveIcons, colors;
  TEMPLATE_FIELDS(buttons, activeMidButtonSprite, activeEndButtonSprite, activeIcons, inactiveIcons, colors)

  std::vector<Handle<BottomHudButtonCover>> covers;
  Handle<BottomHudButtonCover> jukeboxCover;

 private:
  static constexpr int kPageCount = 5;

  struct Slot {
    // Among the buttons and the covers.
    std::size_t idx = 0;
    Handle<Node> page;
    ITranslatable* translatable = nullptr;
    Tween slide;
    bool closing = false;

    bool IsOpen() const { return page->ActiveSelf() && !closing; }
  };

  Slot& SlotOf(BottomPanelButtonOrder order) { return slots_.at(static_cast<std::size_t>(order)); }
  std::vector<int> ButtonOrders() const;
  void UpdateMultiplierBadge();
  static void Slide(Slot& slot, bool open);

  // By order.
  std::array<Slot, kPageCount> slots_;
  BottomPanelButtonOrder lastPageOrder = BottomPanelButtonOrder::BPBNothing;
};

}  // namespace fm

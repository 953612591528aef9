/*
 * Runs the row of buttons that open and close the game's pages. Init gives each button a page
 * order, spawns its cover and notes the button's position in that order's slot. Assign adds the
 * page itself, which must happen before the page is toggled. TogglePage then closes the other
 * pages, slides this one in or out and updates the button's look. The slot's idx ties an order to
 * its button and cover.
 */
#include "presentation/frame/BottomHud.h"

#include <algorithm>

#include "control/Main.h"
#include "control/assets/ConfigManager.h"
#include "control/commands/CommandPage.h"
#include "engine/Engine.h"
#include "engine/core/Numeric.h"
#include "engine/text/Format.h"
#include "model/util/ViewUtility.h"
#include "presentation/SpawnManager.h"

namespace fm {
namespace {

// The local y that pages slide in from and out to. An open page rests at 0.
constexpr float kPageAwayY = -1400;
constexpr float kSlideSeconds = 0.25f;

}  // namespace

void BottomHud::Init(CommandController& controller) {
  Attach(controller);
  const std::vector<int> orders = ButtonOrders();
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    // Position and order are different numbers. If the orders are 2, 0, 1, the button at position
    // 0 toggles the page of order 2, and that order's slot gets idx 0.
    const auto order = static_cast<BottomPanelButtonOrder>(orders.at(i));
    OnClick(*buttons[i], [this, order] { CommandPage::BottomHudToggle(*cc, order); });
    covers.emplace_back(Spawner().SpawnBottomHudButtonCover(buttons[i]->GetNode(), order));
    SlotOf(order).idx = i;
  }
  // The row must have at least one button, because back() on an empty vector is undefined.
  covers.back()->Mirror();
  RefreshOnLanguageChange();
  cc->OnAfterLoad.AddListener([this] { ResetLastClickedState(); });

  VideoJukebox& jukebox = cc->player.videoJukebox;
  // Needs the idx values set in the loop above, as the jukebox may sit at any position.
  jukeboxCover = covers[SlotOf(BottomPanelButtonOrder::BPBVideoJukebox).idx];
  jukeboxCover->canHaveTimer = true;
  jukeboxCover->UpdateTimer(Engine::Get().DeltaTime(), SaturatingCast<std::int64_t>(jukebox.remainingTimer));
  jukeboxCover->SetInactiveOrNoTimerState();

  // Has to come after jukeboxCover is set, since the badge is part of that cover.
  UpdateMultiplierBadge();
  for (EventManager* event : {&jukebox.onStateChanged, &cc->OnBoosterPurchased, &cc->OnAfterLoad}) {
    event->AddListener([this] { UpdateMultiplierBadge(); });
  }
}

// The configuration may come from the network, and an order that loses a page would leave it out of reach.
std::vector<int> BottomHud::ButtonOrders() const {
  const std::vector<int> builtIn = ExtraConfig().panelButtonsOrder;
  std::vector<int> configured = cc->configManager.ExtraConfig().panelButtonsOrder;
  // Surplus entries are cut before the comparison. With 0, 1, 2 built in, a configured 2, 0, 1, 7
  // becomes 2, 0, 1 and is used. A list such as 2, 0, 0 lacks 1, and a shorter list has the wrong
  // length, so both fall back to the built-in order.
  if (configured.size() > builtIn.size()) configured.resize(builtIn.size());
  return std::ranges::is_permutation(configured, builtIn) ? configured : builtIn;
}

void BottomHud::UpdateMultiplierBadge() {
  const VideoJukebox& jukebox = cc->player.videoJukebox;
  ViewUtility::ActiveState(*jukeboxCover->multIcon, jukebox.IsActive());
  ViewUtility::SetText(*jukeboxCover->multIconText, Format("{0}x", jukebox.BuffPower()));
}

// Keeps a plain pointer to the translatable, so that object must live as long as the slot is used.
void BottomHud::Assign(BottomPanelButtonOrder order, Component& page, ITranslatable& translatable) {
  SlotOf(order).page = page.GetNode();
  SlotOf(order).translatable = &translatable;
}

bool BottomHud::TogglePage(BottomPanelButtonOrder order) {
  lastPageOrder = order;
  Slot& slot = SlotOf(order);
  // Read before CloseAllPages, which could change what IsOpen reports and so reverse the decision.
  const bool open = !slot.IsOpen();
  CommandPage::CloseAllPages(*cc);
  cc->main.businessLocationTransform->SetActive(!open);
  Slide(slot, open);
  slot.translatable->RefreshText();
  ToggleButton(order, open);
  return open;
}

void BottomHud::Slide(Slot& slot, bool open) {
  // A slide that is still closing the page would hide it again.
  slot.slide.Kill();
  // During a closing slide the page's node is still active, so this flag is what marks it as on
  // its way out.
  slot.closing = !open;
  Node& page = *slot.page;
  // Needed for closing too: the page must be active to be seen sliding away, even if it was hidden
  // just before.
  page.SetActive(true);
  if (open) {
    page.SetLocalPosition({0, kPageAwayY});
    slot.slide = Tweens::MoveLocalY(page, 0, kSlideSeconds).SetEase(Ease::OutCubic);
  } else {
    // The callback holds a reference to the page, so the node must outlive the slide. The page is
    // hidden only at the end, and its position goes back to 0 for its next use.
    slot.slide = Tweens::MoveLocalY(page, kPageAwayY, kSlideSeconds).SetEase(Ease::InCubic).OnComplete([&page] {
      page.SetLocalPosition({0, 0});
      page.SetActive(false);
    });
  }
}

void BottomHud::ToggleButton(BottomPanelButtonOrder order, bool active) {
  const std::size_t idx = SlotOf(order).idx;
  covers[idx]->Reset(active);
  ViewUtility::ToggleSprite(*buttons[idx], OrderIsNotMid(order) ? activeEndButtonSprite : activeMidButtonSprite,
                            active);
}

// The two ends of the row have their own active sprite. With five buttons these are positions 0
// and 4.
bool BottomHud::OrderIsNotMid(BottomPanelButtonOrder order) const {
  const std::size_t idx = slots_.at(static_cast<std::size_t>(order)).idx;
  return idx == 0 || idx + 1 == buttons.size();
}

void BottomHud::ResetLastClickedState() {
  // No page has been toggled yet, so there is no button look to restore.
  if (lastPageOrder == BottomPanelButtonOrder::BPBNothing) return;
  const Slot& slot = SlotOf(lastPageOrder);
  slot.translatable->RefreshText();
  ToggleButton(lastPageOrder, slot.IsOpen());
}

void BottomHud::RefreshText() {
  for (const Handle<BottomHudButtonCover>& cover : covers) cover->RefreshText();
}

}  // namespace fm

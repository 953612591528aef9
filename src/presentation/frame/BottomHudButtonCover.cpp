/*
 * Draws a page button's cover on two layers, one for an open page or a running countdown and one
 * for the plain state. Init copies the hud's samples and notes the resting colour and position.
 * ShowState then chooses the layers at each change and has RefreshText fill in name and colours,
 * while UpdateTimer writes the countdown between those changes.
 */
#include "presentation/frame/BottomHudButtonCover.h"

#include "model/text/EnumTranslator.h"
#include "model/util/ViewUtility.h"
#include "presentation/SpawnManager.h"
#include "presentation/frame/BottomHud.h"

namespace fm {

using namespace ViewUtility;

namespace {

constexpr float kTimerDrop = 10;

}  // namespace

void BottomHudButtonCover::Init(CommandController& controller, BottomPanelButtonOrder order) {
  Attach(controller);
  commandOrder = order;
  const BottomHud& hud = *Spawner().bottomHud;
  const auto index = static_cast<std::size_t>(order);
  activeIcon->SetSprite(hud.activeIcons.at(index)->GetSprite());
  inactiveIcon->SetSprite(hud.inactiveIcons.at(index)->GetSprite());
  openColor_ = hud.colors.at(index)->GetColor();
  originalTextBackgroundColor = textBackgroundImage->GetColor();
  originalPosition = GetNode().AnchoredPosition();
  multIcon->SetActive(false);
  SetInactiveOrNoTimerState();
  GetNode().SetActive(true);
}

void BottomHudButtonCover::Mirror() {
  // The two flips cancel out inside each child, but the children's places stay mirrored: one at x
  // 30 appears at x -30.
  Node& node = GetNode();
  node.SetLocalScale({-1, 1});
  for (int i = 0; i < node.ChildCount(); ++i) node.Child(i).SetLocalScale({-1, 1});
}

void BottomHudButtonCover::SetActiveOrTimerState() {
  ShowState(true);
}

void BottomHudButtonCover::SetInactiveOrNoTimerState() {
  ShowState(false);
}

void BottomHudButtonCover::ShowState(bool open) {
  // An open page wins over the countdown. With the page closed and time left, the active layer
  // shows too, 10 lower than its resting place.
  const bool timerLook = !open && canHaveTimer && !timerEnd;
  ActiveState(*activeOrTimerLayer, open || timerLook);
  ActiveState(*inactiveLayer, !open && !timerLook);
  if (canHaveTimer) GetNode().SetAnchoredPosition(originalPosition - Vec2{0, timerLook ? kTimerDrop : 0});
  activeState = open;
  // The label may hold the page's name now, so the next update writes the time whatever it was.
  throttler.MakeDue();
  timerCache = -1;
  RefreshText();
}

void BottomHudButtonCover::UpdateTimer(float delta, std::int64_t timer) {
  if (!canHaveTimer || !throttler.Advance(delta)) return;
  // Noted even while the page is open, so that closing it picks the right look.
  timerEnd = timer <= 0;
  if (activeState) return;
  if (!timerEnd) {
    DigitalClockText(*activeText, timerCache, timer);
  } else if (activeOrTimerLayer->ActiveSelf()) {
    SetInactiveOrNoTimerState();
  }
}

void BottomHudButtonCover::RefreshText() {
  const std::string name = EnumTranslator::X(commandOrder);
  SetText(*inactiveText, name);
  if (activeState) SetText(*activeText, name);
  SetColor(*textBackgroundImage, activeState ? openColor_ : originalTextBackgroundColor);
  ToggleSprite(*activeIcon, inactiveIcon->GetSprite(), !activeState);
}

}  // namespace fm

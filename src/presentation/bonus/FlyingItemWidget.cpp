/*
 * Flies a clickable picture from one end to the other and back. DoReset prepares a flight with the
 * button hidden, DoUpdate shows it while the world's isFlying is set, and Move carries it until it
 * passes the far end and calls DoReset again. A click resets it as well.
 */
#include "presentation/bonus/FlyingItemWidget.h"

#include <cmath>

#include "control/commands/CommandFlyingItem.h"
#include "engine/Engine.h"
#include "engine/text/Format.h"
#include "framework/KEP.h"
#include "model/util/RandomUtility.h"
#include "model/util/ViewUtility.h"

namespace fm {

using namespace ViewUtility;

namespace {

// As a share of the right end's distance.
constexpr float kBobbing = 0.15f;

}  // namespace

void FlyingItemWidget::Init(CommandController& controller) {
  Attach(controller);
  OnClick(*clickButton, [this] {
    // The command goes first, so that the reset picks the picture for the kind that is current
    // afterwards.
    CommandFlyingItem::ClickFlyingItem(*cc);
    DoReset();
  });
  DoReset();
}

void FlyingItemWidget::DoReset() {
  ShowNextKind();
  _moveSpeed = RandomUtility::Float(50, 90);
  // The direction starts at -1, so the first flight goes to the right.
  _direction = -_direction;
  const bool low = RandomUtility::Int(-1, 1) < 0;
  const float drop = RandomUtility::Float(50, 100);
  _pos = {_direction > 0 ? LeftEnd() : RightEnd(), low ? _startHeight - drop : _startHeight};

  GetNode().SetLocalPosition(_pos);
  // A negative scale mirrors the picture on flights to the left.
  GetNode().SetLocalScale({static_cast<float>(_direction), 1});
  ActiveState(*clickButton, false);
}

void FlyingItemWidget::DoUpdate() {
  if (World().flyingItem.isFlying) {
    // A load may have changed the kind since the flight was prepared.
    if (ActiveState(*clickButton, true)) ShowNextKind();
    Move();
  } else if (clickButton->GetNode().ActiveSelf()) {
    // Caught through the top bar: it must not be left hanging in the air.
    DoReset();
  }
}

void FlyingItemWidget::Move() {
  if (_direction > 0 ? _pos.x > RightEnd() : _pos.x < LeftEnd()) return DoReset();

  const Engine& engine = Engine::Get();
  _pos.x += static_cast<float>(_direction) * engine.DeltaTime() * _moveSpeed;
  // The bob is added to what is drawn and not to _pos, or it would pile up from frame to frame. In
  // a parent 900 wide it is 1200 * 0.15, or 180 units either way.
  GetNode().SetLocalPosition({_pos.x, _pos.y + RightEnd() * kBobbing * static_cast<float>(std::cos(engine.Time()))});
}

void FlyingItemWidget::ShowNextKind() {
  const FlyingItemQuestType kind = World().flyingItem.CurrentQuestType();
  switch (kind) {
    case FlyingItemQuestType::MoneyNoAd: return activeImage->SetSprite(moneySprite);
    case FlyingItemQuestType::MoneyWithAd: return activeImage->SetSprite(moneyAdSprite);
    case FlyingItemQuestType::CrystalShare: return activeImage->SetSprite(crystalShareSprite);
    case FlyingItemQuestType::RateApp: return;
  }
  // Reached only by a value outside the four kinds, as each case returns.
  KEP::RefCritical("FlyingItemWidge", "DoReset", Format("QuestType is invalid {0}", kind));
}

float FlyingItemWidget::LeftEnd() const {
  return -GetNode().Parent()->Size().x;
}

float FlyingItemWidget::RightEnd() const {
  return GetNode().Parent()->Size().x * 4 / 3;
}

}  // namespace fm

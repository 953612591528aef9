/*
 * Dresses a visitor in a random mix of skins and walks it along the road for as long as its tweens
 * complete. The stroll is a loop of states: Idle starts a walk, WalkEnded starts a pause, and the
 * end of each tween sets the next state and calls Move again. Init dresses and places the visitor,
 * but the loop starts with the first call of Move. The emote runs on its own tweens beside the
 * stroll, guarded by a flag.
 */
#include "presentation/frame/Visitor.h"

#include <cmath>

#include "control/commands/CommandAssets.h"
#include "engine/core/RunLocal.h"
#include "model/util/RandomUtility.h"

namespace fm {
namespace {

// In the road's coordinates; both lie off the screen.
constexpr int kRoadLeft = -750;
constexpr int kRoadRight = 230;
constexpr float kUnitsPerSecond = 60;
constexpr float kEmotePopSeconds = 0.5f;
constexpr float kEmoteStaySeconds = 1.5f;

// The skeleton's own skins come first in its list, and the outfits mixed from them after.
struct Wardrobe {
  // Zero until the first visitor is dressed.
  int skinsCount = 0;
};

}  // namespace

void Visitor::Init(CommandController& controller, int id) {
  Attach(controller);
  busId = id;
  OnClick(*triggerEmoteButton, [this] { ClickShowHideEmote(); });
  Dress();
  DoReset();
}

void Visitor::Dress() {
  std::vector<std::shared_ptr<Skin>>& skins = skeletonGraphic->Data().skins;
  int& skinsCount = RunLocal<Wardrobe>().skinsCount;
  // Counted before the first outfit is added. Counting later would let visitors draw outfits that
  // were mixed for others.
  if (skinsCount == 0) skinsCount = static_cast<int>(skins.size());
  // The draw starts at 1, so the skin at index 0 is never picked.
  const auto draw = [&] { return RandomUtility::Int(1, skinsCount); };

  auto outfit = std::make_shared<Skin>(Skin{"skin_" + RandomUtility::String(8), {}});
  // Bare arms must match the head, and one leg the other.
  const int armsAndHead = draw();
  const int legs = draw();
  // Skin 1 serves as the list of slots and names to fill; what it wears itself is used only if it
  // is drawn.
  for (const Attachment& worn : skins.at(1)->attachments) {
    const int other = draw();
    // Slots 0 and 1 share one draw and slots 2 and 4 another. Slot 3, like the rest, takes its
    // own.
    const int source = worn.slot <= 1 ? legs : worn.slot == 2 || worn.slot == 4 ? armsAndHead : other;
    // A drawn skin that has nothing under this slot and name leaves the piece out of the outfit.
    if (const Attachment* chosen = skins[source]->Find(worn.slot, worn.name)) outfit->attachments.push_back(*chosen);
  }
  skins.push_back(outfit);
  skeletonGraphic->SetSkin(std::move(outfit));
}

void Visitor::DoReset() {
  animated = false;
  Node& node = GetNode();
  node.SetActive(true);
  node.SetLocalPosition({RandomUtility::OneOf<float>({kRoadLeft, kRoadRight}), node.LocalPosition().y});
  emoteGo->SetActive(false);
}

// While Walking or Pausing neither branch applies, so a call from outside can't start a second
// tween.
void Visitor::Move() {
  if (state == State::Idle) {
    Walk();
  } else if (state == State::WalkEnded) {
    skeletonGraphic->ClearTrack(0);
    state = State::Pausing;
    // Stands still for 0.5 to 2 seconds before the next walk.
    MoveAfter(Tweens::Delay(GetNode(), RandomUtility::Float(0.5f, 2)), State::Idle);
  }
}

void Visitor::Walk() {
  skeletonGraphic->SetAnimation(0, "walk", true);
  state = State::Walking;
  Node& node = GetNode();
  const auto to = static_cast<float>(RandomUtility::Int(kRoadLeft, kRoadRight));
  const float delta = to - node.LocalPosition().x;
  node.SetLocalScale({delta < 0 ? -1.0f : 1.0f, 1});
  // The time follows from the distance, which keeps the pace constant: from -750 to 230 is 980
  // units, or about 16.3 seconds.
  MoveAfter(Tweens::MoveLocalX(node, to, std::abs(delta) / kUnitsPerSecond), State::WalkEnded);
}

void Visitor::MoveAfter(Tween tween, State next) {
  tween.OnComplete([this, next] {
    // The state has to change first, since Move decides by it.
    state = next;
    Move();
  });
}

void Visitor::ClickShowHideEmote() {
  // Taps are ignored for the whole show of 2.5 seconds: 0.5 to pop up, 1.5 to stay and 0.5 to
  // shrink. The flag also starts as true, so none count before DoReset.
  if (animated) return;
  emoteIcon->SetSprite(CommandAssets::AssetSprite_Emoji(*cc, RandomUtility::Int(0, emojiCount)));
  animated = true;
  emoteGo->SetActive(true);
  emoteGo->SetLocalScale({0, 0});
  Tweens::Scale(*emoteGo, {1, 1}, kEmotePopSeconds).SetEase(Ease::OutBack).OnComplete([this] {
    Tweens::Scale(*emoteGo, {0, 0}, kEmotePopSeconds)
        .SetEase(Ease::InBack)
        .SetDelay(kEmoteStaySeconds)
        .OnComplete([this] {
          emoteGo->SetActive(false);
          animated = false;
        });
  });
}

}  // namespace fm

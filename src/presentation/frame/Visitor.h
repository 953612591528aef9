// A guest of the park, who strolls up and down past one zone and answers a tap with an emoji.
#pragma once

#include "engine/skeleton/SkeletonView.h"
#include "presentation/Presenter.h"

namespace fm {

class Visitor final : public Presenter {
 public:
  void Init(CommandController& controller, int id);
  // Puts it at one end of the road.
  void DoReset();
  // Starts the stroll; one that is under way is left alone.
  void Move();
  void ClickShowHideEmote();

  int busId = 0;
  int emojiCount = 15;
  Handle<SkeletonView> skeletonGraphic;
  Handle<Node> emoteGo;
  Handle<Image> emoteIcon;
  Handle<Button> triggerEmoteButton;
  TEMPLATE_FIELDS(emojiCount, skeletonGraphic, emoteGo, emoteIcon, triggerEmoteButton)

 private:
  enum class State { Idle, Walking, WalkEnded, Pausing };

  void Dress();
  void Walk();
  void MoveAfter(Tween tween, State next);

  State state = State::Idle;
  // The emoji is showing.
  bool animated = true;
};

}  // namespace fm

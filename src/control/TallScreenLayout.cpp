/*
 * Switches a canvas between its usual layout and one for tall, narrow screens, as often as the
 * shape of the screen changes. The constructor records the usual values, so it must run before
 * anything alters them. The list of bars also tells Fit which layout holds, so repeated calls for
 * the same shape do nothing.
 */
#include "control/TallScreenLayout.h"

#include "engine/resources/Template.h"
#include "engine/ui/Canvas.h"
#include "model/util/ViewUtility.h"

namespace fm {

namespace {

// Width over height.
constexpr float kWidestTallScreen = 0.56f;

}  // namespace

TallScreenLayout::TallScreenLayout(Node& canvas)
    : canvas_(canvas),
      content_(canvas.Child(0)),
      match_(canvas.GetComponent<Canvas>()->MatchWidthOrHeight()),
      anchorMin_(content_->AnchorMin()),
      anchorMax_(content_->AnchorMax()),
      pivot_(content_->Pivot()),
      offsetMin_(content_->OffsetMin()),
      offsetMax_(content_->OffsetMax()) {}

void TallScreenLayout::Fit(Vec2 screenSize) {
  // 1080 by 1920 gives 0.5625, not tall; 1080 by 2340 gives about 0.46, tall. A zero height counts
  // as not tall, before any division.
  const bool tall = screenSize.y > 0 && screenSize.x / screenSize.y <= kWidestTallScreen;
  const bool applied = !bars_.empty();
  if (tall && !applied) Apply();
  if (!tall && applied) TakeBack();
}

void TallScreenLayout::Apply() {
  ViewUtility::SetForIphoneX(*canvas_);
  for (const char* bar : {"prefabs/DarkIphoneX", "prefabs/DarkIphonexBottom"}) {
    bars_.emplace_back(InstantiateTemplate(bar, canvas_));
  }
}

void TallScreenLayout::TakeBack() {
  canvas_->GetComponent<Canvas>()->SetMatchWidthOrHeight(match_);
  content_->SetAnchors(anchorMin_, anchorMax_);
  content_->SetPivot(pivot_);
  content_->SetOffsets(offsetMin_, offsetMax_);
  for (const Handle<Node>& bar : bars_) bar->Destroy();
  // The emptied list is what lets a later Fit apply the tall layout again.
  bars_.clear();
}

}  // namespace fm

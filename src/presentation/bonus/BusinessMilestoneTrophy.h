// One milestone in the milestones pop-up.
#pragma once

#include "presentation/Presenter.h"

namespace fm {

class BusinessMilestoneTrophy final : public Component {
 public:
  void Init() { background = button->GetImage(); }
  // Shows the milestone at `position` of its list, which is reached at level `target`.
  void Show(int position, double target, SpritePtr icon, bool reached, bool selected);

  SpritePtr disabledBackground, highlightedBackground;
  Handle<Image> achievedNoIcon, lockedNoIcon, centerImage;
  Handle<Label> achievedNoLabel, lockedNoLabel, targetLabel;
  Handle<Button> button;
  TEMPLATE_FIELDS(disabledBackground, highlightedBackground, achievedNoIcon, lockedNoIcon, centerImage, achievedNoLabel,
                  lockedNoLabel, targetLabel, button)

  int index = -1;
  Handle<Image> background;
};

}  // namespace fm

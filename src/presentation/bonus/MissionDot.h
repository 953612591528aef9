// A numbered dot for one step of a row of missions. No screen shows such a row.
#pragma once

#include "presentation/Presenter.h"

namespace fm {

class MissionDot final : public Component {
 public:
  Handle<Button> milestoneButton;
  Handle<Label> missionText;
  Handle<Image> realDotBackground;
  TEMPLATE_FIELDS(milestoneButton, missionText, realDotBackground)
};

}  // namespace fm

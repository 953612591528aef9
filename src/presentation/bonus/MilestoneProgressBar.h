// A level's way to the next milestone, between the number of those reached and the number of the next.
#pragma once

#include "presentation/Presenter.h"

namespace fm {

class MilestoneProgressBar final : public Component {
 public:
  Handle<Label> leftText, rightText, centerText;
  Handle<Slider> slider;
  TEMPLATE_FIELDS(leftText, rightText, centerText, slider)
};

}  // namespace fm

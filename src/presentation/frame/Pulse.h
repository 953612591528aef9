// Draws the eye to its node by letting it swell and fade, for as long as it is shown.
#pragma once

#include "engine/resources/TemplateFields.h"

namespace fm {

class Pulse final : public Component {
 public:
  void OnFrame(float seconds) override;

  // At the height of a beat: the scale gained, and the opacity lost.
  float swell = 0;
  float fade = 0;
  // Seconds.
  float period = 1.2f;
  TEMPLATE_FIELDS(swell, fade, period)

 private:
  float phase_ = 0;
};

}  // namespace fm

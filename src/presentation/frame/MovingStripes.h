// Keeps the tiled image on its node sliding to the right: the look of a bar that fills too fast to follow.
#pragma once

#include "engine/resources/TemplateFields.h"

namespace fm {

class MovingStripes final : public Component {
 public:
  void OnFrame(float seconds) override;

  // Canvas units a second, and the width after which the picture repeats.
  float speed = 120;
  float tileWidth = 48;
  TEMPLATE_FIELDS(speed, tileWidth)
};

}  // namespace fm

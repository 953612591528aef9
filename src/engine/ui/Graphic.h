// What images, labels and skeleton views share: a colour.
#pragma once

#include "engine/scene/Node.h"

namespace fm {

class Graphic : public Component {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }

  // Multiplies the colour; a button darkens its picture by it without touching what a presenter has set.
  Color shade = kWhite;

 private:
  Color color_ = kWhite;
};

}  // namespace fm

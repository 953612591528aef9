// The top-level node of a tree that is drawn. It covers the screen, and scales canvas units to pixels.
#pragma once

#include "engine/scene/Node.h"

namespace fm {

class Canvas final : public Component {
 public:
  // A new top-level node with a canvas.
  static Canvas& Create(std::string name, int sortingOrder);

  Vec2 ReferenceResolution() const { return reference_; }
  void SetReferenceResolution(Vec2 size);
  // 0 makes the reference width fit the screen, 1 the reference height.
  float MatchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float match);

  void OnAwake() override { Fit(); }
  // Covers the screen as it is now.
  void Fit();

  // A higher canvas is drawn over a lower one, and gets the pointer first.
  int sortingOrder = 0;
  // A promise that it paints every pixel, which spares drawing the canvases behind it.
  bool opaque = false;

 private:
  Vec2 reference_{750, 1334};
  float match_ = 0;
};

}  // namespace fm

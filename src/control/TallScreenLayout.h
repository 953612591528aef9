// On a tall, narrow screen the game keeps clear of the notch and the home bar, and two plain bars fill the gaps.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace fm {

class TallScreenLayout {
 public:
  // Remembers the usual layout of the canvas, which must have a child.
  explicit TallScreenLayout(Node& canvas);

  void Fit(Vec2 screenSize);

 private:
  void Apply();
  void TakeBack();

  Handle<Node> canvas_;
  Handle<Node> content_;
  // Empty while the usual layout holds.
  std::vector<Handle<Node>> bars_;

  float match_;
  Vec2 anchorMin_;
  Vec2 anchorMax_;
  Vec2 pivot_;
  Vec2 offsetMin_;
  Vec2 offsetMax_;
};

}  // namespace fm

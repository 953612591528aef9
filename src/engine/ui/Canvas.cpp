/*
 * Sizes a top-level node so that, once scaled, it covers the screen; both setters end in Fit.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/Engine.h"

namespace fm {

Canvas& Canvas::Create(std::string name, int sortingOrder) {
  Canvas& canvas = Node::Create(std::move(name)).AddComponent<Canvas>();
  canvas.sortingOrder = sortingOrder;
  return canvas;
}

void Canvas::SetReferenceResolution(Vec2 size) {
  if (size.x > 0 && size.y > 0) reference_ = size;
  Fit();
}

void Canvas::SetMatchWidthOrHeight(float match) {
  match_ = match;
  Fit();
}

void Canvas::Fit() {
  const Vec2 screen = Engine::Get().ScreenSize();
  // A weighted geometric mean of the two ratios: 2 and 0.5 at match 0.5 give 1, and at match 0
  // give 2.
  const float scale = std::pow(screen.x / reference_.x, 1 - match_) * std::pow(screen.y / reference_.y, match_);
  Node& node = GetNode();
  node.SetLocalScale({scale, scale});
  node.SetSizeDelta({screen.x / scale, screen.y / scale});
  node.SetAnchoredPosition(screen * 0.5f);
}

}  // namespace fm

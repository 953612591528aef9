// Follows the business list's movement, and can hide the rows that are out of view. The game leaves them all shown,
// since the engine skips what is off the screen anyway.
#pragma once

#include "engine/ui/ScrollView.h"

namespace fm {

class BusinessWidgetScrollRectHandler final : public Component {
 public:
  void OnStart() override;
  void onValueChanged(Vec2 v);
  void OnBeginDrag(const PointerEvent&) {}

  // A hidden row keeps its place in the list.
  void HideInvisible();
  void ShowEverything();
  // Notes the rows, once: those children of the list that wrap all they show in one node.
  void CheckAndFillCache();

  // The list has moved since everything was last shown, most recently at the engine time `lastChanged`.
  bool changed = false;
  float lastChanged = 0;
  float lastPosY = 0;
  // Seconds.
  float maxDelay = 0.1f;
  float canvasHeight = 1334;

 private:
  std::vector<Handle<Node>> businessWidgetContents;
  Handle<Node> scrollContentRt;
};

}  // namespace fm

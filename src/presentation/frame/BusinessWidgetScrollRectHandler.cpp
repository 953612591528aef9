/*
 * Notes when and how far the business list has scrolled, and switches the rows' contents on or off
 * by that position. OnStart must run first, since it finds the list's content and its starting
 * place.
 */
#include "presentation/frame/BusinessWidgetScrollRectHandler.h"

#include "engine/Engine.h"
#include "model/util/RandomUtility.h"
#include "model/util/ViewUtility.h"

namespace fm {

void BusinessWidgetScrollRectHandler::OnStart() {
  ScrollView& scrollRect = *GetNode().GetComponent<ScrollView>();
  scrollContentRt = scrollRect.Content();
  lastPosY = scrollContentRt->AnchoredPosition().y;
  scrollRect.onValueChanged.AddListener([this](Vec2 v) { onValueChanged(v); });
}

void BusinessWidgetScrollRectHandler::onValueChanged(Vec2) {
  const float y = scrollContentRt->AnchoredPosition().y;
  // Reports that leave the height as it was must not count as movement.
  if (RandomUtility::FloatEqual(y, lastPosY)) return;
  lastPosY = y;
  changed = true;
  lastChanged = static_cast<float>(Engine::Get().Time());
}

void BusinessWidgetScrollRectHandler::CheckAndFillCache() {
  if (!businessWidgetContents.empty()) return;
  const Node& list = GetNode().Child(0);
  for (int i = 0; i < list.ChildCount(); ++i) {
    if (list.Child(i).ChildCount() == 1) businessWidgetContents.emplace_back(list.Child(i).Child(0));
  }
}

void BusinessWidgetScrollRectHandler::HideInvisible() {
  CheckAndFillCache();
  for (const Handle<Node>& content : businessWidgetContents) {
    const Node& row = *content->Parent();
    const float depth = -row.LocalPosition().y;
    // A row 300 high at y -2000 has depth 2000 and shows while lastPosY is between 666 and 2600,
    // which is one row height of slack past its lower edge.
    ViewUtility::ActiveState(*content, lastPosY <= depth + 2 * row.SizeDelta().y && lastPosY + canvasHeight >= depth);
  }
}

void BusinessWidgetScrollRectHandler::ShowEverything() {
  changed = false;
  CheckAndFillCache();
  for (const Handle<Node>& content : businessWidgetContents) ViewUtility::ActiveState(*content, true);
}

}  // namespace fm

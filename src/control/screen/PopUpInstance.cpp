/*
 * Opens and closes pop-ups over one shared stack. Open moves its node to the top of the stack and
 * scales it up. Close takes it off at once, but hides the node only when the shrinking ends.
 */
#include "control/screen/PopUpInstance.h"

#include <algorithm>

#include "control/CommandController.h"
#include "engine/core/RunLocal.h"

namespace fm {

namespace {

using Entry = PopUpInstance::Entry;

// Every access drops entries whose node is gone, so callers see only living nodes. The reference
// is to the shared stack itself, which opening or closing a pop-up changes.
std::vector<Entry>& OpenPopUps() {
  auto& stack = RunLocal<std::vector<Entry>>();
  std::erase_if(stack, [](const Entry& entry) { return !entry.go; });
  return stack;
}

Node* Top() {
  const std::vector<Entry>& stack = OpenPopUps();
  return stack.empty() ? nullptr : stack.back().go.Get();
}

void TakeOffStack(const Node& go) {
  std::erase_if(OpenPopUps(), [&](const Entry& entry) { return entry.go.Get() == &go; });
}

}  // namespace

const std::vector<Entry>& PopUpInstance::Stack() {
  return OpenPopUps();
}

void PopUpInstance::Open(bool force) {
  go->SetAsLastSibling();
  cc->ClickOpenPupUp(*go);
  // The one on top already is still brought to the front and announced above, but its animation is
  // not replayed.
  if (!force && Top() == go.Get()) return;

  TakeOffStack(*go);
  OpenPopUps().push_back({go, name});
  go->SetActive(true);
  go->ignoresPointer = false;
  go->SetLocalScale({0, 0});
  scaling_.Kill();
  scaling_ = Tweens::Scale(*go, {1, 1}, kAnimationSeconds).SetEase(Ease::OutBack);
}

void PopUpInstance::Close(Action onClosed) {
  TakeOffStack(*go);
  // The pop-up is off the stack by now, so Top is the one beneath it, or null if none is left.
  cc->ClickClosePopUp(Top());

  // A second tap on a shrinking button would collect its reward again.
  go->ignoresPointer = true;
  scaling_.Kill();
  scaling_ = Tweens::Scale(*go, {0, 0}, kAnimationSeconds).SetEase(Ease::InBack);
  // Captures the node's handle and not this object, so the ending does not depend on the object.
  scaling_.OnComplete([node = go, onClosed = std::move(onClosed)] {
    node->SetActive(false);
    if (onClosed) onClosed();
  });
}

bool PopUpInstance::IsOpen() const {
  return std::ranges::any_of(OpenPopUps(), [&](const Entry& entry) { return entry.go.Get() == go.Get(); });
}

}  // namespace fm

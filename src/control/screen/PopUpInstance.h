// The handle through which a pop-up opens and closes. All handles share one stack, whose top is drawn in front of the
// other pop-ups with the dimmer just behind it.
#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Tween.h"

namespace fm {

class CommandController;

class PopUpInstance {
 public:
  struct Entry {
    Handle<Node> go;
    std::string title;
  };

  // Of the pop-up's own animation, and of the dimmer's fade.
  static constexpr float kAnimationSeconds = 0.3f;

  // The open pop-ups, bottom first.
  static const std::vector<Entry>& Stack();

  // For a presenter's field, until its Init assigns the real one.
  PopUpInstance() = default;
  PopUpInstance(CommandController& controller, Node& node, std::string title)
      : cc(&controller), go(node), name(std::move(title)) {}

  // Cancels a closing, and moves a pop-up that is open already to the top. `force` plays the opening again even for
  // the one on top.
  void Open(bool force = false);
  // The pop-up takes no taps from now on. `onClosed` runs once it is hidden, unless it is opened or closed again first.
  void Close(Action onClosed = {});
  // False as soon as it starts to close, although its node is still active then.
  bool IsOpen() const;

 private:
  CommandController* cc = nullptr;
  Handle<Node> go;
  std::string name;
  Tween scaling_;
};

}  // namespace fm

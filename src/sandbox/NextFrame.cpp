/*
 * Holds an action back for one frame in a coroutine on a run-local component, and drops it when
 * there is no such component.
 */
#include "sandbox/NextFrame.h"

#include "engine/core/RunLocal.h"
#include "engine/scene/Node.h"

namespace fm {

namespace {

struct Runner {
  Handle<Component> component = Node::Create("Sandbox").AddComponent<Component>();
};

// The action is taken by value so that the coroutine owns it across the wait; a reference could
// outlive its target.
Routine WaitThenRun(Action action) {
  co_await NextFrame{};
  action();
}

}  // namespace

void RunNextFrame(Action action) {
  if (Component* runner = RunLocal<Runner>().component) runner->StartRoutine(WaitThenRun(std::move(action)));
}

}  // namespace fm

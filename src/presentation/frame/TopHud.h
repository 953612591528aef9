// SKETCH: only what SpawnManager calls. The real class replaces this file.
#pragma once

#include "presentation/Presenter.h"

namespace fm {

class TopHud final : public Presenter {
 public:
  void Init(CommandController& controller) { Attach(controller); }
  void DoUpdate() {}
  void QueueRewardAnimation(MissionReward, double, Action) {}
  void ClearRewardAnimation() {}
  void CreditPendingRewards() {}
};

}  // namespace fm

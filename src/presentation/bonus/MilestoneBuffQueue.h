// Announces the buffs of milestones just reached, as toasts that hop on two labels in turn. The more that wait, the
// faster they go.
#pragma once

#include "presentation/Presenter.h"

namespace fm {

class MilestoneBuffQueue final : public Presenter {
 public:
  static constexpr float showDuration = 1.4f;

  void Init(CommandController& controller);
  // Queues the business's milestones after index `milestoneOld`, up to and including `milestoneNew`.
  void Enqueue(int businessId, int milestoneOld, int milestoneNew);
  void DoUpdate(float dt);
  // False when nothing waits or both labels are busy.
  bool Dequeue();
  std::string DequeueText();
  float Duration(float mul) const;
  void ClearQueue();

  // Each label, and the plate that hops with it.
  Handle<Label> buffLabel1, buffLabel2;
  Handle<Node> go1, go2;
  TEMPLATE_FIELDS(buffLabel1, buffLabel2, go1, go2)

 private:
  struct Toast {
    BusinessMilestoneConfig buff;
    // Names the toast's heading; -1 is the whole park.
    int nameIdx;
  };

  void Add(int businessId, const BusinessMilestoneConfig& milestone);
  void Hop(Node& plate);
  bool AnyShown() const { return go1->ActiveSelf() || go2->ActiveSelf(); }

  // Oldest first.
  std::vector<Toast> milQueue;
  // Seconds since the last toast began.
  float throttler = 0;
};

}  // namespace fm

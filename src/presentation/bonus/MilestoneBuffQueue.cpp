/*
 * Announces milestone buffs one after another on two plates that hop and vanish. Enqueue puts
 * toasts in milQueue, DoUpdate takes them out at a pace set by Duration, and Hop plays each on
 * whichever plate is free. The longer the queue, the shorter the gaps and hops, down to a floor.
 */
#include "presentation/bonus/MilestoneBuffQueue.h"

#include <algorithm>

#include "framework/KEP.h"
#include "model/text/EnumTranslator.h"
#include "model/text/TextUtility.h"
#include "model/util/ViewUtility.h"

namespace fm {

using namespace ViewUtility;

namespace {

constexpr float kHopHeight = 100;
constexpr float kShortestSeconds = 0.2f;

}  // namespace

void MilestoneBuffQueue::Init(CommandController& controller) {
  Attach(controller);
  go1->SetActive(false);
  go2->SetActive(false);
  cc->OnAfterCleanState.AddListener([this] { ClearQueue(); });
}

void MilestoneBuffQueue::Enqueue(int businessId, int milestoneOld, int milestoneNew) {
  const std::vector<BusinessMilestoneConfig>& milestones = World().MilestonesByBusinessId(businessId);
  // milestoneOld is left out and milestoneNew is included: from -1 to 1 adds 0 and 1, from 2 to 2
  // adds nothing.
  for (int i = std::max(0, milestoneOld + 1); i <= milestoneNew && i < std::ssize(milestones); ++i) {
    Add(businessId, milestones[i]);
  }
}

void MilestoneBuffQueue::Add(int businessId, const BusinessMilestoneConfig& milestone) {
  const int target = milestone.buffTarget;
  const auto same = std::ranges::find_if(milQueue, [&](const Toast& toast) {
    return toast.buff.buffTarget == target && toast.buff.buffType == milestone.buffType;
  });
  if (same != milQueue.end()) {
    KEP::Trace("Merged for power {0}+{1} that buffed {2}", milestone.buffPower, same->buff.buffPower, target);
    // Built before the erase, after which same can no longer be read. The merged toast goes to the
    // back of the queue.
    const Toast merged{{milestone, same->buff.buffPower}, same->nameIdx};
    milQueue.erase(same);
    milQueue.push_back(merged);
    return;
  }
  // Target 0 names no single business, and is marked by -1.
  const BusinessData* business = target == 0 ? nullptr : World().BusinessDataById(target);
  milQueue.push_back({milestone, business ? business->businessConfig.nameIdx : -1});
  KEP::Trace("Enqueued Milestone for Business {0} that buffed {1}", businessId, target);
}

void MilestoneBuffQueue::DoUpdate(float dt) {
  if (milQueue.empty()) return;
  throttler += dt;
  // A lone toast goes at once if both plates are down. If both are busy, Dequeue takes nothing and
  // the throttler keeps its time, so later frames try again.
  if (throttler > Duration(1) || (milQueue.size() == 1 && !AnyShown())) Dequeue();
}

bool MilestoneBuffQueue::Dequeue() {
  const bool firstIsFree = !go1->ActiveSelf();
  if (milQueue.empty() || (!firstIsFree && go2->ActiveSelf())) return false;
  SetText(firstIsFree ? *buffLabel1 : *buffLabel2, DequeueText());
  Hop(firstIsFree ? *go1 : *go2);
  return true;
}

void MilestoneBuffQueue::Hop(Node& plate) {
  plate.SetAsLastSibling();
  plate.SetActive(true);
  GetNode().SetActive(true);
  // The jump lands where it began, so the plate is in place for its next use. This toast has left
  // the queue by now, so Duration counts only those still waiting.
  Tweens::JumpLocal(plate, plate.LocalPosition(), kHopHeight, 1, Duration(2)).OnComplete([this, &plate] {
    plate.SetActive(false);
    // The node hides only once the other plate is down too.
    GetNode().SetActive(AnyShown());
  });
}

std::string MilestoneBuffQueue::DequeueText() {
  if (milQueue.empty()) return "INVALID DequeueText call";
  const Toast toast = milQueue.front();
  milQueue.erase(milQueue.begin());
  throttler = 0;
  KEP::Trace("Dequeued Milestone for Business {0}", toast.nameIdx);
  return Format("<size=76%><color=#F89700FF>{0}</color></size>\n{1}",
                TextUtility::BusinessNamesByNameIdx(toast.nameIdx), EnumTranslator::X(toast.buff));
}

float MilestoneBuffQueue::Duration(float mul) const {
  // Up to 4 waiting give a haste of 2, so a hop lasts showDuration; 10 give 5, and the hop takes
  // two fifths of it.
  const float haste = std::max(2.0f, static_cast<float>(milQueue.size()) * 0.5f);
  return std::max(kShortestSeconds, mul * showDuration / haste);
}

void MilestoneBuffQueue::ClearQueue() {
  // Plates in mid-hop are left to finish.
  milQueue.clear();
}

}  // namespace fm

/*
 * Answers each request or showing with a failure in the next frame, or not at all without a
 * listener. Only showing a rewarded video gives FailedToPlay; the rest give LoadFailed.
 */
#include "sandbox/NoAdverts.h"

#include "sandbox/NextFrame.h"

namespace fm {

void NoAdverts::Request(AdsType type, const std::string& unitId) {
  Fail(type, AdEventKind::LoadFailed, unitId);
}

void NoAdverts::Show(AdsType type, const std::string& unitId) {
  Fail(type, type == AdsType::RewardedVideo ? AdEventKind::FailedToPlay : AdEventKind::LoadFailed, unitId);
}

void NoAdverts::Fail(AdsType type, AdEventKind kind, const std::string& unitId) {
  if (!listener_) return;
  RunNextFrame([this, event = AdEvent{type, kind, unitId, "The sandbox has no adverts"}] { listener_(event); });
}

}  // namespace fm

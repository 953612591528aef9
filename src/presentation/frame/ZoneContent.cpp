/*
 * Places a zone's animal and stretches it up and back while its business produces. Animate checks
 * the business, runs one bounce and calls itself again when that ends, so the bouncing stops by
 * itself at the next check. It then takes another call of Animate to resume.
 */
#include "presentation/frame/ZoneContent.h"

#include "framework/KEP.h"
#include "model/util/RandomUtility.h"
#include "model/util/ViewUtility.h"

namespace fm {

void ZoneContent::Init(CommandController& controller, Vec2 pos, int busId) {
  Attach(controller);
  businessId = busId;
  GetNode().SetLocalPosition(pos);
  GetNode().SetActive(true);
  // The height that each bounce starts from and returns to. Reading it in the middle of a bounce
  // would store a stretched one.
  orig = animal->GetNode().LocalScale().y;
}

void ZoneContent::GrayIt(bool inactive) {
  ViewUtility::SetColor(*animal, inactive ? shadowColor : kWhite);
  ViewUtility::SetColor(*platform, inactive ? shadowColor : kWhite);
}

void ZoneContent::Animate() {
  // A call during a bounce is dropped, so two loops never pull at the same scale.
  if (alreadyStart) return;
  const BusinessData* business = World().BusinessDataById(businessId);
  if (!business) {
    return KEP::RefCritical("ZoneContent", "Animate", Format("Missing object to start Animation: {0}", businessId));
  }
  if (!business->HasBought() || !(business->isAutoCollected || business->startFeed)) return;

  alreadyStart = true;
  // With a resting height of 1 and the default strengths, the peak lies between 1.06 and 1.08.
  StretchTo(orig + RandomUtility::Float(strengthMin, strengthMax)).OnComplete([this] {
    StretchTo(orig).OnComplete([this] {
      // Cleared before the call, which would otherwise return at its first line.
      alreadyStart = false;
      Animate();
    });
  });
}

Tween ZoneContent::StretchTo(float scale) {
  return Tweens::ScaleY(animal->GetNode(), scale, RandomUtility::Float(durationMin, durationMax));
}

}  // namespace fm

// The animal of a zone: lively while money is being made, and grey while it waits for food.
#pragma once

#include "presentation/Presenter.h"

namespace fm {

class ZoneContent final : public Presenter {
 public:
  static constexpr Color shadowColor{0.49019608f, 0.49019608f, 0.49019608f, 1};

  void Init(CommandController& controller, Vec2 pos, int busId);
  void GrayIt(bool inactive);
  // Keeps bouncing until the business stops producing.
  void Animate();

  int businessId = 0;
  // Seconds of half a bounce, and the stretch that it adds.
  float durationMin = 0.3f, durationMax = 0.5f;
  float strengthMin = 0.06f, strengthMax = 0.08f;
  Handle<Image> animal, platform;
  TEMPLATE_FIELDS(durationMin, durationMax, strengthMin, strengthMax, animal, platform)

 private:
  Tween StretchTo(float scale);

  bool alreadyStart = false;
  float orig = 1;
};

}  // namespace fm

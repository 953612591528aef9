// The publisher's and the maker's logos, one after the other. Start-up does not run it.
#pragma once

#include "engine/resources/TemplateFields.h"
#include "engine/ui/Image.h"

namespace fm {

class SplashScreenCanvas final : public Component {
 public:
  // Five seconds, after which the canvas destroys itself.
  void Show();

  // Back to front: the maker, the backdrop, the publisher.
  Handle<Image> quorvane, white, orvendale;
  TEMPLATE_FIELDS(quorvane, white, orvendale)
};

}  // namespace fm

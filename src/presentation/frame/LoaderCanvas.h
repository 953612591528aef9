// The title screen that stands in front while the game starts. ScreenBuilder writes its progress.
#pragma once

#include "engine/resources/TemplateFields.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace fm {

class LoaderCanvas final : public Component {
 public:
  void OnAwake() override;

  Handle<Label> loadingText, percentText, versionLabel;
  Handle<Slider> loadingSlider;
  TEMPLATE_FIELDS(loadingText, percentText, versionLabel, loadingSlider)
};

}  // namespace fm

// The title screen that stands in front while the game starts. ScreenBuilder writes its progress.
#pragma once

#include "engine/resources/TemplateFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace fm {

class LoaderCanvas final : public Component {
 public:
  ~LoaderCanvas() override;

  void OnAwake() override;

  Handle<Label> loadingText, percentText, versionLabel;
  Handle<Slider> loadingSlider;
  Handle<Image> titlePicture;
  TEMPLATE_FIELDS(loadingText, percentText, versionLabel, loadingSlider, titlePicture)

 private:
  SpritePtr titleSprite_;
};

}  // namespace fm

// Lets confetti drift down over its node, without end, for as long as the node is shown.
#pragma once

#include "engine/resources/TemplateFields.h"
#include "engine/ui/Image.h"

namespace fm {

class Confetti final : public Component {
 public:
  void OnAwake() override;
  void OnFrame(float seconds) override;

  // Hidden samples, whose sprites and sizes the flakes take in turn.
  std::vector<Handle<Image>> shapes;
  int count = 24;
  TEMPLATE_FIELDS(shapes, count)

 private:
  // Places are fractions of the node, from its top left corner, so they hold at any size.
  struct Flake {
    Handle<Node> node;
    Vec2 place;
    float fallPerSecond;
    // Degrees, over one whole fall.
    float spin;
  };

  std::vector<Flake> flakes_;
};

}  // namespace fm

/*
 * Stacks three images and fades them from front to back, for 2, 1 and 2 seconds, then destroys the
 * node that holds them.
 */
#include "presentation/frame/SplashScreenCanvas.h"

#include "engine/scene/Tween.h"

namespace fm {

void SplashScreenCanvas::Show() {
  Node& node = GetNode();
  node.SetActive(true);
  for (const Handle<Image>& image : {quorvane, white, orvendale}) image->GetNode().SetActive(true);
  Tweens::Sequence(node, {Tweens::Fade(*orvendale, 0, 2), Tweens::Fade(*white, 0, 1), Tweens::Fade(*quorvane, 0, 2)})
      .OnComplete([&node] { node.Destroy(); });
}

}  // namespace fm

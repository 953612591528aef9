#include "presentation/frame/LoaderCanvas.h"

#include "engine/Engine.h"
#include "engine/platform/Device.h"

namespace fm {

// The picture is as large as the screen, and is never shown again.
LoaderCanvas::~LoaderCanvas() {
  if (titleSprite_) titleSprite_->DropRasters();
}

void LoaderCanvas::OnAwake() {
  titleSprite_ = titlePicture->GetSprite();
  versionLabel->SetText(Engine::Get().Info().version);
}

}  // namespace fm
